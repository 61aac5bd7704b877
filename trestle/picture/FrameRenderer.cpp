/*
 * Paints a schematic picture of a node tree with Cairo and Pango: boxes with names stand for
 * images, while texts are set in real fonts. A visit under a capture yields draw records, the
 * painter draws them in order onto one surface, and the caption goes on last. World space has y up
 * and the surface has y down, so each node is drawn between enter and leave, which set and undo
 * the clip and transform. The pixels are then copied out as straight RGBA, and writing a PNG turns
 * them back into Cairo's premultiplied form.
 */
#include "trestle/picture/FrameRenderer.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "trestle/base/Log.h"
#include "trestle/nodes/AtlasLabel.h"
#include "trestle/nodes/ClassName.h"
#include "trestle/nodes/ColorLayer.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/PictureLook.h"
#include "trestle/nodes/ProgressBar.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/nodes/TiledMap.h"
#include "trestle/nodes/TouchReach.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DrawRecorder.h"

namespace trestle {
namespace {

// Fontconfig picks the first family it has; the first ones cover Chinese.
constexpr const char* kFontFamilies = "WenQuanYi Micro Hei, Noto Sans CJK SC, Droid Sans Fallback, sans-serif";
constexpr double kNameFontSize = 11;
constexpr double kSmallNameFontSize = 8.5;  // for names too long at the normal size
constexpr double kLineHeightFactor = 1.25;  // the text metrics' line height
constexpr double kPictureFillAlpha = 0.3;
constexpr double kTouchLineWidth = 3;
constexpr double kOpaqueShade = 0.45;  // opaque fills: the name colour darkened, so texts show on them
constexpr double kCornerFontSize = 13;

// Components run from 0 to 1, as Cairo takes them.
struct Rgb {
  double r, g, b;
};

Rgb rgbOf(Color3 c) {
  return {c.r / 255.0, c.g / 255.0, c.b / 255.0};
}

// Tints by multiplying each component, so white leaves a colour as it is and black turns it black.
Rgb times(Rgb a, Rgb b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b};
}

// A light colour of a picture's own, from its name (FNV-1a to a hue at 45 %
// saturation), so pictures side by side can be told apart. Hues about the
// touch targets' magenta are left out.
Rgb nameColor(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  double hue = static_cast<double>(h % 320u);
  // The remainder is 0 to 319; values from 280 move up by 40, which leaves 280 to 319 unused. For
  // example 290 becomes 330, sector 5.5, so f is 0.5 and the colour is {1, 0.55, 0.775}.
  if (hue >= 280) hue += 40;
  const double sector = hue / 60.0;
  const double f = sector - std::floor(sector);
  const double s = 0.45;
  const double p = 1 - s, q = 1 - s * f, t = 1 - s * (1 - f);
  switch (static_cast<int>(sector) % 6) {
    case 0: return {1, t, p};
    case 1: return {q, 1, p};
    case 2: return {p, 1, t};
    case 3: return {p, q, 1};
    case 4: return {t, p, 1};
    default: return {1, p, q};
  }
}

// Tests the determinant. Cairo puts a context into a lasting error state when given a matrix
// without an inverse, and everything drawn afterwards would be lost. A node with x scale 0 has a =
// b = 0 and so fails here.
bool invertible(const AffineTransform& t) {
  return std::fabs(static_cast<double>(t.a) * t.d - static_cast<double>(t.b) * t.c) > 1e-9;
}

// Strict: a node is not its own ancestor, and a null node has none.
bool isAncestor(const Node* maybeAncestor, const Node* node) {
  for (const Node* n = node ? node->parent() : nullptr; n; n = n->parent())
    if (n == maybeAncestor) return true;
  return false;
}

// Searches depth first, the node before its children, and does not look at visibility, so a hidden
// multiplexer is found too. The node must not be null.
const LayerMultiplexer* firstMultiplexer(const Node* node) {
  if (auto* mux = dynamic_cast<const LayerMultiplexer*>(node)) return mux;
  for (const Ref* r : node->children())
    if (const LayerMultiplexer* mux = firstMultiplexer(static_cast<const Node*>(r))) return mux;
  return nullptr;
}

// "Scene class" and, with a multiplexer, "panel <id> <class>".
std::string cornerCaption(const Node* root) {
  std::string out = classNameOf(root);
  if (const LayerMultiplexer* mux = firstMultiplexer(root)) {
    const unsigned id = mux->getCurrentLayerId();
    out += "  panel " + std::to_string(id);
    // With no node under that id, the caption ends at the number.
    if (const Node* layer = mux->getNodeById(id)) out += " " + classNameOf(layer);
  }
  return out;
}

// Owns the surface and its context for one picture. Copying is deleted because two copies would
// destroy the same Cairo objects. Outside an enter and leave pair the context is in plain pixel
// space, which corner relies on.
class Painter {
 public:
  Painter(int width, int height, PictureStyle style)
      : style_(style),
        width_(width),
        height_(height),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
        cr_(cairo_create(surface_)) {
    // Starts from opaque black, so translucent fills blend with it.
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_paint(cr_);
  }
  ~Painter() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void paint(const std::vector<DrawRecord>& draws) {
    const TouchReach reach(draws);
    for (const DrawRecord& record : draws) {
      // A touch outline waits until the drawing leaves its node's subtree, so it lies over the
      // node's children but under what is drawn later. With item A, its child label L, then item
      // B: A is drawn and pushed, L keeps it waiting, and B makes it come out before B itself is
      // drawn.
      while (!pendingTouches_.empty() && !isAncestor(pendingTouches_.back().node, record.node)) {
        outlineTouch(pendingTouches_.back());
        pendingTouches_.pop_back();
      }
      draw(record);
      if (reach.takesTouch(record)) pendingTouches_.push_back(record);
    }
    // Nodes whose subtree ran to the end of the frame are still waiting; the innermost comes out
    // first.
    while (!pendingTouches_.empty()) {
      outlineTouch(pendingTouches_.back());
      pendingTouches_.pop_back();
    }
  }

  // Small white text on a dark plate in the lower right corner.
  void corner(const std::string& caption) {
    PangoLayout* layout = makeLayout(caption, kCornerFontSize);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    // The plate reaches 4 pixels past the text sideways and 2 up and down, so its right and lower
    // edges both end 2 pixels inside the picture.
    const double x = width_ - w - 6, y = height_ - h - 4;
    cairo_rectangle(cr_, x - 4, y - 2, w + 8, h + 4);
    cairo_set_source_rgba(cr_, 0, 0, 0, 0.75);
    cairo_fill(cr_);
    cairo_move_to(cr_, x, y);
    cairo_set_source_rgb(cr_, 1, 1, 1);
    pango_cairo_show_layout(cr_, layout);
    g_object_unref(layout);
  }

  Picture picture() {
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<uint8_t> rgba(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    size_t at = 0;
    for (int row = 0; row < height_; ++row) {
      // Rows are found by the stride, which is in bytes and may be larger than width * 4.
      const auto* line = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(row) * stride);
      for (int col = 0; col < width_; ++col) {
        const uint32_t p = line[col];
        const uint32_t a = p >> 24;
        // Cairo stores colours multiplied by alpha; this divides it out again, rounding to
        // nearest. With a = 128 and v = 64 it gives (16320 + 64) / 128 = 128. Zero alpha gives 0
        // instead of a division by zero.
        auto straight = [a](uint32_t v) { return static_cast<uint8_t>(a ? (v * 255 + a / 2) / a : 0); };
        rgba[at++] = straight((p >> 16) & 0xFF);
        rgba[at++] = straight((p >> 8) & 0xFF);
        rgba[at++] = straight(p & 0xFF);
        rgba[at++] = static_cast<uint8_t>(a);
      }
    }
    Picture out(width_, height_, std::move(rgba));
    out.setMissingGlyphs(missingGlyphs_);
    return out;
  }

 private:
  // Clip to the record's scissor and take the node's own space: world
  // points (GL, y up) onto pixels (y down), then the node's transform.
  bool enter(const DrawRecord& record) {
    // A true result means the Cairo state was saved and a leave must follow; on false nothing was
    // saved and leave must not be called.
    const AffineTransform t = record.node->nodeToWorldTransform();
    if (!invertible(t)) return false;  // scaled to nothing: shows nothing
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    if (record.scissorOn) {
      const Rect& s = record.scissor;
      // The scissor is in world points, so it is clipped before the node's transform is applied.
      // Its top edge becomes the pixel row height_ - maxY: in a picture 320 high, a scissor from y
      // 100 to 150 starts at row 170.
      cairo_rectangle(cr_, s.minX(), height_ - s.maxY(), s.size.width, s.size.height);
      cairo_clip(cr_);
    }
    cairo_matrix_t flip;
    cairo_matrix_init(&flip, 1, 0, 0, -1, 0, height_);
    cairo_transform(cr_, &flip);
    cairo_matrix_t node;
    cairo_matrix_init(&node, t.a, t.b, t.c, t.d, t.tx, t.ty);
    // Cairo applies the transform added last to the coordinates first, so points go through the
    // node's transform and then the flip.
    cairo_transform(cr_, &node);
    return true;
  }
  void leave() { cairo_restore(cr_); }

  // Picks the drawing by the node's class; a node of another class leaves no mark of its own. The
  // size and rectangles are in the node's own space, since enter has already placed it.
  void draw(const DrawRecord& record) {
    const Node* node = record.node;
    const Size size = node->contentSize();
    const double alpha = node->opacity() / 255.0;
    if (!enter(record)) return;
    const Rect whole(0, 0, size.width, size.height);
    if (auto* layer = dynamic_cast<const ColorLayer*>(node)) {
      const Color4 c = layer->color4();
      // Uses the alpha of the layer's own colour; the node's opacity is not multiplied in.
      fill(whole, rgbOf(Color3(c.r, c.g, c.b)), c.a / 255.0);
    } else if (auto* label = dynamic_cast<const TextLabel*>(node)) {
      drawLabel(*label, size, alpha);
    } else if (auto* sprite = dynamic_cast<const Sprite*>(node)) {
      drawSprite(*sprite, whole, rgbOf(sprite->color()), alpha, sprite->isFlipX(), sprite->isFlipY());
    } else if (auto* atlas = dynamic_cast<const AtlasLabel*>(node)) {
      drawAtlas(*atlas, size, alpha);
    } else if (auto* bar = dynamic_cast<const ProgressBar*>(node)) {
      if (const Sprite* s = bar->sprite())
        drawSprite(*s, bar->visibleRect(), times(rgbOf(bar->color()), rgbOf(s->color())), alpha, false, false);
    } else if (auto* map = dynamic_cast<const TiledMap*>(node)) {
      // A map has no sprite to ask for a look, so one is made by hand, with the map's file as the
      // name that gives the colour.
      PictureLook look;
      look.name = map->file();
      look.valid = true;
      drawPicture(Rect(0, 0, size.width, size.height), look, rgbOf(map->color()), alpha, false, false);
    }
    leave();
  }

  void fill(const Rect& r, Rgb color, double alpha) {
    cairo_rectangle(cr_, r.minX(), r.minY(), r.size.width, r.size.height);
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, alpha);
    cairo_fill(cr_);
  }

  // A texture made from data is (in practice) white pixels: its tint shows.
  void drawSprite(const Sprite& sprite, const Rect& r, Rgb tint, double alpha, bool flipX, bool flipY) {
    // The order matters when several flags are set: missing wins over data, and data over valid. A
    // look with none of them draws nothing.
    const PictureLook look = pictureLookOf(sprite);
    if (look.missing) {
      drawMissing(r, look.name, alpha);
    } else if (look.fromData) {
      fill(r, tint, alpha);
    } else if (look.valid) {
      drawPicture(r, look, tint, alpha, flipX, flipY);
    }
  }

  // Strokes the current path with a dark pen under a coloured one, widths in
  // pixels whatever the node's scale, so outlines show on light and dark.
  void strokeTwice(Rgb color, double alpha, double width, bool dashed) {
    cairo_save(cr_);
    // Cairo keeps a path in device space once it is built, so resetting the matrix here changes
    // only the pen, not the shape. The restore brings the node's matrix back for what follows.
    cairo_identity_matrix(cr_);
    if (dashed) {
      const double dashes[] = {7, 5};
      cairo_set_dash(cr_, dashes, 2, 0);
    }
    // Two pixels wider than the coloured pen, so one dark pixel shows on either side. The first
    // stroke keeps the path for the second, which uses it up; callers must build a new path
    // afterwards.
    cairo_set_line_width(cr_, width + 2);
    cairo_set_source_rgba(cr_, 0, 0, 0, 0.55 * alpha);
    cairo_stroke_preserve(cr_);
    cairo_set_line_width(cr_, width);
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, alpha);
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }

  // A frame nobody supplied: a red box crossed corner to corner, its name
  // inside.
  void drawMissing(const Rect& r, const std::string& name, double alpha) {
    if (r.size.width <= 0 || r.size.height <= 0) return;
    const Rgb red{0.95, 0.15, 0.15};
    cairo_rectangle(cr_, r.minX(), r.minY(), r.size.width, r.size.height);
    cairo_set_source_rgba(cr_, 0.25, 0, 0, (style_.opaque ? 1.0 : kPictureFillAlpha) * alpha);
    // The fill keeps the rectangle as the current path, because strokeTwice outlines whatever path
    // is there.
    cairo_fill_preserve(cr_);
    strokeTwice(red, alpha, 2, false);
    // Both diagonals form one path, so a translucent stroke does not get darker where they cross.
    cairo_move_to(cr_, r.minX(), r.minY());
    cairo_line_to(cr_, r.maxX(), r.maxY());
    cairo_move_to(cr_, r.minX(), r.maxY());
    cairo_line_to(cr_, r.maxX(), r.minY());
    strokeTwice(red, alpha, 1.5, false);
    writeName(r, name, 2, alpha);
  }

  void drawPicture(const Rect& r, const PictureLook& look, Rgb tint, double alpha, bool flipX, bool flipY) {
    if (r.size.width <= 0 || r.size.height <= 0) return;
    const Rgb color = times(nameColor(look.name), tint);
    cairo_rectangle(cr_, r.minX(), r.minY(), r.size.width, r.size.height);
    if (style_.opaque) {
      // The opaque style darkens the colour and still follows the node's alpha, so a faded node
      // stays see-through.
      cairo_set_source_rgba(cr_, kOpaqueShade * color.r, kOpaqueShade * color.g, kOpaqueShade * color.b, alpha);
    } else {
      cairo_set_source_rgba(cr_, color.r, color.g, color.b, kPictureFillAlpha * alpha);
    }
    cairo_fill_preserve(cr_);
    // Dashes mark a picture made at the default size.
    strokeTwice(color, alpha, 1.5, look.defaultSized);

    // The corner that is the image's top left, after the flips.
    const double mark = std::min(12.0, std::min(r.size.width, r.size.height) / 3.0);
    // Local y points up, so an unflipped top is maxY. A flip moves the corner to the other side
    // and reverses the offset too, which keeps the triangle inside the picture.
    const double x = flipX ? r.maxX() : r.minX(), dx = flipX ? -mark : mark;
    const double y = flipY ? r.minY() : r.maxY(), dy = flipY ? mark : -mark;
    cairo_move_to(cr_, x, y);
    cairo_line_to(cr_, x + dx, y);
    cairo_line_to(cr_, x, y + dy);
    cairo_close_path(cr_);
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, alpha);
    cairo_fill(cr_);

    writeName(r, look.name, mark + 2, alpha);
  }

  // The name along the bottom from its start, `inset` in from the left:
  // whole at the normal size when it fits, else smaller and broken over as
  // many lines as the picture has room for, cut at its end only when even
  // those do not hold it.
  void writeName(const Rect& r, const std::string& name, double inset, double alpha) {
    const double room = r.size.width - inset - 2;
    // A picture too small for readable text goes without a name; returning before the save keeps
    // the Cairo state balanced.
    if (room < 12 || r.size.height < 12 || name.empty()) return;
    cairo_save(cr_);
    cairo_rectangle(cr_, r.minX(), r.minY(), r.size.width, r.size.height);
    cairo_clip(cr_);
    PangoLayout* layout = makeLayout(name, kNameFontSize);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    if (w > room) {
      // The layout owns the description it returns, so a copy is changed and then set; the layout
      // takes its own copy, and this one is freed.
      PangoFontDescription* smaller = pango_font_description_copy(pango_layout_get_font_description(layout));
      pango_font_description_set_absolute_size(smaller, kSmallNameFontSize * PANGO_SCALE);
      pango_layout_set_font_description(layout, smaller);
      pango_font_description_free(smaller);
      // Pango measures in units of 1 / PANGO_SCALE, hence the factor. Breaking at characters lets
      // a long file name without spaces wrap.
      pango_layout_set_width(layout, static_cast<int>(room * PANGO_SCALE));
      pango_layout_set_wrap(layout, PANGO_WRAP_CHAR);
      // The height limit works only together with ellipsizing, which cuts the last line that fits.
      pango_layout_set_height(layout, static_cast<int>((r.size.height - 2) * PANGO_SCALE));
      pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
      // Measured again, since the wrapped text has a new height and the placement below needs it.
      pango_layout_get_pixel_size(layout, &w, &h);
    }
    // The text's top is placed its own height above the lower edge plus 1, so its last line ends
    // just over the bottom.
    uprightAt(r.minX() + inset, r.minY() + 1 + h);
    // Taken as a path so that the same glyphs can first be stroked dark and then filled light,
    // readable on either background.
    pango_cairo_layout_path(cr_, layout);
    cairo_set_line_width(cr_, 2.5);
    cairo_set_source_rgba(cr_, 0, 0, 0, 0.7 * alpha);
    cairo_stroke_preserve(cr_);
    cairo_set_source_rgba(cr_, 0.9, 0.9, 0.9, 0.85 * alpha);
    cairo_fill(cr_);
    g_object_unref(layout);
    cairo_restore(cr_);
  }

  void drawLabel(const TextLabel& label, Size size, double alpha) {
    const double fontSize = label.fontSize();
    if (fontSize <= 0) return;
    const std::vector<std::string>& lines = label.lines();
    const double lineHeight = kLineHeightFactor * fontSize;
    const double total = lineHeight * static_cast<double>(lines.size());
    double top = size.height;  // local y of the first line's top (y up)
    // Top keeps the full height. With height 100 and two lines of font size 20, a line is 25 and
    // the total 50, so the first line starts at 100 for top, 75 for center and 50 for bottom.
    if (label.verticalAlignment() == TextAlignV::Center) top = size.height - (size.height - total) / 2;
    if (label.verticalAlignment() == TextAlignV::Bottom) top = total;

    cairo_save(cr_);
    const Size box = label.dimensions();
    // Only a label given a box is clipped to it; without one, glyphs may reach past the measured
    // size.
    if (box.width > 0 || box.height > 0) {
      cairo_rectangle(cr_, 0, 0, size.width, size.height);
      cairo_clip(cr_);
    }
    const Rgb c = rgbOf(label.color());
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
    for (size_t i = 0; i < lines.size(); ++i) {
      // An empty line draws nothing but keeps its place, as positions come from the index.
      if (lines[i].empty()) continue;
      PangoLayout* layout = makeLayout(lines[i], fontSize);
      int w = 0, h = 0;
      pango_layout_get_pixel_size(layout, &w, &h);
      double x = 0;
      if (label.horizontalAlignment() == TextAlignH::Center) x = (size.width - w) / 2.0;
      if (label.horizontalAlignment() == TextAlignH::Right) x = size.width - w;
      // Centres Pango's own height within the line: with top 100, line height 25 and h 21, the
      // second line starts at 100 - 25 - 2 = 73.
      const double lineTop = top - lineHeight * static_cast<double>(i) - (lineHeight - h) / 2;
      // uprightAt moves and flips the matrix, so each line starts again from the node's space.
      cairo_save(cr_);
      uprightAt(x, lineTop);
      pango_cairo_show_layout(cr_, layout);
      cairo_restore(cr_);
      g_object_unref(layout);
    }
    cairo_restore(cr_);
  }

  void drawAtlas(const AtlasLabel& atlas, Size size, double alpha) {
    PictureLook look;
    // A label without a texture still gets a box, coloured from the empty name.
    look.name = atlas.texture() ? atlas.texture()->name() : std::string();
    look.valid = true;
    const Rgb tint = rgbOf(atlas.color());
    const Rgb color = times(nameColor(look.name), tint);
    cairo_rectangle(cr_, 0, 0, size.width, size.height);
    // Stays translucent in either picture style, unlike the boxes of drawPicture.
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, kPictureFillAlpha * alpha);
    cairo_fill_preserve(cr_);
    strokeTwice(color, alpha, 1, false);
    const double cell = atlas.glyphWidth();
    const std::string& text = atlas.string();
    for (size_t i = 0; i < text.size(); ++i) {
      // One layout per byte of the string, at three quarters of the glyph height.
      PangoLayout* layout = makeLayout(std::string(1, text[i]), 0.75 * atlas.glyphHeight());
      int w = 0, h = 0;
      pango_layout_get_pixel_size(layout, &w, &h);
      cairo_save(cr_);
      // Centres the character in its fixed-width cell: with cells of 20, index 2 and w 10, x is 40
      // + 5 = 45. Vertically, a height of 30 and h 20 put the top at 25 and leave 5 below.
      uprightAt(cell * static_cast<double>(i) + (cell - w) / 2, (size.height + h) / 2);
      cairo_set_source_rgba(cr_, tint.r, tint.g, tint.b, alpha);
      pango_cairo_show_layout(cr_, layout);
      cairo_restore(cr_);
      g_object_unref(layout);
    }
  }

  void outlineTouch(const DrawRecord& record) {
    const Size size = record.node->contentSize();
    // The size is tested before enter, so an empty node returns without a saved state to undo.
    if (size.width <= 0 || size.height <= 0 || !enter(record)) return;
    cairo_rectangle(cr_, 0, 0, size.width, size.height);
    // The path is already placed; with the matrix reset the line has the same pixel width at any
    // node scale. The colour takes no alpha, so faded nodes are outlined just as strongly.
    cairo_identity_matrix(cr_);
    cairo_set_line_width(cr_, kTouchLineWidth);
    cairo_set_source_rgb(cr_, FrameRenderer::kTouchColorR / 255.0, FrameRenderer::kTouchColorG / 255.0,
                         FrameRenderer::kTouchColorB / 255.0);
    cairo_stroke(cr_);
    leave();
  }

  // Pango lays text out downwards from its origin: move there (a point of
  // the node's y-up space, the text's top left) and turn y down.
  void uprightAt(double x, double top) {
    // Changes the current matrix, so callers need a save before and a restore after.
    cairo_translate(cr_, x, top);
    cairo_scale(cr_, 1, -1);
    cairo_move_to(cr_, 0, 0);
  }

  // The caller owns the layout and must unref it. The size is absolute, in units of the drawing
  // space rather than points, so node text scales with its node.
  PangoLayout* makeLayout(const std::string& text, double fontSize) {
    PangoLayout* layout = pango_cairo_create_layout(cr_);
    PangoFontDescription* font = pango_font_description_from_string(kFontFamilies);
    pango_font_description_set_absolute_size(font, fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), -1);
    // Counted once per layout made, so a name that writeName sets again in the smaller size is not
    // counted twice.
    missingGlyphs_ += pango_layout_get_unknown_glyphs_count(layout);
    return layout;
  }

  PictureStyle style_;
  int width_;
  int height_;
  // Declared before cr_ because members are initialised in declaration order and the context is
  // made from this surface.
  cairo_surface_t* surface_;
  cairo_t* cr_;
  // A stack of nested nodes: each entry is an ancestor of the one after it, so testing the last is
  // enough to know when to stop popping.
  std::vector<DrawRecord> pendingTouches_;
  int missingGlyphs_ = 0;
};

}  // namespace

bool FrameRenderer::available() {
  return true;
}

// Gives an empty picture for a null root or a rounded side outside 1 to 16384, tested before a
// surface is made. A window of 480.4 x 319.6 becomes 480 x 320.
Picture FrameRenderer::render(Node* root, Size window, PictureStyle style) {
  const int width = static_cast<int>(std::lround(window.width));
  const int height = static_cast<int>(std::lround(window.height));
  if (!root || width <= 0 || height <= 0 || width > 16384 || height > 16384) return Picture();
  Painter painter(width, height, style);
  {
    DrawCapture capture;
    root->visit();
    // Painted while the capture still exists; it ends before the caption is built.
    painter.paint(capture.draws());
  }
  painter.corner(cornerCaption(root));
  return painter.picture();
}

// Without a running scene the result is an empty picture.
Picture FrameRenderer::renderRunningScene(PictureStyle style) {
  Director& director = Director::instance();
  Scene* scene = director.runningScene();
  if (!scene) return Picture();
  return render(scene, director.winSize(), style);
}

bool FrameRenderer::writePng(const Picture& picture, const std::string& path) {
  if (picture.empty()) {
    log("FrameRenderer: no picture to write to %s", path.c_str());
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width(), picture.height());
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const std::vector<uint8_t>& rgba = picture.rgba();
  size_t at = 0;
  for (int row = 0; row < picture.height(); ++row) {
    auto* line = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(row) * stride);
    for (int col = 0; col < picture.width(); ++col, at += 4) {
      const uint32_t a = rgba[at + 3];
      // The reverse of the division in picture(), rounded: v = 128 with a = 128 gives (16384 +
      // 127) / 255 = 64. Cairo expects colours no greater than their alpha, which this ensures.
      auto pre = [a](uint32_t v) { return (v * a + 127) / 255; };
      line[col] = a << 24 | pre(rgba[at]) << 16 | pre(rgba[at + 1]) << 8 | pre(rgba[at + 2]);
    }
  }
  // Tells Cairo that the pixels were changed directly, so it does not go on using an older cached
  // copy.
  cairo_surface_mark_dirty(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  // Released before the status is looked at, so success and failure both free it; the status is a
  // plain value and stays usable.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    log("FrameRenderer: cannot write %s: %s", path.c_str(), cairo_status_to_string(status));
    return false;
  }
  return true;
}

bool FrameRenderer::writeRunningScene(const std::string& path, PictureStyle style) {
  // With no running scene the picture is empty, so writePng logs it and returns false.
  return writePng(renderRunningScene(style), path);
}

}  // namespace trestle
