#pragma once
// The status bar across the top of the in-game scene: the player's title
// badge, name, level, experience and stamina bars with the stamina text and
// the recovery countdown, gold and silver, all children of the header
// sprite "ui/UserInfo.png".
//
// Holding a finger on the header shows a popup of ten player details (the
// running scene's child 101); releasing over the header's top-right gold
// area opens the mall (panel 35). The gold icon bobs until the mall has
// once been opened from a header ("TiSpAction_%d"). The hub's header uses
// the same popup, flag and bobbing through the static operations.
//
// Entering also schedules the reply pump's stamina clock (every 1 s) and
// its mail timer (every 600 s); both keep running after the bar is gone,
// and scheduling them again only sets their interval again.
#include "trestle/nodes/Layer.h"

namespace trestle {
class ProgressBar;
class Sprite;
class TextLabel;
}  // namespace trestle

class TitleLayer : public trestle::Layer {
 public:
  static constexpr int kTouchPriority = -127;
  static constexpr int kHeaderZ = 111;
  static constexpr int kBadgeTag = 10;       // the title badge on the header
  static constexpr int kPopupTag = 101;      // the details popup on the running scene
  static constexpr int kGoldActionTag = 10;  // the gold icon's bobbing
  static constexpr float kStaminaTick = 1.0f;
  static constexpr float kMailTick = 600.0f;
  // The name fits a 160 x 45 box: a shorter one is laid out in it, a longer
  // one cut to it.
  static constexpr float kNameWidth = 160;
  static constexpr float kNameHeight = 45;
  // The gold area, from the top-right corner of the screen.
  static constexpr float kMallAreaWidth = 200;
  static constexpr float kMallAreaHeight = 90;
  static constexpr float kFontSize = 22;
  static constexpr const char* kFont = "Arial";
  static constexpr const char* kHeaderImage = "ui/UserInfo.png";
  static constexpr const char* kGoldImage = "ui/myuanbao.png";
  static constexpr const char* kSilverImage = "ui/myinbi.png";
  static constexpr const char* kExpImage = "ui/preExp.png";
  static constexpr const char* kStaminaImage = "ui/preStamina.png";
  static constexpr const char* kPopupImage = "ui/explain.png";
  static constexpr const char* kBadgeFrame = "designation%d.png";

  // The gold icon of the status bar that entered last; null once it left.
  static trestle::Sprite* m_yuanbaoSp;

  // Null when initialisation fails.
  static TitleLayer* create();

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;
  void touchEnded(trestle::Touch* touch) override;

  // Every label from the user record; nothing without one.
  void IniDataLable();
  // The stamina text and both bars.
  void setExpAndBloodLine();
  // The countdown; below 1 it hides.
  void setTimeLabel(int seconds);
  void setTouchBack(bool on) { m_touchEnabled = on; }
  bool isTouchBack() const { return m_touchEnabled; }

  // The details popup under `header`, and its removal.
  static void touchAddShowUI(trestle::Sprite* header);
  static void touchEndRemoveShowUI();
  // true: remembers that the mall was opened from a header (and answers
  // true); false: answers whether it was. Both false without a user record.
  static bool moenySpActionOpenOrClose(bool open);
  static void stopActionSpMoeny();

  // Null while the bar is not on the screen.
  trestle::Sprite* header() const { return m_header; }
  trestle::TextLabel* nameLabel() const { return m_nameLabel; }
  trestle::TextLabel* levelLabel() const { return m_levelLabel; }
  trestle::TextLabel* staminaLabel() const { return m_staminaLabel; }
  trestle::TextLabel* timeLabel() const { return m_timeLabel; }
  trestle::TextLabel* goldLabel() const { return m_goldLabel; }
  trestle::TextLabel* silverLabel() const { return m_silverLabel; }
  trestle::ProgressBar* expBar() const { return m_expBar; }
  trestle::ProgressBar* staminaBar() const { return m_staminaBar; }

 private:
  TitleLayer() = default;
  bool init() override;

  void buildHeader();
  void setNameLabel(const char* name, int color);

  bool m_touchEnabled = false;
  // Children of the header (null while the bar is not on the screen).
  trestle::Sprite* m_header = nullptr;
  trestle::TextLabel* m_nameLabel = nullptr;
  trestle::TextLabel* m_levelLabel = nullptr;
  trestle::TextLabel* m_timeLabel = nullptr;
  trestle::TextLabel* m_staminaLabel = nullptr;
  trestle::TextLabel* m_goldLabel = nullptr;
  trestle::TextLabel* m_silverLabel = nullptr;
  trestle::Sprite* m_goldIcon = nullptr;
  trestle::ProgressBar* m_expBar = nullptr;
  trestle::ProgressBar* m_staminaBar = nullptr;
};
