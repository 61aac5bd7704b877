/*
 * Plays one dialogue from the shared list as a run of tapped pages. Entering the layer picks the
 * pages by door id, then either builds the screen or ends at once; after that each touch moves the
 * page number and showPage() redraws from it. Going past the last page leads through finish(),
 * which may write the door id, to end(), which calls back and removes the layer. The callback has
 * to be set before the layer enters a scene, since a dialogue can end inside onEnter().
 */
#include "entry/TalkingLayer.h"

#include <cstdio>
#include <optional>
#include <string>

#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "entry/EntrySprite.h"
#include "entry/StoryDialogueList.h"
#include "trestle/actions/Blink.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/ColorLayer.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;
using trestle::Rect;
using trestle::Size;

// Bound during static initialisation; the list is created by the call itself, so the order in
// which files are initialised does not matter.
std::vector<TalkInfo>& TalkingLayer::veInfo = storyDialogueList();

namespace {

constexpr const char* kPortraitFormat = "card/ka_3_%d.png";
constexpr const char* kBoxImage = "ui/talkbg.png";
constexpr const char* kFingerImage = "ui/talkFiger.png";
constexpr const char* kFingerHintImage = "ui/talkFigerChird.png";
constexpr uint8_t kCoverOpacity = 150;
constexpr float kCaptionSize = 35;
constexpr float kTextSize = 30;
constexpr float kPortraitY = 0.2f;  // of the window height

std::string recordPath() {
  return trestle::FileSystem::instance().writableFile(TalkingLayer::kRecordFile);
}

// A card id that is not found falls back to image number 0, giving "card/ka_3_0.png".
std::string portraitOf(int cardId) {
  const LMCard* card = LMMemData::GetInstance()->findBaseCardById(cardId);
  char name[48];
  std::snprintf(name, sizeof name, kPortraitFormat, card ? card->ImageId : 0);
  return name;
}

bool isStoryDialogue(int doorId) {
  return doorId == TalkingLayer::kStoryBeforeFight || doorId == TalkingLayer::kStoryAfterFight;
}

}  // namespace

TalkingLayer::TalkingLayer(int doorId, bool notRecorded, GameLevel* stage)
    : m_doorId(doorId), m_notRecorded(notRecorded), m_stage(stage) {}

TalkingLayer::~TalkingLayer() = default;

// A literal nullptr as second argument selects this overload, not the bool one, so a dialogue
// opened that way without a stage is still recorded.
TalkingLayer* TalkingLayer::getInstance(int doorId, GameLevel* stage) {
  auto* layer = new TalkingLayer(doorId, false, stage);
  if (!layer->init()) {
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

TalkingLayer* TalkingLayer::getInstance(int doorId, bool notRecorded) {
  auto* layer = new TalkingLayer(doorId, notRecorded, nullptr);
  if (!layer->init()) {
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool TalkingLayer::init() {
  if (!Layer::init()) return false;
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void TalkingLayer::setMenuDeleGate(trestle::Ref* target, Callback callback) {
  m_target = target;
  m_callback = callback;
}

// A file that cannot be created or read counts as "not recorded", so the dialogue is shown again
// rather than lost.
bool TalkingLayer::isRecorded(int doorId) {
  trestle::FileSystem& files = trestle::FileSystem::instance();
  const std::string path = recordPath();
  if (!files.exists(path) && !files.touch(path)) {
    trestle::log("TalkingLayer: %s cannot be created", kRecordFile);
    return false;
  }
  const std::optional<std::string> text = files.readText(path);
  if (!text) return false;
  const std::string id = std::to_string(doorId);
  size_t start = 0;
  // Whole lines are compared, so door 12 does not match a line "123". With "12\n34\n" (6
  // characters) the lines start at 0, 3 and 6; the last is empty and equals no number, and start
  // then becomes 7 and ends the loop.
  while (start <= text->size()) {
    size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    if (text->compare(start, end - start, id) == 0) return true;
    start = end + 1;
  }
  return false;
}

void TalkingLayer::onEnter() {
  Layer::onEnter();
  trestle::RefPtr<TalkingLayer> keep(this);  // ending at once removes the layer
  m_pages.clear();
  for (const TalkInfo& info : veInfo) {
    if (info.doorKey == m_doorId) {
      m_pages = info.lines;
      break;
    }
  }
  if (m_pages.empty()) {
    trestle::log("TalkingLayer: no dialogue for door %d", m_doorId);
    // The callback runs even without pages, so whatever waits for this dialogue still goes on.
    end();
    return;
  }
  // The story dialogues show every time, so the file is not asked.
  if (!m_notRecorded && isRecorded(m_doorId)) {
    end();
    return;
  }
  m_nCurPage = 1;
  buildScreen();
}

void TalkingLayer::onExit() {
  Layer::onExit();
  removeAllChildren(true);
  // These plain pointers do not own the children just removed. Clearing them also matters to
  // touchBegan(), which takes a null m_text to mean that there is no screen to page.
  m_rightCard = m_leftCard = nullptr;
  m_caption = m_text = m_back = nullptr;
}

void TalkingLayer::buildScreen() {
  const Size win = trestle::Director::instance().winSize();
  addChild(trestle::ColorLayer::create(trestle::Color4(0, 0, 0, kCoverOpacity)));

  m_rightCard = spriteOrBlank(portraitOf(m_pages[0].cardId));
  m_rightCard->setAnchorPoint(Point(0, 0));
  m_rightCard->setPosition(win.width, kPortraitY * win.height);
  addChild(m_rightCard);
  // Page 1 is odd and uses the right side, so the left portrait starts without a picture and gets
  // one on page 2.
  m_leftCard = trestle::Sprite::createEmpty();
  m_leftCard->setAnchorPoint(Point(0, 0));
  m_leftCard->setPosition(-m_leftCard->contentSize().width, kPortraitY * win.height);
  addChild(m_leftCard);

  trestle::Sprite* box = spriteOrBlank(kBoxImage);
  const Size bs = box->contentSize();
  box->setPosition(win.width / 2, bs.height / 2);
  addChild(box);

  trestle::Sprite* finger = spriteOrBlank(kFingerImage);
  finger->setPosition(0.8f * bs.width, 0.2f * bs.height);
  box->addChild(finger);
  trestle::Sprite* hint = spriteOrBlank(kFingerHintImage);
  hint->setPosition(0.8f * bs.width, 0.2f * bs.height + finger->contentSize().height);
  hint->runAction(trestle::Forever::create(trestle::Blink::create(1, 1)));
  box->addChild(hint);

  m_back = trestle::TextLabel::create(kBackText, kFont, kTextSize);
  m_back->setAnchorPoint(Point(0, 0));
  m_back->setPosition(0.1f * bs.width, 0.15f * bs.height);
  box->addChild(m_back);
  m_caption = trestle::TextLabel::create("", kFont, kCaptionSize);
  m_caption->setAnchorPoint(Point(0, 0));
  m_caption->setPosition(0.1f * bs.width, 0.75f * bs.height);
  box->addChild(m_caption);
  m_text = trestle::TextLabel::create("", kFont, kTextSize, Size(0.8f * bs.width, 0.5f * bs.height),
                                      trestle::TextAlignH::Left);
  m_text->setAnchorPoint(Point(0, 0));
  m_text->setPosition(0.1f * bs.width, 0.23f * bs.height);
  box->addChild(m_text);

  // Generous around the small label, so a thumb finds it.
  const Rect label = m_back->boundingBox();
  // The label is a child of the box, while the touch test works in world points, so the corner is
  // converted; the box must already be in its final position here.
  const Point corner = box->convertToWorldSpace(label.origin);
  // Adds 40 on the left, below and above, and 80 on the right: a 90 x 30 label at (100, 60) gives
  // a 210 x 110 area from (60, 20).
  m_backRect = Rect(corner.x - 40, corner.y - 40, label.size.width + 120, label.size.height + 80);

  showPage();
}

// Returns true on every path, so touches are claimed even after the end. Going back on page 1 is
// clamped and shows page 1 again; with three pages, a forward touch on page 3 makes the number 4
// and finishes without drawing.
bool TalkingLayer::touchBegan(trestle::Touch* touch) {
  if (m_bEnded || !m_text) return true;
  trestle::RefPtr<TalkingLayer> keep(this);
  if (m_backRect.containsPoint(touch->location())) {
    --m_nCurPage;
  } else {
    ++m_nCurPage;
  }
  if (m_nCurPage < 1) m_nCurPage = 1;
  if (m_nCurPage > pageCount()) {
    finish();
    return true;
  }
  showPage();
  return true;
}

void TalkingLayer::showPage() {
  // Page numbers count from 1, so callers must keep m_nCurPage within 1 to pageCount().
  const TalkCardInfo& page = m_pages[m_nCurPage - 1];
  m_caption->setString(page.caption);
  m_text->setString(page.text);
  const Size win = trestle::Director::instance().winSize();
  const float y = kPortraitY * win.height;
  if (m_nCurPage % 2 == 1) {
    // The picture is set before the slide because the target depends on the portrait's width: in a
    // window 960 wide, a portrait 300 wide stops at x = 660.
    showPicture(m_rightCard, portraitOf(page.cardId));
    slide(m_rightCard, Point(win.width - m_rightCard->contentSize().width, y));
    slide(m_leftCard, Point(-m_leftCard->contentSize().width, y));
  } else {
    slide(m_rightCard, Point(win.width, y));
    showPicture(m_leftCard, portraitOf(page.cardId));
    slide(m_leftCard, Point(0, y));
  }
}

void TalkingLayer::slide(trestle::Sprite* portrait, Point to) {
  // A quick tap can arrive during the previous slide. Stopping that one first keeps two moves from
  // pulling the portrait to different places; the new one starts from wherever it stands.
  portrait->stopActionByTag(kSlideTag);
  trestle::Action* move = trestle::MoveTo::create(kSlideSeconds, to);
  move->setTag(kSlideTag);
  portrait->runAction(move);
}

void TalkingLayer::finish() {
  // The story dialogues are never written, whichever form made them.
  if (!m_notRecorded && !isStoryDialogue(m_doorId)) {
    // The newline keeps the next id on its own line, as isRecorded() needs. A failed write is only
    // logged, and the dialogue still ends.
    const std::string line = std::to_string(m_doorId) + "\n";
    if (!trestle::FileSystem::instance().appendText(recordPath(), line))
      trestle::log("TalkingLayer: door %d not recorded (%s cannot be written)", m_doorId, kRecordFile);
  }
  end();
}

void TalkingLayer::end() {
  if (m_bEnded) return;
  // Set before the callback, so a call that comes back here during it cannot run the callback
  // twice.
  m_bEnded = true;
  if (m_target && m_callback) {
    trestle::RefPtr<trestle::Ref> target = m_target;
    (target.get()->*m_callback)(m_stage);
  }
  // Comes last because it may drop the final reference to this layer; onEnter() and touchBegan()
  // hold their own reference until they return.
  removeFromParent(true);
}
