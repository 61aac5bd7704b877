#pragma once
// The main hub, panel 65: a wide painted panorama that scrolls sideways
// with twelve buttons standing in it, a header with the player's details,
// and a chat line at the bottom that carries the system-message ticker (in
// the messages' colours, wrapped at its window) and opens the world chat.
// The in-game scene's bottom bar and icon band are hidden for exactly as
// long as the hub is on the screen.
//
// Everything is rebuilt on each entry and thrown away on leaving; only the
// scroll position outlives the layer, kept in the player state (hubMove,
// hubTotalMoveX), so the hub reopens where it was left, also in a rebuilt
// scene. After its entry it places the tutorial's first pointers and, once
// the tutorial is over, opens the daily sign-in calendar once.
//
// A button (kButtons, by tag) opens its panel: below its level gate it only
// toasts the refusal on the running scene; else it may set the fight mode,
// and it hands on the hub's stored transition record, drops it, or sends the
// chapter list the record of its activity tab.
#include "control/ActionListener.h"
#include "control/IGuideOverlay.h"
#include "control/MarkupLabel.h"
#include "control/PanelIds.h"
#include "net/commands/ChatCommands.h"
#include "trestle/base/Geometry.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TextLabel.h"

class CCButton;
namespace trestle {
class ProgressBar;
class Sprite;
}  // namespace trestle

class MainMenuLayer : public trestle::Layer, public ActionListener, public MainMenuLayerReplies {
 public:
  static constexpr int kButtonCount = 12;
  static constexpr int kBackgroundTag = 20;
  static constexpr int kChatLineTag = 1;
  static constexpr int kBadgeTag = 10;       // on the arena button and on the chat line
  static constexpr int kTitleBadgeTag = 10;  // on the header
  static constexpr int kGoldActionTag = 10;
  // The chat popup is found by the chat replies under this tag.
  static constexpr int kChatPopupTag = ChatLayerReplies::kTag;
  static constexpr int kGuideTag = IGuideOverlay::kSceneTag;
  static constexpr int kArrowZ = 1;
  static constexpr int kChatPopupZ = 1;
  static constexpr int kGuideZ = 1;
  static constexpr float kArrowStep = 20;        // points per frame while an arrow is held
  static constexpr float kLeftEdgeSlack = 130;   // within this of the left end the left arrow hides
  static constexpr float kRightEdgeSlack = 286;  // within this of the right end the right arrow hides
  static constexpr float kHeaderTop = 10;
  static constexpr float kTickerMargin = 120;  // the ticker's window is the chat line less this
  static constexpr float kTickerDrop = 18;
  static constexpr float kTickerMoveSeconds = 1;
  static constexpr float kTickerShowSeconds = 5;
  static constexpr float kTickerFadeSeconds = 1;
  static constexpr int kActivityRecordKind = 2;  // {ActivityFrom, 2}: the chapter list on its activity tab
  static constexpr int kCampaignButton = 7;      // the campaign's chapter list
  static constexpr int kArenaButton = 9;         // badged while the extra info's cbNewEntry9 is 1
  static constexpr int kTaskButton = 10;         // badged while tasks are new; a press clears that byte
  static constexpr int kKeepFightMode = -1;
  static constexpr int kSignInStep = 7;
  static constexpr int kAfterSignInStep = 8;
  static constexpr const char* kArrowImage = "mainMenu/mainMenuArrow.png";
  static constexpr const char* kBackgroundFrame = "mainMenu/mainMenuBg.jpg";
  static constexpr const char* kChatLineImage = "mainMenu/chatLineInfo.png";
  static constexpr const char* kHeaderImage = "mainMenu/headBg.png";
  static constexpr const char* kExpImage = "mainMenu/exp.png";
  static constexpr const char* kStaminaImage = "mainMenu/trie.png";
  static constexpr const char* kGoldImage = "ui/myuanbao.png";
  static constexpr const char* kSilverImage = "ui/myinbi.png";
  static constexpr const char* kBadgeImage = "ui/newInfo.png";

  // What the hub's stored transition record becomes when a button opens
  // its panel.
  enum class Record {
    HandOn,       // the next panel gets it (a bare switch)
    Drop,         // freed first, so the next panel gets none
    ActivityTab,  // replaced by {ActivityFrom, kActivityRecordKind}
  };
  struct ButtonSpec {
    const char* image;
    float x, y;  // fractions of the background's size
    int panel;
    Record record;
    int fightMode;        // set before the switch; kKeepFightMode leaves it
    int level;            // the level gate; 0 none
    const char* refusal;  // toasted below the gate
  };
  static const ButtonSpec kButtons[kButtonCount];

  // Initialises the panel; the caller holds the creation reference.
  MainMenuLayer();

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;
  void touchMoved(trestle::Touch* touch) override;
  void touchEnded(trestle::Touch* touch) override;
  void touchCancelled(trestle::Touch* touch) override;

  // The in-game scene's bottom bar and icon band shown or hidden.
  static void setBaseSceneMenuVis(bool visible);
  // The header from the user record.
  void updateData();
  void setExpAndBloodLine();
  void setTimeLabel(int seconds);
  // MainMenuLayerReplies: the chat badge when new lines wait.
  void freshNewNtoChat() override;
  // MainMenuLayerReplies: starts the ticker unless it runs.
  void startBroadCastTime() override;
  // ActionListener: the twelve buttons.
  void action(trestle::Node* sender) override;
  // The chat line.
  void menuItemCallBack(trestle::Ref* item);
  // Scrolls the panorama by dx and shows or hides the arrows; `remember`
  // marks the hub as scrolled.
  void arrowMoveLayer(float dx, bool remember);
  // The tutorial's pointers and the sign-in calendar.
  void addNewTeach();

  // What the last entry built (null while the hub is not showing).
  trestle::Layer* panorama() const { return m_panorama; }
  trestle::Sprite* background() const { return m_background; }
  CCButton* button(int tag) const;
  trestle::Sprite* header() const { return m_header; }
  trestle::Sprite* leftArrow() const { return m_leftArrow; }
  trestle::Sprite* rightArrow() const { return m_rightArrow; }
  trestle::MenuItem* chatLine() const { return m_chatLine.get(); }
  MarkupLabel* tickerLabel() const { return m_tickerLabel.get(); }
  trestle::TextLabel* levelLabel() const { return m_levelLabel; }
  trestle::TextLabel* nameLabel() const { return m_nameLabel; }
  trestle::TextLabel* goldLabel() const { return m_goldLabel; }
  trestle::TextLabel* silverLabel() const { return m_silverLabel; }
  trestle::TextLabel* staminaLabel() const { return m_staminaLabel; }
  trestle::TextLabel* timeLabel() const { return m_timeLabel; }
  trestle::ProgressBar* expBar() const { return m_expBar; }
  trestle::ProgressBar* staminaBar() const { return m_staminaBar; }
  trestle::Sprite* goldIcon() const { return m_goldIcon; }
  trestle::Rect moneyArea() const { return m_moneyArea; }
  int arrowState() const { return m_arrowState; }
  int tickerIndex() const { return m_tickerIndex; }
  int tickerMarker() const { return m_tickerMarker; }

 private:
  void createArrows();
  void buildHub();
  void buildButtons();
  void buildChatLine();
  void buildHeader();
  void systemMsgUI();
  void broadCastChange();
  void broadCastCallBack();
  void arrowTimer(float dt);
  void stopArrowTimer();
  void showTitleBadge();
  void open(const ButtonSpec& spec);
  static void forgetScroll();

  // Children, or held by the hub (chat line, ticker label: an extra
  // reference each while the hub shows).
  trestle::Layer* m_panorama = nullptr;
  trestle::Sprite* m_background = nullptr;
  CCButton* m_buttons[kButtonCount] = {};
  trestle::Sprite* m_header = nullptr;
  trestle::TextLabel* m_levelLabel = nullptr;
  trestle::TextLabel* m_nameLabel = nullptr;
  trestle::TextLabel* m_goldLabel = nullptr;
  trestle::TextLabel* m_silverLabel = nullptr;
  trestle::Sprite* m_goldIcon = nullptr;
  trestle::ProgressBar* m_expBar = nullptr;
  trestle::ProgressBar* m_staminaBar = nullptr;
  trestle::TextLabel* m_staminaLabel = nullptr;
  trestle::TextLabel* m_timeLabel = nullptr;
  trestle::RefPtr<trestle::MenuItem> m_chatLine;
  trestle::RefPtr<MarkupLabel> m_tickerLabel;
  trestle::Sprite* m_leftArrow = nullptr;
  trestle::Sprite* m_rightArrow = nullptr;
  int m_chatLineWidth = 0;
  int m_tickerMarker = 0;
  int m_tickerIndex = 0;
  int m_arrowState = 0;  // 0 none, 1 left arrow held, 2 right arrow held
  trestle::Point m_lastTouch;
  trestle::Rect m_moneyArea;
};
