#pragma once
// Panel 64, ascension: a main card and a second card, both five-star at
// upgrade 5, go to the server with one ascension pill (goods 31); the main
// card comes back ascended and the second is consumed.
//
// A tap on a slot opens the picker for it ({64, SelReplaceAsk*}) when some
// card may fill it (ReplaceCandidates.h), else a toast says what is
// missing; the picker's {60, item} fills the slot being picked. The two
// picks survive trips to the picker and the help page; back, the bottom
// bar and the money area (resetSelCard) clear them. Confirm asks "您确定要飞升
// %s 吗？" and sends 210004. Its reply with 1 makes the panel busy (buttons
// and touches ignored) and changes nothing on the screen; the card list
// that follows (20003) flies the two portraits into the result frame
// (3 s), shows the result card, clears the picks and ends busy. A card list
// while not busy leaves the panel as it is. The result portrait opens the
// card's detail popup.
#include "control/CardFlyLayerSelection.h"
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "net/commands/GrowthCommands.h"

class CardUI;
class ToastLayer;

class CardFlyLayer : public MainUi,
                     public MenuDeleGate,
                     public CardFlyLayerReplies,
                     public CardFlyLayerSelection {
 public:
  static constexpr int kPanelId = PanelId::CardFlyLayer;
  static constexpr int kConfirmTag = 3;
  static constexpr int kHelpPage = 12;
  static constexpr int kPillGoodsId = 31;
  static constexpr int kSlots = 2;
  static constexpr int kToastZ = 3;
  static constexpr int kLeadershipToastZ = 100;
  static constexpr float kFlyTime = 3.0f;
  static constexpr float kPortraitScale = 0.77f;
  static constexpr const char* kBackgroundImage = "cardFly/bg.png";
  static constexpr const char* kFrameImage = "ui/Replace.png";
  static constexpr const char* kPillImage = "cardFly/dan.png";
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kConfirmCaption = "FlyBtn.png";
  static constexpr const char* kAffirmCaption = "affirmBtnStr.png";

  CardFlyLayer();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }
  void touchEnded(trestle::Touch* touch) override;

  void menuCallBack(trestle::Node* item, void* tag) override;

  void netDown(int result) override;
  void updateNum() override;
  void animationCard() override;
  void resetSelCard() override;

  // The question's "确定": closes it and sends.
  void confirmFly(trestle::Ref* sender);

  int mainCard() const { return m_cards[0]; }
  int secondCard() const { return m_cards[1]; }
  int resultCard() const { return m_resultItemId; }
  int pickingSlot() const { return m_pickingSlot; }
  bool busy() const { return m_busy; }
  trestle::Sprite* slotFrame(int slot) const { return slot >= 0 && slot < kSlots ? m_frames[slot] : nullptr; }
  CardUI* slotPortrait(int slot) const { return slot >= 0 && slot < kSlots ? m_portraits[slot] : nullptr; }
  CardUI* resultPortrait() const { return m_resultPortrait; }
  trestle::Sprite* resultFrame() const { return m_resultFrame; }
  trestle::TextLabel* pillCount() const { return m_pillCount; }
  // The toast or question shown last, while it is on the screen; else null.
  ToastLayer* toast() const { return m_toast.current(); }
  ToastLayer* leadershipToast() const { return m_leadershipToast.current(); }

 private:
  void buildSlots();
  void buildResultFrame();
  void buildFooter();
  void tapSlot(int slot, bool onPortrait);
  void confirm();
  void send();
  void createResultCard();

  int m_cards[kSlots] = {-1, -1};  // main, second
  int m_resultItemId = -1;
  int m_pickingSlot = 0;
  bool m_busy = false;
  // Children of the background; null while not showing (or flown away).
  trestle::Sprite* m_frames[kSlots] = {};
  CardUI* m_portraits[kSlots] = {};
  trestle::Sprite* m_resultFrame = nullptr;
  CardUI* m_resultPortrait = nullptr;
  trestle::TextLabel* m_pillCount = nullptr;
  PanelToast m_toast{this, kToastZ};
  PanelToast m_leadershipToast{this, kLeadershipToastZ};
};
