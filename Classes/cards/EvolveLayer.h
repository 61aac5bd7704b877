#pragma once
// Panel 21, the card evolution: the target before and after on two banners,
// the recipe's five material slots (cards or goods) with what the player
// owns, the silver, and the evolve button.
//
// Every entry asks for the collection status (20046); the screen is built
// when it arrives (20047, onEnterUI). Entry records: {12, card} names the
// target and the return panel; {22, the picker's list} remembers the card
// picked for the selected slot (it is put back in that slot once the slots
// are refilled from the candidates); {33, card} names the target and keeps
// the return panel; {21, card} (a popup over this panel, or level-up
// sent back from here) names the target and keeps the return panel, which
// is never this panel; any other {id, card} names both. Evolve sends 20032
// (EvolveRules' checks first); reply 20033 with 1 moves the line-up to the
// new item id and plays the success, which ends in the leadership toast
// (when the new card is in an over-costly line-up) and the base-card popup
// of the new card.
//
// The target is an item id (the new one after a success), looked up at each
// use: the card-list push after a success frees every card record.
#include <array>
#include <cstdint>
#include <vector>

#include "cards/EvolveRules.h"
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "core/CardEvolve.h"
#include "net/commands/CardCommands.h"

class CardUI;
class CMenuUi;
class ToastLayer;
struct UserCard_V5;

class EvolveLayer : public MainUi, public MenuDeleGate, public EvolveLayerReplies {
 public:
  static constexpr int kBackTag = 0;
  static constexpr int kLevelUpTag = 2;
  static constexpr int kEvolveTag = 3;
  static constexpr int kToastZ = 100;
  static constexpr int kSceneToastZ = 100;
  static constexpr int kNewPortraitZ = 100;
  static constexpr float kHeaderBand = 200;
  static constexpr const char* kBanner = "ui/EvolveBG.png";
  static constexpr const char* kButton = "ui/button.png";
  static constexpr const char* kMissing = "ui/Queshi.png";
  static constexpr const char* kStrip = "ui/BroadCast.png";
  static constexpr const char* kEffectFrames = "animation/effect_revive%d.png";
  static constexpr const char* kEffectSound = "music/effect_CardRevive.OGG";
  static constexpr const char* kAtMaxText = "卡牌已经是最大等级，无法升级";
  static constexpr const char* kSilverText = "你的银两不足，是否现在购买";

  EvolveLayer();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;

  bool touchBegan(trestle::Touch* touch) override;
  void touchEnded(trestle::Touch* touch) override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  void getResult(uint8_t result, int newItemId) override;
  void onEnterUI() override;

  // The purchase prompt's two buttons.
  void buySilver(trestle::Ref* sender);
  void cancelBuy(trestle::Ref* sender);

  int target() const { return m_target; }
  int returnPanel() const { return m_returnPanel; }
  int newItemId() const { return m_newItemId; }
  int pickedItemId() const { return m_pickedItemId; }
  bool evolved() const { return m_evolved; }
  bool ready() const { return m_ready; }
  int evolveType() const { return m_type; }
  bool hasRecipe() const { return m_hasRecipe; }
  const evolverules::Materials& materials() const { return m_materials; }
  const std::vector<int>& candidates(int slot) const { return m_candidates[static_cast<size_t>(slot)]; }
  const evolverules::AfterCard& after() const { return m_after; }
  trestle::Node* slotNode(int i) const {
    return i >= 0 && i < evolverules::kSlots ? m_slotNodes[i] : nullptr;
  }
  trestle::TextLabel* slotLabel(int i) const {
    return i >= 0 && i < evolverules::kSlots ? m_slotLabels[i] : nullptr;
  }
  CardUI* leftPortrait() const { return m_leftPortrait; }
  CardUI* rightPortrait() const { return m_rightPortrait; }
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  const UserCard_V5* targetCard() const;
  void buildBanners(const UserCard_V5& t);
  trestle::Sprite* buildBanner(float x, const std::array<int, 6>& values, bool green, const char* levelText,
                               bool levelRed, CardUI*& portrait, int cardId, int upgrade);
  void createCards(const UserCard_V5& t);
  void createGoods();
  void buildBottom();
  void evolve();
  void tapPortrait(CardUI* portrait);
  void portraitAction(CardUI* portrait);
  void playSuccess();
  void finishSuccess();
  void markMissing(trestle::Node* slot);

  int m_target = -1;
  int m_returnPanel = -1;
  int m_newItemId = -1;
  int m_selectedSlot = -1;
  int m_pickedItemId = -1;  // the picker's pick for the selected slot
  bool m_evolved = false;
  bool m_ready = true;
  bool m_hasRecipe = false;
  int m_type = 3;
  CardEvolve m_recipe;
  evolverules::Materials m_materials{};
  int m_materialCount = 0;
  std::array<std::vector<int>, evolverules::kSlots> m_candidates;
  evolverules::AfterCard m_after;
  int m_afterMaxLevel = 0;
  bool m_afterHidden = false;  // not collected and never seen

  trestle::Sprite* m_leftBanner = nullptr;  // children of the background
  trestle::Sprite* m_rightBanner = nullptr;
  CardUI* m_leftPortrait = nullptr;
  CardUI* m_rightPortrait = nullptr;
  trestle::Node* m_slotNodes[evolverules::kSlots] = {};
  trestle::TextLabel* m_slotLabels[evolverules::kSlots] = {};
  PanelToast m_toast{this, kToastZ};
};
