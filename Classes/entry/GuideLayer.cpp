/*
 * Runs the tutorial overlay in two phases: a dark cover with a character and text pages, then a
 * frame and an arrow at one rectangle. The setters only store values, so they belong before the
 * layer enters a scene; onEnter collects the pages, measures the target and starts with the text,
 * or with the frame when there are no pages. touchBegan turns the pages and calls showFrame after
 * the last. m_textShowing tells the phases apart, and m_tapRect is where taps pass through in the
 * second.
 */
#include "entry/GuideLayer.h"

#include "control/TouchPriorities.h"
#include "core/GlobalUserData.h"
#include "entry/EntrySprite.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/nodes/ColorLayer.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;
using trestle::Rect;
using trestle::Size;

namespace {

constexpr uint8_t kCoverOpacity = 200;
constexpr float kTextSize = 30;
// The circle at the hub's first step sits on a round button under a label:
// it is squashed so it does not reach the label.
constexpr float kCircleSquash = 0.25f;
constexpr float kFrameMargin = 0.05f;
constexpr uint8_t kPulseLow = 100;
constexpr float kPulseSeconds = 0.5f;
constexpr float kBobSeconds = 0.3f;
constexpr float kBobDrop = 10;
constexpr float kSlideSeconds = 1;

}  // namespace

GuideLayer* GuideLayer::create() {
  auto* layer = new GuideLayer;
  if (!layer->init()) {
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool GuideLayer::init() {
  if (!Layer::init()) return false;
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void GuideLayer::installOverlayMaker() {
  setGuideOverlayMaker([]() -> IGuideOverlay* { return GuideLayer::create(); });
}

void GuideLayer::uninstallOverlayMaker() {
  setGuideOverlayMaker(nullptr);
}

// A target wins over the highlight of setXYWH, since onEnter measures it anew at each entry.
void GuideLayer::setParameter(trestle::Node* parent, trestle::Node* target) {
  m_parent = parent;
  m_target = target;
}

void GuideLayer::setXYWH(int x, int y, int width, int height) {
  m_tapRect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                   static_cast<float>(height));
  m_highlightRect = m_tapRect;
}

void GuideLayer::setCurrentLayerId(int screenId, int textStep) {
  m_screenId = screenId;
  m_textStep = textStep;
}

void GuideLayer::setArrowDirect(int direction) {
  m_arrowDirection = direction;
}

void GuideLayer::setArrowMove(int distance) {
  m_arrowMove = distance;
}

// Read when the frame and the arrow are built; a later call does not change those already shown.
void GuideLayer::setArrowVisible(bool visible) {
  m_arrowVisible = visible;
}

void GuideLayer::onEnter() {
  Layer::onEnter();
  // An overlay on a panel enters again with the panel: its text starts
  // over, a frame already shown stays.
  hideText();
  m_pages.clear();
  m_pageIndex = 1;
  m_textShowing = false;
  // The first record matching both parts of the key is used. Its texts are copied, so the pages no
  // longer depend on veNewInfo.
  for (const NewInfo& info : veNewInfo) {
    if (info.screenId == m_screenId && info.textStep == m_textStep) {
      for (const NewStrInfo& page : info.pages) m_pages.push_back(page.text);
      break;
    }
  }
  if (m_target) {
    // The box of the target in its parent, moved out through the parent
    // chain the caller named (each ancestor's own box origin).
    Point origin = m_target->boundingBox().origin;
    // A target at (10, 20) in a parent at (100, 50), itself in a node at (0, 0), ends at (110,
    // 70). With a null m_parent only the target's own origin counts.
    for (trestle::Node* n = m_parent.get(); n; n = n->parent()) origin = origin + n->boundingBox().origin;
    m_highlightRect = Rect(origin, m_target->contentSize());
  }
  if (m_pages.empty()) {
    trestle::RefPtr<GuideLayer> keep(this);  // a zero rectangle removes the overlay
    showFrame();
    return;
  }
  showText();
}

// Needs at least one page, which onEnter has checked. Bubble and label hang from the character, so
// removing kGuideTag takes them along.
void GuideLayer::showText() {
  m_textShowing = true;
  const Size win = trestle::Director::instance().winSize();
  addChild(trestle::ColorLayer::create(trestle::Color4(0, 0, 0, kCoverOpacity)), 0, kCoverTag);

  trestle::Sprite* guide = spriteOrBlank(kGuideImage);
  guide->setAnchorPoint(Point(0, 0));
  guide->setPosition(0.43f * win.width, 0.05f * win.height);
  addChild(guide, 1, kGuideTag);
  const Size gs = guide->contentSize();

  trestle::Sprite* bubble = spriteOrBlank(kBubbleImage);
  bubble->setPosition(-0.2f * gs.width, 0.8f * gs.height);
  guide->addChild(bubble);
  const Size bs = bubble->contentSize();

  m_label = trestle::TextLabel::create(m_pages[0], kFont, kTextSize, Size(0.8f * bs.width, 0.7f * bs.height),
                                       trestle::TextAlignH::Left);
  m_label->setAnchorPoint(Point(0, 0));
  m_label->setColor(trestle::Color3(255, 255, 255));
  m_label->setPosition(0.08f * bs.width, 0.15f * bs.height);
  bubble->addChild(m_label);
}

// m_label points into the removed branch, so it is cleared together with it.
void GuideLayer::hideText() {
  removeChildByTag(kGuideTag, true);
  removeChildByTag(kCoverTag, true);
  m_label = nullptr;
  m_textShowing = false;
}

// True swallows the touch. With three pages, the first two taps show pages 2 and 3 and the third
// brings the frame.
bool GuideLayer::touchBegan(trestle::Touch* touch) {
  if (!m_textShowing) {
    // Only the highlighted place lets a tap through to the screen below.
    return !m_tapRect.containsPoint(touch->location());
  }
  if (m_pageIndex < pageCount()) {
    ++m_pageIndex;
    m_label->setString(m_pages[m_pageIndex - 1]);
    return true;
  }
  // showFrame may take the overlay out of its parent, and hideText still uses the layer
  // afterwards.
  trestle::RefPtr<GuideLayer> keep(this);
  showFrame();
  hideText();
  return true;
}

bool GuideLayer::usesCircle() const {
  const int step = GlobalUserData::getInstance()->newStep;
  return m_screenId == 0 && (step == 1 || step == 3 || step == 5);
}

void GuideLayer::showFrame() {
  // The tag marks a frame already built, so entering again does not stack a second one.
  if (getChildByTag(kFrameTag)) return;
  m_tapRect = m_highlightRect;
  if (m_highlightRect == Rect()) {
    removeFromParent(true);
    return;
  }
  const bool circle = usesCircle();
  trestle::Sprite* frame = spriteOrBlank(circle ? kCircleImage : kBoxImage);
  Size image = frame->contentSize();
  if (image.width <= 0 || image.height <= 0) {
    // No picture: the frame's own size is the rectangle's.
    image = m_highlightRect.size;
    frame->setContentSize(image);
  }
  // The margin is added to the scale, so it is a twentieth of the picture's size: a 100 by 50
  // rectangle and a 200 by 100 picture give 0.55 both ways, a frame of 110 by 55.
  const Size rect = m_highlightRect.size;
  // Without a picture, a rectangle flat on one side leaves nothing to divide by.
  const float sx = (image.width > 0 ? rect.width / image.width : 0) + kFrameMargin;
  float sy = (image.height > 0 ? rect.height / image.height : 0) + kFrameMargin;
  if (circle && GlobalUserData::getInstance()->newStep == 1) sy -= kCircleSquash;
  frame->setScaleX(sx);
  frame->setScaleY(sy);
  frame->setAnchorPoint(Point(0, 0));
  // Half the difference goes to each side, so that frame starts 5 points left of the rectangle and
  // 2.5 below it.
  const Size scaled(image.width * sx, image.height * sy);
  frame->setPosition(m_highlightRect.origin.x + (rect.width - scaled.width) / 2,
                     m_highlightRect.origin.y + (rect.height - scaled.height) / 2);
  frame->runAction(trestle::Forever::create(trestle::Sequence::create(
      trestle::FadeTo::create(kPulseSeconds, kPulseLow), trestle::FadeTo::create(kPulseSeconds, 255))));
  addChild(frame, 2, kFrameTag);
  frame->setVisible(m_arrowVisible);
  // The bounding box includes scale and position, so it is read after both are set.
  addArrow(frame->boundingBox());
}

// The anchor is the arrow's bottom centre. For a frame at y 100 and 50 high, the downward arrow
// rests at 145 and bobs to 140; an upward one 40 high rests at 65 with its top at 105.
void GuideLayer::addArrow(const Rect& frame) {
  trestle::Sprite* arrow = spriteOrBlank(kArrowImage);
  arrow->setAnchorPoint(Point(0.5f, 0));
  const float x = frame.midX();
  const float top = frame.minY() + 0.9f * frame.size.height;
  Point home(x, top);
  if (m_arrowDirection == kArrowUp) {
    // The mirror image of the downward arrow: its tip reaches into the
    // frame's lower edge as far as the other reaches into the upper one.
    arrow->setFlipY(true);
    home = Point(x, frame.minY() + 0.1f * frame.size.height - arrow->contentSize().height);
  }
  arrow->setPosition(home);
  trestle::Action* motion = nullptr;
  // A distance replaces the bob for either direction. MoveBy is relative, so without the jump back
  // to home each round would start lower. home is captured by value because the lambda runs after
  // this method has returned.
  if (m_arrowMove != 0) {
    motion = trestle::Sequence::create(
        trestle::MoveBy::create(kSlideSeconds, Point(0, -static_cast<float>(m_arrowMove))),
        trestle::Call::create([home](trestle::Node* n) { n->setPosition(home); }));
  } else if (m_arrowDirection == kArrowUp) {
    motion = trestle::Sequence::create(trestle::MoveBy::create(kBobSeconds, Point(0, -kBobDrop)),
                                       trestle::MoveBy::create(kBobSeconds, Point(0, kBobDrop)));
  } else {
    const float low = frame.minY() + 0.8f * frame.size.height;
    motion = trestle::Sequence::create(trestle::MoveTo::create(kBobSeconds, Point(x, low)),
                                       trestle::MoveTo::create(kBobSeconds, home));
  }
  arrow->runAction(trestle::Forever::create(motion));
  arrow->setVisible(m_arrowVisible);
  addChild(arrow, 3, kArrowTag);
}
