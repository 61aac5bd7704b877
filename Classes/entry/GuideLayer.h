#pragma once
// The tutorial overlay. It first shows the guide character with the pages
// of text of its key (screen id, text step), each tap turning a page; after
// the last page it highlights one rectangle with a pulsing frame and an
// arrow. From then on a tap inside that rectangle is not claimed and
// reaches the screen below; every other touch is swallowed (-128). The
// overlay never removes itself for a tap: a later tutorial place removes
// it by its tag, or the scene goes.
//
// Set up with create(), then any of setParameter / setXYWH /
// setCurrentLayerId / setArrowDirect / setArrowMove / setArrowVisible; the
// caller tags it (0xFFFFFF, or 1 for the shop's and lottery's step-4
// pointers) and adds it to the running scene.
#include <string>
#include <vector>

#include "control/IGuideOverlay.h"
#include "core/StoryRecords.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Layer.h"

namespace trestle {
class Sprite;
class TextLabel;
}  // namespace trestle

class GuideLayer : public trestle::Layer, public IGuideOverlay {
 public:
  static constexpr int kCoverTag = 10;
  static constexpr int kGuideTag = 5;
  static constexpr int kFrameTag = 6;
  static constexpr int kArrowTag = 7;
  static constexpr const char* kCircleImage = "newGuide/newCire.png";
  static constexpr const char* kBoxImage = "newGuide/box.png";
  static constexpr const char* kArrowImage = "newGuide/newArrow.png";
  static constexpr const char* kGuideImage = "newGuide/gril.png";
  static constexpr const char* kBubbleImage = "newGuide/newText.png";
  static constexpr const char* kFont = "Thonburi-Bold";

  static GuideLayer* create();

  // Makes every overlay made through control/IGuideOverlay.h a GuideLayer
  // (the formation grid's, the hub's and the lottery's).
  static void installOverlayMaker();
  static void uninstallOverlayMaker();

  void setParameter(trestle::Node* parent, trestle::Node* target) override;
  // The tap and the highlight rectangle at once, in points.
  void setXYWH(int x, int y, int width, int height) override;
  void setCurrentLayerId(int screenId, int textStep) override;
  void setArrowDirect(int direction) override;
  // 0 lets the arrow bob; otherwise it slides down this many points, again
  // and again.
  void setArrowMove(int distance) override;
  // False hides the frame and the arrow (the overlay still blocks).
  void setArrowVisible(bool visible) override;
  trestle::Node* overlayNode() override { return this; }

  void onEnter() override;
  bool touchBegan(trestle::Touch* touch) override;

  // Shows the frame and the arrow (once); a zero rectangle removes the
  // overlay instead.
  void showFrame();

  int screenId() const { return m_screenId; }
  int textStep() const { return m_textStep; }
  int pageIndex() const { return m_pageIndex; }
  int pageCount() const { return static_cast<int>(m_pages.size()); }
  bool isTextShowing() const { return m_textShowing; }
  trestle::Rect tapRect() const { return m_tapRect; }
  trestle::Rect highlightRect() const { return m_highlightRect; }
  int arrowDirection() const { return m_arrowDirection; }
  trestle::TextLabel* textLabel() const { return m_label; }

 private:
  GuideLayer() = default;
  bool init() override;

  void showText();
  void hideText();
  void addArrow(const trestle::Rect& frame);
  bool usesCircle() const;

  trestle::RefPtr<trestle::Node> m_parent;
  trestle::RefPtr<trestle::Node> m_target;
  trestle::Rect m_tapRect;
  trestle::Rect m_highlightRect;
  int m_screenId = 0;
  int m_textStep = 0;
  std::vector<std::string> m_pages;
  int m_pageIndex = 1;
  bool m_textShowing = false;
  bool m_arrowVisible = true;
  int m_arrowDirection = kArrowDown;
  int m_arrowMove = 0;
  trestle::TextLabel* m_label = nullptr;  // in the bubble, while the text shows
};
