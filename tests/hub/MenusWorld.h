#pragma once
// A headless in-game scene for the menus, settings, rename, notice and help
// panels: the running scene holds the panel multiplexer at tag 0 with 67
// layers — these panels at their ids, recording stand-ins elsewhere — the
// pictures these screens use are declared under the Strict policy, the Java
// part's wake-lock and web-view methods are defined (so their calls are
// recorded), and requests are taken from the unstarted TCP client.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "control/TransitionRecord.h"
#include "core/GlobalUserData.h"
#include "support/PeerBytes.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/testing/HeadlessTest.h"

namespace menustest {

using testsupport::Bytes;
using testsupport::PayloadWriter;

constexpr const char* kGameClass = "com/Halvermoor/Loremantle/kx/Game";

// Stands in for a panel these tests do not build: counts its entries and
// keeps the values of the record it was handed (and frees it, as every
// panel does).
class RecordingPanel : public trestle::Layer {
 public:
  static RecordingPanel* make() {
    auto* p = new RecordingPanel;
    p->init();
    return p;
  }
  void onEnterTransitionStart(void* data) override {
    ++entries;
    const TransitionRecord* r = transitionRecordOf(data);
    hadRecord = r != nullptr;
    from = r ? r->id : 0;
    payload = r ? r->payload : 0;
    trestle::Layer::onEnterTransitionStart(data);
  }
  int entries = 0;
  bool hadRecord = false;
  int from = 0;
  intptr_t payload = 0;
};

class MenusWorld : public trestle::HeadlessTest {
 protected:
  static constexpr int kPanels = 67;

  void SetUp() override;
  void TearDown() override;

  // Shows panel `id` as a bare switch does, and lets one frame pass.
  void show(int id);
  int showing() const { return static_cast<int>(panels->getCurrentLayerId()); }
  template <class T>
  T* panel(int id) const {
    return dynamic_cast<T*>(panels->getNodeById(static_cast<unsigned>(id)));
  }
  RecordingPanel* stand(int id) const { return panel<RecordingPanel>(id); }

  // Requests queued since the last call, each as its payload.
  std::vector<Bytes> sent();
  // Dispatches a reply payload through the card commands as the pump does.
  bool deliver(const Bytes& payload);
  // A user record with this id and UTF-8 name.
  void setUser(int userId, const std::string& name = "");
  // The int arguments of every recorded call of a Java method.
  std::vector<std::vector<int>> intArgs(const std::string& method) const;

  trestle::Scene* scene = nullptr;
  trestle::LayerMultiplexer* panels = nullptr;
  GlobalUserData* g = nullptr;
};

}  // namespace menustest
