#pragma once
// The notice board over the log-in screen: the web service's notice page
// ("GameAd.aspx") in the app's native web view, framed by a background with
// an OK button. It holds every touch (-128, swallowing) and takes the web
// view away when it leaves, however it goes.
#include <string>

#include "control/ActionListener.h"
#include "control/WebViewPlacement.h"
#include "trestle/base/Geometry.h"
#include "trestle/nodes/Layer.h"

class GameNoticeLayer : public trestle::Layer, public ActionListener {
 public:
  static constexpr const char* kPage = "GameAd.aspx";
  static constexpr const char* kBackground = "ui/gameNoticeBg.jpg";
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kButtonCaption = "affirmBtnStr.png";
  // The page keeps clear of the frame: 60 points each side, 120 below and above.
  static constexpr float kInsetX = 60, kInsetY = 120;

  static GameNoticeLayer* create();

  // The notice page's address on the edition's web service.
  static std::string pageAddress();

  void action(trestle::Node* sender) override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }

  // The page's rectangle last shown, in design points.
  trestle::Rect pageBox() const { return m_pageBox; }

 private:
  GameNoticeLayer() = default;

  trestle::Rect m_pageBox;
};
