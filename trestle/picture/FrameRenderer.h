#pragma once
// Draws what a frame would put on the screen, so a person can look at a
// headless scene: the node tree is visited as the director's frame visits
// it (clipping overrides included) and every recorded draw is painted in
// draw order onto a window-sized picture that starts black:
//   - a colour layer: its rectangle filled with its colour and opacity;
//   - a sprite (a picture): its rectangle under its transform (position,
//     anchor, scale, rotation), filled lightly and outlined in a colour of
//     its own (from its name) times its tint, at its opacity, its file or
//     frame name written small inside and a small corner mark at the
//     picture's top left that follows the flips; the outline is dashed when
//     the edition declares no size for the image (it got the default);
//     a sprite of a texture made from data is a plain fill of its tint;
//   - a text label (text fields too): the lines the text metrics broke,
//     drawn with real glyphs at the label's font size, colour and opacity,
//     aligned in its box (clipped to the box when it has one);
//   - an atlas label: its cells, each with its character;
//   - a progress bar: the shown part of its sprite as a picture;
//   - a tile map: its rectangle as a picture of the map file.
//   - a sprite whose frame the cache lacked (a stand-in, Lenient policy
//     only): a red crossed box with the frame's name.
// The scissor in force at each draw clips it. What would take a touch now
// (TouchReach: enabled items of enabled menus and registered nodes other
// than layers, none under a modal layer) gets an outline in kTouchColor
// over everything drawn by its own subtree. A caption in the lower right
// corner names the scene's class and, when the scene holds a layer
// multiplexer, the id and class of the layer it shows.
//
// Opaque style: pictures are filled fully (a darker shade of their
// colour), so what covers what shows plainly.
//
// The painting uses Cairo and Pango with a CJK-capable font; builds
// without them keep the interface and available() says false. Main thread.
#include <string>

#include "trestle/base/Geometry.h"
#include "trestle/picture/Picture.h"

namespace trestle {

class Node;

struct PictureStyle {
  bool opaque = false;
};

class FrameRenderer {
 public:
  static constexpr uint8_t kTouchColorR = 255, kTouchColorG = 0, kTouchColorB = 255;
  static Color3 touchColor() { return Color3(kTouchColorR, kTouchColorG, kTouchColorB); }

  // False in a build without the drawing libraries; every call below then
  // gives an empty picture or false.
  static bool available();

  // The frame of `root` (normally the running scene) on a window of `window`
  // points. An empty picture when not available or the size is not positive.
  static Picture render(Node* root, Size window, PictureStyle style = {});
  // The running scene on the director's window; empty without one.
  static Picture renderRunningScene(PictureStyle style = {});

  // The picture as a PNG file; false (logged) when it cannot be written.
  static bool writePng(const Picture& picture, const std::string& path);
  // renderRunningScene() then writePng().
  static bool writeRunningScene(const std::string& path, PictureStyle style = {});
};

}  // namespace trestle
