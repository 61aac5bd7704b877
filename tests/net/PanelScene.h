#pragma once
// What the reply handler tests share: a headless in-game scene whose
// running scene holds a panel multiplexer at tag 0 with all 67 panels
// (stand-ins of the fixture's own kind that log the calls replies make),
// recording toasts and fight screens, a fresh player state per test, and
// replies dispatched through the command index of the families under test,
// as the reply pump does. Requests the handlers send stay in the unstarted
// TCP client, where sent() takes them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/seams/FightScreens.h"
#include "net/seams/RecordingNetDialogs.h"
#include "support/PeerBytes.h"
#include "trestle/testing/HeadlessTest.h"

class GlobalUserData;
class ReplyIndex;
namespace trestle {
class Layer;
class LayerMultiplexer;
class Scene;
}  // namespace trestle

namespace paneltest {

using Log = std::vector<std::string>;
using testsupport::Bytes;

constexpr int kPanels = 67;

// A node made with new, initialised and handed to autorelease, as the
// nodes' own create() does; null (and deleted) when init fails.
template <typename T>
T* made(T* node) {
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

// A multiplexer of the panels 0 .. kPanels - 1 that `make` gives, added to
// `scene` at `tag`.
trestle::LayerMultiplexer* addPanels(trestle::Scene* scene, int tag, const std::function<trestle::Layer*(int)>& make);

class PanelSceneTest : public trestle::HeadlessTest {
 protected:
  static constexpr int kPanels = paneltest::kPanels;

  void SetUp() override;
  void TearDown() override;

  // The stand-in of panel `id`.
  virtual trestle::Layer* makePanel(int id) = 0;
  // The command index of the families under test.
  virtual const ReplyIndex& replies() const = 0;

  void show(int id);
  // Dispatches a received payload (command id first) through replies();
  // false when no handler ran (unknown id, shorter than the route's
  // minimum). The payload is copied into an allocation of exactly its size,
  // so an over-read shows under the address sanitizer.
  bool deliver(const Bytes& payload);
  // Takes the requests queued, each as its payload bytes (requests without
  // payload left out).
  std::vector<Bytes> sent();
  std::vector<std::string> toasts() const;

  // Checks that `samples` holds one whole reply for every route and no more.
  void expectASamplePerRoute(const std::map<int, Bytes>& samples) const;
  // Delivers every sample cut at every length from the command id on, the
  // showing panel turning through `shown` with the length, then whole with
  // each panel; each also once more during a fight. A cut runs its handler
  // exactly when it holds the route's minimum.
  void deliverEveryCut(const std::map<int, Bytes>& samples, const std::vector<int>& shown);

  Log calls;
  RecordingNetDialogs dialogs;
  RecordingFightScreens fights;
  trestle::LayerMultiplexer* panels = nullptr;
  GlobalUserData* g = nullptr;
};

}  // namespace paneltest
