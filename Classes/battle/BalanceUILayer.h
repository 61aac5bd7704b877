#pragma once
// Panel 29, the battle result: reached by the hub rebuilt at a fight's end
// (no record) or by the sweep reply, and current while the player repeats
// the stage from it.
//
// Entry: an arena fight (the fight id a rival's rank) shows only the points
// and the win or loss, and any tap goes back to the rivals (56 after a
// cross-server fight, else 37). A campaign fight (fight id -1) sends 40010;
// a sweep (INT_MAX) has its result already. The silver, experience and gold
// count up every frame; with trusteeship on the stage is repeated 3 s after
// entry, under a lock layer.
//
// Result (40011 or 40027 call createDropGoods): the win picture, the drops
// in two rows, the title, the level and the experience bar, filled level by
// level; once the server's new user record shows another level, the
// level-up panel, and with a growth gift the gift, claimed by 60008.
//
// Taps: the level-up panel first; in a campaign fight of the ordinary
// chapters a tap just outside the "again" button (its box grown by 40 to
// the left, below and above and 80 to the right) repeats the stage without
// a helper; otherwise the player leaves: to the helper's befriending (36)
// after a won fight with a helper, to the stage list with {29, 0}, or to the
// hub. The header sweeps the stage or repeats it with a helper chosen
// automatically. A repeat puts the new helper's card (or none) into the
// battle slots before the start record is sent again.
//
// An accepted repeat (40007 result 1) removes the lock; refusals of a
// repeat or sweep (40007, 40027) come to showMessageBox and end
// trusteeship, as does a repeat that ends without a fight otherwise
// (fightNotStarted: a refused record, the lost link). The battle result
// record is freed when the panel exits.
#include <cstdint>
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "core/UserInfoRecords.h"
#include "net/commands/BattleCommands.h"

class LockLayer;
class ToastLayer;
struct AttackResult;
namespace trestle {
class ProgressBar;
class Sprite;
class TextLabel;
}  // namespace trestle

class BalanceUILayer : public MainUi, public MenuDeleGate, public BalanceUILayerReplies {
 public:
  static constexpr int kToastZ = 100;
  static constexpr int kDropTagBase = 1000;
  static constexpr int kGiftButtonTag = 100;
  static constexpr float kRepeatSeconds = 3;
  static constexpr float kBarSeconds = 0.3f;
  static constexpr float kLevelBarSeconds = 1;
  static constexpr float kExpTextSeconds = 0.05f;
  static constexpr float kAgainLeft = 40, kAgainRight = 80, kAgainBelow = 40, kAgainAbove = 40;
  static constexpr const char* kFont = "Arial";
  static constexpr float kFontSize = 30;
  static constexpr const char* kEndCaption = "fightEndStr.png";
  static constexpr const char* kAgainCaption = "againChallengeBtnStr";
  static constexpr const char* kWinPicture = "ui/successUI.png";
  static constexpr const char* kLossPicture = "ui/faileUI.png";
  static constexpr const char* kBarFrame = "ui/Total.png";
  static constexpr const char* kBarImage = "ui/Current.png";
  static constexpr const char* kGoodsFormat = "Goods/good_1_%d.%s";
  static constexpr const char* kGoodsBadge = "ui/materal.png";
  static constexpr const char* kLevelUpPanel = "ui/userUpdate.png";
  static constexpr const char* kGoldGiftIcon = "taskIcon/taskIcon2.png";
  static constexpr const char* kSilverGiftIcon = "taskIcon/taskIcon3.png";
  static constexpr const char* kGiftButton = "ui/button2.png";
  static constexpr const char* kGiftCaption = "getBtnStr.png";

  BalanceUILayer();
  bool init() override;

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void update(float dt) override;
  bool touchBegan(trestle::Touch* touch) override;

  const char* getLeftStr() override;
  const char* getRight() override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  // BalanceUILayerReplies
  void showMessageBox(int code) override;
  void createDropGoods() override;
  void fightNotStarted() override { endTrusteeshipLock(); }

  // --- for the tests ---
  bool resultArrived() const { return m_resultArrived; }
  trestle::TextLabel* titleLabel() const { return m_title; }
  trestle::TextLabel* silverLabel() const { return m_silverLabel; }
  trestle::TextLabel* expLabel() const { return m_expLabel; }
  trestle::TextLabel* goldLabel() const { return m_goldLabel; }
  trestle::TextLabel* levelLabel() const { return m_levelLabel; }
  trestle::TextLabel* tokensLabel() const { return m_tokensLabel; }
  // The damage total's value, or the arena points'.
  trestle::TextLabel* scoreLabel() const { return m_scoreLabel; }
  trestle::TextLabel* expText() const { return m_expText; }
  trestle::ProgressBar* expBar() const { return m_expBar; }
  trestle::Sprite* winPicture() const { return m_winPicture; }
  const std::vector<trestle::Node*>& drops() const { return m_drops; }
  trestle::Sprite* levelUpPanel() const { return m_levelUp; }
  bool giftShown() const { return m_giftShown; }
  LockLayer* lockLayer() const { return m_lock; }
  ToastLayer* toast() const { return m_toast.current(); }

  // Prompt buttons.
  void buyStamina(trestle::Ref*);
  void recharge(trestle::Ref*);
  void openMall(trestle::Ref*);
  void cardBagChoice(trestle::Ref* sender);
  void weaponBagChoice(trestle::Ref* sender);
  void buyCardBag(trestle::Ref*);
  void buyWeaponBag(trestle::Ref*);
  void buyTokens(trestle::Ref*);
  void takeGift(trestle::Ref*);

 private:
  bool arenaFight() const;
  bool campaignFight() const;
  bool hasStagedStart() const;
  void addCaption(const char* text, float y, trestle::TextLabel** value, const char* start = "0");
  trestle::TextLabel* label(const char* text, trestle::Point at, bool orange);
  trestle::Node* dropPicture(int type, int id);
  void placeDrops(const AttackResult& result);
  void setTitle(const AttackResult& result);
  void startExperience(const AttackResult& result);
  void expTextTick(float);
  void watchLevelUp(float);
  void buildLevelUpPanel();
  void showGift();
  void removeLevelUpPanel();
  void removeLock();
  // A repeat that ends without a fight: the lock goes and with it
  // trusteeship (the lock is trusteeship's).
  void endTrusteeshipLock();
  bool inAgainBox(trestle::Touch* touch) const;
  void leave();
  // A repeat: helper chosen (or -1), slots set for it, start record sent.
  void repeatWith(int helper);
  void trusteeshipRepeat(float);
  void bagChoice(trestle::Ref* sender, bool cards);
  void showPrompt(const char* text) { m_toast.showPrompt(text); }

  int m_silverShown = 0, m_expShown = 0, m_goldShown = 0, m_goldTarget = 0;
  // The experience text: the goals still to count (the needs of the levels
  // passed, then the rest), their needs, and the shown value.
  std::vector<int> m_expGoals;
  std::vector<int> m_expNeeds;
  int m_expTextShown = 0;
  tagUserInfo m_userOnEntry;
  bool m_hadUser = false;
  trestle::TextLabel* m_title = nullptr;
  trestle::TextLabel* m_levelLabel = nullptr;
  trestle::TextLabel* m_silverLabel = nullptr;
  trestle::TextLabel* m_expLabel = nullptr;
  trestle::TextLabel* m_goldLabel = nullptr;
  trestle::TextLabel* m_tokensLabel = nullptr;
  trestle::TextLabel* m_scoreLabel = nullptr;
  trestle::TextLabel* m_expText = nullptr;
  trestle::ProgressBar* m_expBar = nullptr;
  trestle::Sprite* m_winPicture = nullptr;
  trestle::Sprite* m_levelUp = nullptr;  // on the running scene, retained
  LockLayer* m_lock = nullptr;           // on the running scene, retained
  PanelToast m_toast{this, kToastZ};
  bool m_resultArrived = false;
  bool m_giftShown = false;
  std::vector<trestle::Node*> m_drops;  // children of the background
};
