#pragma once
// Panel 48, the game description page: a page of the game's web service
// ("/GameDesc.aspx" with the chosen zone's address and port in its query)
// shown in the app's native web view over the panel's frame. The view
// exists only while the panel shows.
#include <string>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "trestle/base/Geometry.h"

class GameNotice : public MainUi, public MenuDeleGate {
 public:
  static constexpr const char* kPage = "/GameDesc.aspx";
  static constexpr const char* kPlaceholder = "ui/explain.png";

  // A rectangle of the web view in device pixels, origin top-left.
  struct PixelRect {
    int x, y, width, height;
  };

  GameNotice();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  // The page's address: the web service, the page, and the stored zone's
  // address and port, each query value percent-encoded.
  static std::string pageAddress();
  // The view's place: `box` (design points, origin bottom-left) on a
  // design of `win` points shown at scales (sx, sy) on a launch frame of
  // `frame` pixels, letterbox margins included.
  static PixelRect toDevicePixels(trestle::Rect box, trestle::Size win, float sx, float sy,
                                  trestle::Size frame);

  // The last rectangle shown (design points, before the conversion).
  trestle::Rect pageBox() const { return m_pageBox; }

 private:
  trestle::Rect m_pageBox;
};
