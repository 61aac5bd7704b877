#pragma once
// A headless in-game scene for the mall, recharge page, capacity purchases
// and lottery tests: the running scene holds the panel multiplexer at tag 0
// with 67 layers (panels 31, 34, 35 and 66 real, plain layers elsewhere),
// the pictures and small tables these screens use are declared under the
// Strict policy, and replies go through the command index of the shop,
// lottery and session families as the reply pump sends them. Requests are
// taken from the unstarted TCP client; web posts go to ScriptedHttp, Java
// calls to FakeJava.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/GlobalUserData.h"
#include "net/seams/CardDetailScreens.h"
#include "net/seams/RecordingNetDialogs.h"
#include "support/PeerBytes.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TouchInjector.h"

class ToastLayer;
namespace trestle {
class LayerMultiplexer;
class Node;
class Scene;
}  // namespace trestle

namespace shoptest {

using testsupport::Bytes;
using testsupport::PayloadWriter;

// The panel-frame size and the window, for positions worked out by hand.
constexpr float kWinW = 720, kWinH = 1280;
constexpr float kOfferW = 300, kOfferH = 180;  // "shop/%d.png"
constexpr float kRowW = 600, kRowH = 150;      // "ui/Comm/MenuBtn.png"
constexpr float kCardW = 100, kCardH = 140;    // "card/Q%d.png"
constexpr float kWeaponW = 90, kWeaponH = 90;  // "weapon/WQ%d.png"

// Base cards 1001 and 1002; card fragment 501 composes 1002; weapon 301;
// weapon fragment 601 composes 301. Ids outside these have no view.
constexpr int kCardA = 1001, kCardB = 1002, kCardFrag = 501, kWeapon = 301, kWeaponFrag = 601;

// The image file a sprite shows; "" for a node without a texture.
std::string imageOf(const trestle::Node* node);
// The texts of the labels under `node` (visible or not).
std::vector<std::string> textsOf(const trestle::Node* node);
bool says(const trestle::Node* node, const std::string& text);

class ShopWorld : public trestle::HeadlessTest {
 protected:
  static constexpr int kPanels = 67;

  void SetUp() override;
  void TearDown() override;

  // Switches the multiplexer (the record stored on the panel showing goes along).
  void show(int id);
  int showing() const;
  trestle::Node* panel(int id) const;
  template <class T>
  T* panelAs(int id) const {
    return dynamic_cast<T*>(panel(id));
  }

  // Dispatches a payload (command id first) through the shop, lottery and
  // session replies as the pump does; false when no handler ran. The
  // payload is copied into an allocation of its exact size, so an
  // over-read shows under the address sanitizer.
  bool deliver(const Bytes& payload);
  // Requests queued since the last call, each as its payload.
  std::vector<Bytes> sent();
  // Their command ids.
  std::vector<int> sentCommands();

  // Player state.
  tagUserInfo& user();
  tagUserExtraInfo& extra();
  void ownCards(int n);
  void ownWeapons(int n);
  void setCapacityInfo(std::vector<int> values);

  // The prompt or toast a panel shows as its child, last added; null when none.
  static ToastLayer* lastToast(const trestle::Node* panel);
  static std::vector<std::string> toastTexts(const trestle::Node* panel);
  // Presses button `n` (1-3) of `prompt`, then runs a frame.
  void pressPromptButton(ToastLayer* prompt, int n);

  RecordingNetDialogs dialogs;
  RecordingCardDetailScreens cardDetails;
  trestle::Scene* scene = nullptr;
  trestle::LayerMultiplexer* panels = nullptr;
  GlobalUserData* g = nullptr;
  trestle::TouchInjector touch{&frames};

 private:
  void declareAssets();
  void writeTables();
};

}  // namespace shoptest
