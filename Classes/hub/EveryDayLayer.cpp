/*
 * Keeps the sign-in data in the popup and builds the calendar from it on entering the scene. The
 * table asks createCellForTable for rows, which calls makeDay for each icon; makeDay compares the
 * day number with the signed days to choose tint, check mark, frame and text. Taps on the icons
 * and the close button all arrive in action, told apart by tag. The two labels and the single
 * frame are shared: building rows and tapping days both write to them.
 */
#include "hub/EveryDayLayer.h"

#include <cstdio>
#include <string>
#include <utility>

#include "control/CCButton.h"
#include "control/PageTableView.h"
#include "control/TouchPriorities.h"
#include "core/LabelHelpers.h"
#include "core/GbkFieldText.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/FrameAnimation.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"

using trestle::Color3;
using trestle::Node;
using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

const Color3 kYellow(255, 255, 0);
const Color3 kGreen(0, 255, 0);
const Color3 kHeaderColour(202, 159, 135);
const Color3 kSignedTint(100, 100, 100);

// The sparkle sits on the twelfth day of a page: row 2, column 3.
constexpr int kSparkleRow = 2;
constexpr int kSparkleColumn = 3;

std::string numberText(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

}  // namespace

EveryDayLayer* EveryDayLayer::create() {
  auto* layer = new EveryDayLayer;
  if (!layer->init()) {
    // Not yet autoreleased, so the reference from new is given up by hand.
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool EveryDayLayer::showOnRunningScene(const UserSignInInfo& header, std::vector<SignInInfo> days) {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (days.empty() || !scene) return false;
  EveryDayLayer* popup = create();
  if (!popup) return false;
  // Data go in before addChild, because joining the running scene triggers onEnter, which builds
  // the rows from them.
  popup->getNetDown(header, std::move(days));
  scene->addChild(popup);
  return true;
}

bool EveryDayLayer::init() {
  if (!Layer::init()) return false;
  setTouchPriority(kModalTouchPriority);
  // Together with touchBegan, which claims every touch, swallowing keeps touches from targets
  // behind the popup.
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void EveryDayLayer::getNetDown(const UserSignInInfo& header, std::vector<SignInInfo> days) {
  m_header = header;
  m_days = std::move(days);
  // Before the popup has entered there is no table, and the copies simply wait for onEnter.
  if (!m_table) return;
  m_table->setTableViewScrollPage(kDaysPerPage, dayCount(), 0);
  m_table->setFresh(true);
}

// --- entering ---------------------------------------------------------------

void EveryDayLayer::onEnter() {
  Layer::onEnter();  // registers at -128 before the buttons below register
  Size win = trestle::Director::instance().winSize();
  m_bg = Sprite::create(kBackground);
  // The popup then stays empty, and touchBegan closes it at the first touch.
  if (!m_bg) {
    trestle::log("EveryDayLayer: no background %s", kBackground);
    return;
  }
  m_bg->setPosition(win.width / 2, win.height / 2);
  addChild(m_bg);
  Size bg = m_bg->contentSize();

  if (CCButton* close = CCButton::CCButtonInit(kCloseImage)) {
    Size b = close->contentSize();
    close->setTag(kCloseTag);
    close->setPosition(bg.width - b.width / 2, bg.height - b.height / 2);
    close->setActionListener(this);
    m_bg->addChild(close);
  } else {
    trestle::log("EveryDayLayer: no close button %s", kCloseImage);
  }

  // Both labels are made ahead of the table, since building the rows fills them; a label still
  // null at that moment would be skipped and stay blank.
  m_dayLabel = CreateText("", "Arial", 30);
  m_dayLabel->setColor(kYellow);
  m_dayLabel->setAnchorPoint(Point(0.5f, 0));
  m_dayLabel->setPosition(0.5f * bg.width, 0.25f * bg.height);
  m_bg->addChild(m_dayLabel);

  m_headerLabel = trestle::TextLabel::create("", "Arial", 30, Size(0.83f * bg.width, 0.2f * bg.height),
                                             trestle::TextAlignH::Center);
  m_headerLabel->setColor(kHeaderColour);
  m_headerLabel->setAnchorPoint(Point(0, 0));
  m_headerLabel->setPosition(0.1f * bg.width, 0.01f * bg.height);
  m_bg->addChild(m_headerLabel);

  auto* table = new PageTableView(trestle::ScrollDirection::Vertical, Size(0.74f * bg.width, 0.46f * bg.height));
  table->setTableViewDelegate(this);
  table->setDisPageCode(false);
  table->setPosition(90, 270);
  m_bg->addChild(table, 0, kTableTag);
  table->release();
  m_table = table;
  // The table exists once it entered: only then can it take the popup's
  // priority, so its rows are asked for again under it.
  m_table->setTouPriority(kModalTouchPriority);
  m_table->setFresh(true);
}

void EveryDayLayer::onExit() {
  Layer::onExit();  // drops the touch registration
}

// --- rows ---------------------------------------------------------------------

void EveryDayLayer::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows || page < 1) return;
  const int count = dayCount();
  // A full page has 40 days, the last one the remainder. With 45 days, page 2 holds 45 % 40 = 5,
  // and rounding up gives (5 + 3) / 4 = 2 rows.
  const int onPage = count >= page * kDaysPerPage ? kDaysPerPage : count % kDaysPerPage;
  const int rowCount = (onPage + kDaysPerRow - 1) / kDaysPerRow;
  const float width = trestle::Director::instance().winSize().width;
  for (int i = 0; i < rowCount; ++i) {
    Sprite* row = Sprite::createEmpty();
    row->setContentSize(Size(width, kRowHeight));
    for (int j = 0; j < kDaysPerRow; ++j) {
      // Position in the whole list: page 2, row 1, column 2 is (10 + 1) * 4 + 2 = 46. The check
      // below ends a short last row.
      const int index = ((page - 1) * kRowsPerPage + i) * kDaysPerRow + j;
      if (index >= count) break;
      if (Node* day = makeDay(m_days[static_cast<size_t>(index)], i, j)) row->addChild(day);
    }
    rows->add(row);
  }
  if (m_headerLabel) m_headerLabel->setString(utf8OfGbkField(m_header.szDescribe));
}

Node* EveryDayLayer::makeDay(const SignInInfo& day, int row, int column) {
  char icon[64];
  std::snprintf(icon, sizeof icon, kDayIconFormat, day.nIconID.get());
  CCButton* button = CCButton::CCButtonInit(icon);
  if (!button) {
    trestle::log("EveryDayLayer: no day icon %s", icon);
    return nullptr;
  }
  const int dayNumber = day.nDay.get();
  const int signedDays = m_header.nSignedDays.get();
  Size b = button->contentSize();
  // The tag is how action finds the day again.
  button->setTag(dayNumber);
  button->setActionListener(this);
  // Columns are one icon width plus 22 apart: icons 90 wide stand at x 98, 210, 322 and 434.
  button->setPosition((column + 1) * b.width + 22 * column + 8, kRowHeight / 2);

  // With 5 days signed, days 1 to 5 are checked and tinted, and only day 5 also meets the equality
  // test further down.
  if (signedDays >= dayNumber) {
    if (Sprite* check = Sprite::create(kCheckImage)) {
      Size m = check->contentSize();
      check->setAnchorPoint(Point(0, 0));
      check->setPosition(b.width - m.width, b.height - m.height);
      button->addChild(check);
    }
    button->setColor(kSignedTint);
  }

  trestle::TextLabel* number = CreateText(numberText(dayNumber), "Arial", 25);
  number->setColor(kYellow);
  number->setAnchorPoint(Point(0, 0));
  number->setPosition(0.1f * b.width, 0.65f * b.height);
  button->addChild(number);

  if (signedDays == dayNumber) {
    button->runAction(
        trestle::Sequence::create(trestle::ScaleTo::create(0.5f, 1.2f), trestle::ScaleTo::create(0.5f, 1.0f)));
    if (m_dayLabel) m_dayLabel->setString(utf8OfGbkField(day.szText));
    // Since this runs whenever the rows are built, a refresh moves frame and text back to today
    // from a day tapped earlier.
    addClickBox(button);
  }

  trestle::TextLabel* amount = CreateText(numberText(day.nAmount.get()), "Arial", 25);
  amount->setColor(kGreen);
  amount->setAnchorPoint(Point(1, 0));
  amount->setPosition(0.89f * b.width, 0.07f * b.height);
  button->addChild(amount);

  if (row == kSparkleRow && column == kSparkleColumn) {
    std::vector<std::string> frames = trestle::FrameAnimation::numberedNames(kSparkleFormat, 1, 7);
    Sprite* sparkle = Sprite::create(frames.front());
    trestle::FrameAnimation* play = trestle::FrameAnimation::createWithFiles(frames, 0.1f, 1, true);
    if (sparkle && play) {
      sparkle->setPosition(b.width / 2, b.height / 2);
      button->addChild(sparkle);
      sparkle->runAction(trestle::Forever::create(play));
    }
  }
  return button;
}

// --- buttons, frame and touches ------------------------------------------------

void EveryDayLayer::addClickBox(Node* button) {
  // The old button may already be gone with its row. The held reference keeps the frame itself
  // valid, so asking for its parent is allowed even then.
  if (m_frame && m_frame->parent()) m_frame->removeFromParent(true);
  m_frame = nullptr;
  if (!button) return;
  Sprite* box = Sprite::create(kFrameImage);
  if (!box) {
    trestle::log("EveryDayLayer: no frame %s", kFrameImage);
    return;
  }
  Size f = box->contentSize();
  Size b = button->contentSize();
  // Guards the divisions. A frame 31 by 31 gets scales 3.02 and 3.1, about 94 by 96 on the button.
  if (f.width > 0 && f.height > 0) {
    box->setScaleX(93 / f.width + 0.02f);
    box->setScaleY(93 / f.height + 0.1f);
  }
  box->setPosition(b.width / 2, b.height / 2);
  button->addChild(box);
  m_frame = box;
}

void EveryDayLayer::action(Node* button) {
  if (!button) return;
  // Day buttons carry their day number as tag and share this handler, so 0 is reserved for
  // closing. Removal may free the popup, hence the return before any member is used.
  if (button->tag() == kCloseTag) {
    removeFromParent(true);
    return;
  }
  // The first entry with this number supplies the text; without a match the old text stays, though
  // the frame still moves.
  for (const SignInInfo& day : m_days) {
    if (day.nDay.get() != button->tag()) continue;
    if (m_dayLabel) m_dayLabel->setString(utf8OfGbkField(day.szText));
    break;
  }
  addClickBox(button);
}

bool EveryDayLayer::touchBegan(trestle::Touch* touch) {
  // The background is a child of the popup, so the touch is converted to the popup's own space
  // before the test. Nothing after the removal may use a member, as the popup may be gone.
  if (!m_bg || !m_bg->boundingBox().containsPoint(convertTouchToNodeSpace(touch))) removeFromParent(true);
  return true;
}
