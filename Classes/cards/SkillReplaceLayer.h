#pragma once
// Panel 61, order-skill rolling: a six-star card (star code 60) gets a
// random order skill for gold. The left column shows the skill on offer,
// the right one the card's published skill.
//
// The card comes from the picker ({60, item}; a tap on the portrait opens
// it with {61, 1} when the player owns a six-star card). Roll sends 200000
// after the gold check against the price (buy-limit value 14; without the
// buy limits they are asked for with 11002 and nothing else happens, and
// the price shows when 11003 calls upDateMoney) and, when a red skill is on
// offer, a question. Its reply (200001) shows the offer. Publish sends
// 200002 when a skill is on offer, asking first when the published skill is
// red. Its reply (200003) with 1 marks the publish as pending; the card
// list that follows (20003) then plays the publish animation (2 s, buttons
// ignored) and moves the offer into the published column. Any other card
// list only refreshes the published column. The offer survives a trip to
// the picker; any other entry clears it.
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "net/commands/GrowthCommands.h"

class CardUI;
class ToastLayer;
struct OrderSkill;
struct UserCard_V5;

class SkillReplaceLayer : public MainUi, public MenuDeleGate, public SkillReplaceLayerReplies {
 public:
  static constexpr int kRollTag = 3;
  static constexpr int kPublishTag = 4;
  static constexpr int kHelpPage = 13;
  static constexpr int kToastZ = 3;
  static constexpr float kSlideTime = 1.0f;
  static constexpr float kSlideWidth = 0.8f;  // of the board's width
  static constexpr const char* kBoardImage = "skill/skillBG.png";
  static constexpr const char* kRollImage = "ui/button2.png";
  static constexpr const char* kPublishImage = "ui/button.png";
  static constexpr const char* kRollCaption = "chargeSkill.png";
  static constexpr const char* kPublishCaption = "affirmBtnStr.png";
  static constexpr const char* kPricePlate = "ui/SellNumBG.png";

  // The three labels of a skill column.
  enum Label { kRate = 0, kName = 1, kDescription = 2, kLabels = 3 };

  SkillReplaceLayer();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }
  void touchEnded(trestle::Touch* touch) override;

  void menuCallBack(trestle::Node* item, void* tag) override;

  void upDateMoney() override;
  void resetSkill(int result, int newOrderSkillId) override;
  void comfirmSkill(int result) override;
  void synSkillLayer() override;

  // The red-skill questions' "go on".
  void continueRoll(trestle::Ref* sender);
  void continuePublish(trestle::Ref* sender);

  int cardItemId() const { return m_cardItemId; }
  int offeredSkillId() const { return m_offeredSkillId; }
  bool busy() const { return m_busy; }
  bool publishPending() const { return m_publishPending; }
  CardUI* portrait() const { return m_portrait; }
  trestle::Sprite* board() const { return m_board; }
  trestle::TextLabel* priceLabel() const { return m_priceLabel; }
  trestle::TextLabel* offeredLabel(int i) const { return i >= 0 && i < kLabels ? m_offered[i] : nullptr; }
  trestle::TextLabel* publishedLabel(int i) const { return i >= 0 && i < kLabels ? m_published[i] : nullptr; }
  // The toast or question shown last, while it is on the screen; else null.
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  UserCard_V5* card() const;
  OrderSkill publishedSkill() const;
  void buildBoard();
  void buildButtons();
  void setSkillLabel(const OrderSkill& skill, trestle::TextLabel* const (&labels)[kLabels]);
  void showPrice();
  void roll();
  void publish();
  void ask(const char* question, void (SkillReplaceLayer::*go)(trestle::Ref*));
  void swapColumns();
  void animationDone();

  int m_cardItemId = -1;
  int m_offeredSkillId = -1;
  bool m_busy = false;
  // A publish the server confirmed (200003 with 1), waiting for its card list.
  bool m_publishPending = false;
  // Children of the background or the board; null while not showing.
  trestle::Sprite* m_board = nullptr;
  CardUI* m_portrait = nullptr;
  trestle::TextLabel* m_priceLabel = nullptr;
  trestle::TextLabel* m_offered[kLabels] = {};
  trestle::TextLabel* m_published[kLabels] = {};
  PanelToast m_toast{this, kToastZ};
};
