#pragma once
// Panel 31, the lottery: draws of hero cards or weapons, one or ten at a
// time, for friendship points or for gold (gold draws are sold as universal
// fragments with a card or weapon on top). The screen waits for the prices
// (90002 -> 90003), checks the balance and the bag room, sends the draw
// (90000) and plays its reply (90001) in a LotteryResultLayer. A bag that
// is too small offers the card or weapon lists, selling, or 5 more slots
// (11004, answered by 11005).
//
// Draw buttons (menu tags), what they cost and the kind byte sent:
//   10 friendship points, card    prices 2 / 3   kind 1
//   11 gold, card                 prices 0 / 1   kind 0
//   12 friendship points, weapon  prices 6 / 7   kind 3
//   13 gold, weapon               prices 4 / 5   kind 2
// A press opens the one-or-ten prompt (tag 10 on the panel); while it is
// open further presses change nothing, so its buttons buy what it offered.
//
// Prompts and toasts go on the panel through its kept toast; their texts
// are built in LotteryText.cpp.
//
// Step 4 of the tutorial points at the gold card draw, then at the
// prompt's first button, through overlays tagged 1 on the running scene.
#include <cstdint>
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "net/commands/LotteryCommands.h"

class CMenuUi;
class ToastLayer;
namespace trestle {
class Sprite;
class TextLabel;
}  // namespace trestle

class LotteryLayer : public MainUi, public MenuDeleGate, public LotteryLayerReplies {
 public:
  static constexpr int kPointsCardTag = 10;
  static constexpr int kGoldCardTag = 11;
  static constexpr int kPointsWeaponTag = 12;
  static constexpr int kGoldWeaponTag = 13;
  static constexpr int kPromptTag = 10;  // the one-or-ten prompt on the panel
  static constexpr int kGuideTag = 1;    // the tutorial's step-4 pointer on the running scene
  static constexpr int kPromptZ = 100;
  static constexpr int kBigBgTag = 20;
  static constexpr int kSmallBgTag = 21;
  static constexpr const char* kBigBgImage = "lotteryAnim/lotteryBigBg.png";
  static constexpr const char* kSmallBgImage = "lotteryAnim/lotterysmallBg.png";
  static constexpr const char* kBannerImage = "ui/infoBanner.png";
  static constexpr const char* kGoldIcon = "ui/myuanbao.png";
  static constexpr const char* kFont = "Thonburi-Bold";

  LotteryLayer();
  bool init() override;

  void onEnter() override;
  void onExit() override;

  void menuCallBack(trestle::Node* item, void* tag) override;

  // Replies.
  void setValue(const int32_t (&prices)[kLotteryPrices]) override;
  void setValueBuyResult(int kind, int result, const std::vector<DropItem>& drops) override;
  void netLotteryDown(int result) override;
  void setFriendPointChange() override;
  // The fragments label follows the universal fragment count.
  void setFreshFlag();

  // The prompt's one and ten.
  void buymenuCallBntOne(trestle::Ref* sender);
  void buymenuCallBntTen(trestle::Ref* sender);
  void buyDodeal(int count, int tag);
  void buyTongyi(bool byPoints, bool isCard, int count, int kind);
  // The bag-full prompts and their buttons.
  void carFull();
  void weaonFull();
  void callBackCardCapacity(trestle::Ref* sender);
  void callBackWeaponCapacity(trestle::Ref* sender);
  void callBackBuyCardCapacity(trestle::Ref* sender);
  void callBackBuyWeaponCapacity(trestle::Ref* sender);
  void buymenuCallBntChongZhi(trestle::Ref* sender);
  void closePrompt(trestle::Ref* sender);

  int price(int index) const { return index >= 0 && index < kLotteryPrices ? m_prices[index] : 0; }
  int selectedTag() const { return m_selectedTag; }
  bool pricesArrived() const { return m_smallBg != nullptr; }
  trestle::Sprite* smallBackground() const { return m_smallBg; }
  CMenuUi* drawMenu() const { return m_drawMenu; }
  trestle::TextLabel* pointsLabel() const { return m_pointsLabel; }
  trestle::TextLabel* fragmentsLabel() const { return m_fragLabel; }
  // The prompt or toast shown last, while it is on the screen; else null.
  ToastLayer* prompt() const { return m_prompt.current(); }

 private:
  void initUI();
  void publicUI();
  void placeDrawButton(int tag);
  // The bag prompt of cards or weapons.
  void bagFull(bool cards);
  void askExpand(bool cards);
  void showRechargePrompt(int price);

  int32_t m_prices[kLotteryPrices] = {};
  PanelToast m_prompt{this, kPromptZ};
  int m_selectedTag = 0;
  trestle::Sprite* m_smallBg = nullptr;  // the draw menu and the counters; child of the background
  CMenuUi* m_drawMenu = nullptr;
  trestle::TextLabel* m_pointsLabel = nullptr;
  trestle::TextLabel* m_fragLabel = nullptr;
  bool m_tutorialPending = false;
};
