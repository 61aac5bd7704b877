#pragma once
// Where the app's native web view goes over a screen. The view is placed in
// device pixels with the origin at the top left, the scene in design points
// with the origin at the bottom left; under show-all letterboxing the design
// is centred on the launch frame, so half the margin is added on each axis
// that has one.
#include <string>

#include "trestle/base/Geometry.h"

namespace trestle {
class Node;
}

// A rectangle of the web view in device pixels, origin top-left.
struct WebViewPixels {
  int x, y, width, height;
};

// `box` (design points, origin bottom-left) on a design of `win` points
// shown at scales (sx, sy) on a launch frame of `frame` pixels.
WebViewPixels webViewPixels(trestle::Rect box, trestle::Size win, float sx, float sy, trestle::Size frame);

// `node`'s bounding box moved by the bounding-box origins of each of its
// ancestors up to the scene: where the scene shows it.
trestle::Rect boxOnScene(const trestle::Node* node);

// Opens the web view on `url` over `box` (design points) with the running
// view's scales and the device's screen size from the player state; gives
// the pixels it used.
WebViewPixels showWebViewOver(const std::string& url, trestle::Rect box);
