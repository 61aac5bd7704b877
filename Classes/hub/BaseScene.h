#pragma once
// The in-game scene: everything outside battles runs in it. It holds the
// panel multiplexer (child 0, made by the scene's builder before it runs)
// and, added each time it enters, the broadcast banner (z 10), the status
// bar (z -1), the icon band (887) and the bottom bar (888) whose menu (889)
// holds six buttons (tags 0-5) that open the main panels.
//
// On the arrival from the log-in screen (the player state's bLoginUI) it
// asks for the rest of the player state once, applies the stored
// screen-lock choice and starts the music; a scene rebuilt after a fight
// finds the flag clear. It forwards the player's numbers to the status bar
// and, when the hub shows, to the hub's header (BaseSceneReplies), and keeps
// the system button's red dot in step with the extra-info flags.
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "control/TitleBarTouch.h"
#include "net/commands/PlayerPushes.h"
#include "trestle/nodes/Scene.h"

class TitleLayer;
namespace trestle {
class Node;
class Ref;
}  // namespace trestle

class BaseScene : public trestle::Scene, public BaseSceneReplies, public TitleBarTouch {
 public:
  static constexpr int kMultiplexerTag = kPanelMultiplexerTag;
  static constexpr int kIconBandTag = 887;
  static constexpr int kBottomBarTag = 888;
  static constexpr int kBottomMenuTag = 889;
  static constexpr int kSystemButtonTag = 5;
  static constexpr int kBadgeTag = 891;
  static constexpr int kWeaponPopupTag = 1111111;
  static constexpr int kHomePointerTag = 1;  // the tutorial's pointer at the home button
  static constexpr int kBannerZ = 10;
  static constexpr int kTitleZ = -1;
  static constexpr int kIconBandDrop = 164;  // the band hangs this far under the top edge
  static constexpr int kButtonCount = 6;
  // Panel opened by each bottom-bar button, by tag.
  static constexpr int kButtonPanels[kButtonCount] = {PanelId::MainPageLayer,  PanelId::ArticleLayer,
                                                      PanelId::ListVisitLayer, PanelId::ShopLayer,
                                                      PanelId::SteategyLayer,  PanelId::SystemLayer};
  static constexpr int kGuideHomeStep = 4;  // the tutorial step that points at the home button
  static constexpr const char* kIconBandImage = "ui/BgIcon.png";
  static constexpr const char* kBarImage = "ui/MainButton.png";
  static constexpr const char* kBadgeImage = "ui/newInfo.png";
  static constexpr const char* kButtonImages[kButtonCount] = {"ui/HomePageBtn.png", "ui/GoodsBtn.png",
                                                              "ui/FightBtn.png",    "ui/ShoppingBtn.png",
                                                              "ui/StrategyBtn.png", "ui/SystemBtn.png"};
  static constexpr const char* kMusic = "music/backMusic2.OGG";
  static constexpr const char* kButtonEffect = "music/effect_SurBtn.OGG";

  // The scene constructed last; null once that scene is gone.
  static BaseScene* bs;

  // Initialises the scene and records it in bs; the caller holds the
  // creation reference.
  BaseScene();
  ~BaseScene() override;

  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  // BaseSceneReplies.
  void upDataUser() override;
  void setExpAndBloodLine() override;
  void setTimeLabel(int seconds) override;
  void upSysIcon() override;

  // The status bar's touch handling on (true) or off (false).
  void setHideHeadIcon(bool on) override;

  // The bottom bar's menu callback, and what a button does.
  void menuCallback(trestle::Ref* item);
  void callBackAction(trestle::Node* node, int tag);

  // Null until the scene has entered.
  TitleLayer* titleLayer() const { return m_titleLayer; }

 private:
  void buildBottomBar();
  void sendArrivalRequests();
  // The red dot on the system button, as the bar is built.
  static void addBadge(trestle::Node* button);
  static bool badgeWanted();

  TitleLayer* m_titleLayer = nullptr;  // a child
};
