/*
 * Turns a box in design points into device pixels for the native web view. A caller can take a
 * node's box from boxOnScene and pass it to showWebViewOver, which collects the scales and screen
 * size, lets webViewPixels do the arithmetic and opens the view.
 */
#include "control/WebViewPlacement.h"

#include <cmath>

#include "core/GlobalUserData.h"
#include "core/JavaCalls.h"
#include "trestle/nodes/Node.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DisplaySurface.h"

using trestle::Point;
using trestle::Rect;
using trestle::Size;

WebViewPixels webViewPixels(Rect box, Size win, float sx, float sy, Size frame) {
  float x = box.origin.x * sx;
  const float width = box.size.width * sx;
  const float height = box.size.height * sy;
  // Flips the vertical axis to the box's top edge: design height 200, scale 2, box at y 10 with
  // height 20 gives 400 - 40 - 20 = 340.
  float y = std::fabs(win.height * sy - height - box.origin.y * sy);
  // A width ratio unlike the scale means side margins: design 100 wide, scale 2, frame 300 gives
  // (3 - 2) * 100 / 2 = 50 pixels.
  if (win.width > 0 && frame.width / win.width != sx)
    x += std::fabs(frame.width / win.width - sx) * win.width / 2;
  if (win.height > 0 && frame.height / win.height != sy)
    y += std::fabs(frame.height / win.height - sy) * win.height / 2;
  return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
}

Rect boxOnScene(const trestle::Node* node) {
  if (!node) return Rect();
  const Rect own = node->boundingBox();
  Point origin = own.origin;
  for (const trestle::Node* up = node->parent(); up; up = up->parent()) {
    const Rect box = up->boundingBox();
    origin = Point(origin.x + box.origin.x, origin.y + box.origin.y);
  }
  return Rect(origin, own.size);
}

WebViewPixels showWebViewOver(const std::string& url, Rect box) {
  trestle::Director& director = trestle::Director::instance();
  const trestle::DisplaySurface* surface = director.surface();
  // Without a surface the scales fall back to 1.
  const float sx = surface ? surface->scaleX() : 1;
  const float sy = surface ? surface->scaleY() : 1;
  const GlobalUserData* g = GlobalUserData::getInstance();
  const WebViewPixels r =
      webViewPixels(box, director.winSize(), sx, sy,
                    Size(static_cast<float>(g->screenWidth), static_cast<float>(g->screenHeight)));
  showWebView(url.c_str(), r.x, r.y, r.width, r.height);
  return r;
}
