#pragma once
// Panel 63, refining: the four extra attributes of one card (life, attack,
// power, speed) re-rolled for gold, with a lock per row.
//
// The card comes with the entry record: {60, item} from the picker (back
// then returns to the team, 12), or {sender, item} from the team or the
// card detail popup (back returns to the sender). A tap on the portrait
// opens the picker ({63, 1}); a tap on the board toggles the lock of the
// row under it, and the cost follows (SuccinctRules.h). Refine sends 210000
// with the locks, after the gold check and, when a red attribute would be
// lost, a question; the reply (210001) shows the offer beside the current
// values. Keep (210002) takes the offer, only after a refine of this visit;
// its reply is a toast and the new values come with the card list (20003),
// which shows the current values again. Leaving forgets the card.
#include <cstdint>

#include "cards/SuccinctRules.h"
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelIds.h"
#include "control/PanelToast.h"
#include "net/commands/GrowthCommands.h"

class CardUI;
class ToastLayer;
struct CardProperty;
struct UserCard_V5;

class SuccinctLayer : public MainUi, public MenuDeleGate, public SuccinctLayerReplies {
 public:
  static constexpr int kRefineTag = 3;
  static constexpr int kKeepTag = 4;
  static constexpr int kHelpPage = 11;
  static constexpr int kToastZ = 3;
  static constexpr float kFadeTime = 0.5f;
  static constexpr const char* kBoardImage = "succinct/succinctBG.png";
  static constexpr const char* kLockImage = "succinct/Lock.png";
  static constexpr const char* kUnlockImage = "succinct/UnLock.png";
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kRefineCaption = "SuccinctMenu.png";
  static constexpr const char* kKeepCaption = "affirmBtnStr.png";

  SuccinctLayer();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }
  void touchEnded(trestle::Touch* touch) override;

  void menuCallBack(trestle::Node* item, void* tag) override;

  void resultDown(int result, const int32_t (&ids)[kExtAttrCount],
                  const int32_t (&further)[kExtAttrCount]) override;
  void synSuccinctNet(int result) override;
  void updataInfo() override;

  // The red-attribute questions' "go on": closes the question and refines.
  void continueRefine(trestle::Ref* sender);

  int cardItemId() const { return m_cardItemId; }
  int returnPanel() const { return m_fromId; }
  bool locked(int row) const { return row >= 0 && row < succinct::kRows && m_locks[row]; }
  int cost() const { return succinct::refineCost(m_locks); }
  const int32_t* offered() const { return m_offered; }
  trestle::Sprite* board() const { return m_board; }
  CardUI* portrait() const { return m_portrait; }
  trestle::TextLabel* costLabel() const { return m_costLabel; }
  trestle::TextLabel* currentLabel(int row) const { return rowLabel(m_current, row); }
  trestle::TextLabel* offeredLabel(int row) const { return rowLabel(m_offer, row); }
  trestle::TextLabel* arrow(int row) const { return rowLabel(m_arrows, row); }
  trestle::Sprite* lockIcon(int row) const;
  // The toast or question shown last, while it is on the screen; else null.
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  static trestle::TextLabel* rowLabel(trestle::TextLabel* const (&labels)[succinct::kRows], int row) {
    return row >= 0 && row < succinct::kRows ? labels[row] : nullptr;
  }
  UserCard_V5* card() const;
  const CardProperty* property(const UserCard_V5* card) const;
  void buildBoard();
  void buildButtons();
  void setBeforeLabelValue();
  void showOffer(int row);
  void toggleLock(int row);
  void placeLockIcon(int row);
  void updateMoney();
  void refine();
  void keep();
  void sendRefine();
  void ask(const char* question);

  int m_cardItemId = -1;
  int m_fromId = PanelId::TeamLayer;
  bool m_locks[succinct::kRows] = {};
  int32_t m_offered[succinct::kRows] = {};
  bool m_notRefined = true;
  // Children of the background, or of the board; null while not showing.
  trestle::Sprite* m_board = nullptr;
  CardUI* m_portrait = nullptr;
  trestle::TextLabel* m_costLabel = nullptr;
  trestle::TextLabel* m_arrows[succinct::kRows] = {};
  trestle::TextLabel* m_current[succinct::kRows] = {};
  trestle::TextLabel* m_offer[succinct::kRows] = {};
  trestle::Sprite* m_lockIcons[succinct::kRows] = {};
  PanelToast m_toast{this, kToastZ};
};
