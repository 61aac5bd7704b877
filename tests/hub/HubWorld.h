#pragma once
// A headless in-game scene for the sign-in calendar and task reward tests:
// the running scene holds the panel multiplexer at tag 0 with 67 layers
// (the task rewards at 30, plain stand-ins elsewhere), the hub's popups
// and recording toasts are installed, the pictures these screens use are
// declared under the Strict policy, and replies go through the command
// index of the sign-in and task families as the reply pump sends them.
// Requests are taken from the unstarted TCP client.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "hub/EveryDayScreens.h"
#include "net/seams/FightFlag.h"
#include "net/seams/RecordingNetDialogs.h"
#include "net/protocol/ReplyIndex.h"
#include "net/commands/SignInCommands.h"
#include "net/commands/TaskCommands.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "net/link/TcpResponse.h"
#include "support/PeerBytes.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/CaseName.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TouchInjector.h"

namespace hubtest {

using testsupport::Bytes;
using testsupport::PayloadWriter;

using trestle::caseName;

// Bytes written out by hand (GBK texts are given this way, so that the
// client's converter is checked against an independent spelling).
inline Bytes bytes(std::initializer_list<int> values) {
  return testsupport::bytesOf(values);
}
// `text` padded with zeros to a field of n bytes (cut when longer).
inline Bytes field(const Bytes& text, size_t n) {
  Bytes out(text.begin(), text.begin() + static_cast<long>(std::min(text.size(), n)));
  out.resize(n, 0);
  return out;
}
inline Bytes field(const std::string& text, size_t n) {
  return field(Bytes(text.begin(), text.end()), n);
}

// The image file a sprite shows; "" for a node without a texture.
std::string imageOf(const trestle::Node* node);
// Whether a direct child of `node` shows that image.
bool hasChildImage(const trestle::Node* node, const std::string& image);

class HubWorld : public trestle::HeadlessTest {
 protected:
  static constexpr int kPanels = 67;
  static constexpr int kTaskPanel = 30;

  void SetUp() override;
  void TearDown() override;

  void show(int id) { panels->switchTo(static_cast<unsigned>(id)); }

  // Dispatches a payload (command id first) through the sign-in and task
  // replies as the pump does; false when no handler ran. The payload is
  // copied into an allocation of its exact size, so an over-read shows
  // under the address sanitizer.
  bool deliver(const Bytes& payload);
  // Requests queued since the last call, each as its payload.
  std::vector<Bytes> sent();
  std::vector<std::string> netToasts() const;
  // The user record with the stamina and the value in its last four bytes.
  void setUser(int stamina, int maximum, int32_t lastWord = 0);

  RecordingNetDialogs dialogs;
  EveryDayScreens calendar;
  trestle::Scene* scene = nullptr;
  trestle::LayerMultiplexer* panels = nullptr;
  GlobalUserData* g = nullptr;
  trestle::TouchInjector touch{&frames};
};

}  // namespace hubtest
