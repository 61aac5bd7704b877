/*
 * Takes a topic id and a sender id from the transition record, then builds that topic's labels
 * from top to bottom inside a vertical scroll pane. The record is read in onEnterTransitionStart,
 * so that must have run before onEnter for a new topic to show. The node pointers count only
 * between onEnter and onExit, while the two ids stay with the panel for the next visit. The
 * header's button comes back through menuCallBack, which uses the stored sender.
 */
#include "hub/ExplainLayer.h"

#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/TransitionRecord.h"
#include "hub/ExplainTopic.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/ScrollPane.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Point;
using trestle::Size;
using trestle::TextLabel;

namespace {

const trestle::Color3 kBlack(0, 0, 0);
constexpr float kContentScreens = 3;  // the content layer is three backgrounds high
constexpr float kViewHeight = 0.9f;   // of the background
constexpr float kViewY = 40;
// The very top of the content would be at 0.9 - 3 = -2.1 heights, so this opens slightly below it.
// With a background 1000 high the view shows the content from 2050 to 2950, and the first title at
// 2850 hangs 100 below the view's upper edge.
constexpr float kOpenOffset = -2.05f;  // of the background's height: near the top
constexpr float kLeft = 0.1f;
constexpr float kFirstLine = 0.95f;  // of the content's height
constexpr float kTextWidth = 0.85f;  // of the background's width

const PanelRegistration kRegistration({PanelId::ExplainLayer,
                                       "ExplainLayer",
                                       makePanel<ExplainLayer>,
                                       false,
                                       "returnBtnStr",
                                       nullptr,
                                       nullptr,
                                       {ExplainLayer::kBackground},
                                       {}});

}  // namespace

ExplainLayer::ExplainLayer() : MainUi(PanelId::ExplainLayer) {
  init();
}

bool ExplainLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

void ExplainLayer::setLabelAli(TextLabel* label) {
  if (!label) return;
  label->setHorizontalAlignment(trestle::TextAlignH::Left);
  label->setAnchorPoint(Point(0, 1));
}

void ExplainLayer::onEnterTransitionStart(void* data) {
  // Both fields are copied out before the base call ends the record's life. Without a record the
  // two ids keep their earlier values.
  if (TransitionRecord* record = transitionRecordOf(data)) {
    m_topicId = static_cast<int>(record->payload);
    m_senderId = wayBackFrom(record->id, m_senderId);
    trestle::log("menuTag=%d", m_topicId);
  }
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void ExplainLayer::onEnter() {
  MainUi::onEnter();
  if (!m_bg) return;
  const Size frame = m_bg->contentSize();
  m_page = trestle::Sprite::create(kBackground);
  if (!m_page) {
    trestle::log("ExplainLayer: no background %s", kBackground);
    return;
  }
  m_page->setPosition(0.5f * frame.width, 0.45f * frame.height);
  m_bg->addChild(m_page);
  const Size s = m_page->contentSize();

  const ExplainTopic topic = ExplainTopic::load(m_topicId);
  // Leaving here keeps m_scroll and m_content null and skips the touch set-up at the end.
  if (!topic.found) {
    trestle::log("no file");
    return;
  }

  trestle::Layer* content = trestle::Layer::create();
  content->setContentSize(Size(s.width, kContentScreens * s.height));
  content->setAnchorPoint(Point(0, 0));
  content->setPosition(0, 0);
  m_content = content;
  m_scroll = trestle::ScrollPane::create(Size(s.width, kViewHeight * s.height), content);
  m_scroll->setDirection(trestle::ScrollDirection::Vertical);
  m_scroll->setDelegate(this);
  m_scroll->setPosition(0, kViewY);
  m_page->addChild(m_scroll);
  m_scroll->setContentOffset(Point(0, 0));
  m_scroll->setContentOffset(Point(0, kOpenOffset * s.height));

  const float x = static_cast<float>(static_cast<int>(kLeft * s.width));
  // The casts cut positions to whole points: a background 810 high gives 0.95 * 2430 = 2308.5, so
  // the first title hangs from 2308.
  float y = static_cast<float>(static_cast<int>(kFirstLine * kContentScreens * s.height));
  for (const ExplainSection& section : topic.sections) {
    TextLabel* title = TextLabel::create(section.title, "Arial", kTitleSize);
    title->setColor(kBlack);
    setLabelAli(title);
    trestle::log("标题 str=%s", section.title.c_str());
    title->setPosition(x, y);
    content->addChild(title);
    // Labels hang from their top edge, so y always marks where the next one starts. From 2308, a
    // title 40 high moves it to 2268, and a gap after that to 2238.
    y = static_cast<float>(static_cast<int>(y - title->contentSize().height));
    for (const std::string& line : section.lines) {
      if (ExplainTopic::isGap(line)) {
        y -= kGap;
        continue;
      }
      trestle::log("内容=%s", line.c_str());
      // Wrapped to the width; as tall as its lines need.
      TextLabel* text = TextLabel::create(line, "Arial", kTextSize, Size(kTextWidth * s.width, 0),
                                          trestle::TextAlignH::Left, trestle::TextAlignV::Center);
      text->setColor(kBlack);
      text->setAnchorPoint(Point(0, 1));
      text->setPosition(x, y);
      content->addChild(text);
      y = static_cast<float>(static_cast<int>(y - text->contentSize().height));
    }
  }

  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
}

void ExplainLayer::onExit() {
  // The pointers are cleared after the base call because the nodes they name are gone by then, and
  // the accessors must not hand them out.
  MainUi::onExit();  // unregisters the touches and drops the page
  setTouchEnabled(false);
  m_page = nullptr;
  m_scroll = nullptr;
  m_content = nullptr;
}

void ExplainLayer::menuCallBack(trestle::Node*, void* tagArg) {
  const int tag = menuTagOf(tagArg);
  trestle::log("tag=%d", tag);
  // Only the header's tag 0 leads back, and without a known sender there is no panel to switch to.
  if (tag != 0 || m_senderId == kNoSender) return;
  // Back where the page came from; a record still stored here goes first.
  clearTransitionRecord(this);
  switchPanel(m_senderId);
}
