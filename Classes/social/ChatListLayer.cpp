/*
 * Builds the table of chat rows when the layer enters the scene and drops it when the layer
 * leaves. The table pulls its content through cellCount, cellSize and cellAt, which read
 * GlobalUserData's chatList afresh on each call, and fillCell turns one record into nodes. Entry
 * and getChatListDown both end in reloadAndPlace, which needs m_table set and m_saved taken before
 * the reload.
 */
#include "social/ChatListLayer.h"

#include <string>

#include "control/CardUI.h"
#include "control/TouchPriorities.h"
#include "core/ChatRecords.h"
#include "core/GbkFieldText.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "social/ChatRules.h"
#include "social/ChatStyle.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

const std::vector<ChatInfo_V1>& lines() {
  return GlobalUserData::getInstance()->chatList;
}

// Loads the row picture just to measure it; the sprite is never added to a node. A missing picture
// gives a default Size, so fillCell still has numbers to lay out with.
Size rowPicture() {
  Sprite* row = Sprite::create(ChatListLayer::kRowImage);
  return row ? row->contentSize() : Size();
}

}  // namespace

ChatListLayer* ChatListLayer::create() {
  auto* list = new ChatListLayer();
  list->init();
  // The pool takes over the reference from new, so the caller has to add the list to a parent or
  // retain it to keep it.
  list->autorelease();
  return list;
}

void ChatListLayer::onEnter() {
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(false);
  setTouchEnabled(true);
  Layer::onEnter();
  // Set at each entry, not just in the header, so a list shown a second time starts at y 0 again.
  m_firstShow = true;
  const Size own = contentSize();
  m_table = trestle::TablePane::create(this, Size(own.width, kTableHeightShare * own.height));
  if (!m_table) return;
  m_table->setDirection(trestle::ScrollDirection::Vertical);
  m_table->setFillOrder(trestle::FillOrder::TopDown);
  m_table->setDelegate(this);
  m_table->setTouchPriority(kModalTouchPriority);
  m_table->setPosition(0, kTableY);
  addChild(m_table);
  m_saved = m_table->contentOffset();
  reloadAndPlace();
}

void ChatListLayer::onExit() {
  Layer::onExit();  // leaves the touch dispatcher
  // The table is one of these children, so the pointer is cleared right after; getChatListDown
  // then returns early while the layer is off the scene.
  removeAllChildren(true);
  m_table = nullptr;
}

void ChatListLayer::getChatListDown() {
  if (!m_table || lines().empty()) return;
  // Has to come before the reload: listOffset works from the position the user was looking at.
  m_saved = m_table->contentOffset();
  reloadAndPlace();
}

void ChatListLayer::reloadAndPlace() {
  m_table->reloadData();
  if (std::optional<Point> offset = chat::listOffset(static_cast<int>(lines().size()), m_saved, m_firstShow))
    m_table->setContentOffset(*offset);
}

// ---------------------------------------------------------------------------
// [SECTION] The table's questions

Size ChatListLayer::cellSize(trestle::TablePane*, unsigned) {
  return Size(contentSize().width, chat::kRowHeight);
}

unsigned ChatListLayer::cellCount(trestle::TablePane*) {
  return static_cast<unsigned>(lines().size());
}

trestle::TableCell* ChatListLayer::cellAt(trestle::TablePane* table, unsigned index) {
  // A recycled cell still holds the nodes of its former row; they are removed first, or two rows
  // would be drawn over each other.
  trestle::TableCell* cell = table->dequeueCell();
  if (cell)
    cell->removeAllChildren(true);
  else
    cell = trestle::TableCell::create();
  // An index past the end of the list gives an empty cell, not a read out of range.
  if (index < lines().size()) fillCell(cell, lines()[index]);
  return cell;
}

void ChatListLayer::fillCell(trestle::TableCell* cell, const ChatInfo_V1& line) {
  const Size picture = rowPicture();
  trestle::Layer* box = trestle::Layer::create();
  box->setContentSize(Size(picture.width, 1.3f * picture.height));
  box->setPosition(contentSize().width / 2, 0.73f * picture.height);
  cell->addChild(box);

  const bool system = chat::isSystemLine(line);
  trestle::Node* face = nullptr;
  Sprite* badge = Sprite::create(kLevelBadge);
  std::string level = kSystemLevel;
  if (system) {
    face = Sprite::create(kSystemIcon);
    if (face && badge) badge->setPosition(face->contentSize().width / 2, -40);
  } else {
    auto* card = new CardUI();
    card->autorelease();
    card->createCardUI(line.nCardID.get());
    card->setLittle();
    if (line.cbFlag2 > 0) card->addUpGrade(line.cbFlag2);
    face = card;
    // Just the low byte counts as the level: a stored 306 (0x0132) shows as LV:50.
    level = "LV:" + std::to_string(line.nLevel.get() & 0xFF);
    if (badge) {
      badge->setScale(1.7f);
      badge->setPosition(card->contentSize().width / 2, -70);
    }
  }
  if (face) {
    face->setAnchorPoint(Point(0, 0.5f));
    face->setPosition(kIconX, 0);
    box->addChild(face);
    // The badge hangs on the face and the level text on the badge, so a missing face leaves out
    // all three and a missing badge picture leaves out the level.
    if (badge) {
      badge->setAnchorPoint(Point(0.5f, 0));
      face->addChild(badge);
      trestle::TextLabel* text = CreateText(level, chat::kFont, kFontSize);
      text->setColor(chat::kTextColour);
      text->setPosition(badge->contentSize().width / 2, badge->contentSize().height / 2);
      badge->addChild(text);
    }
  }

  trestle::TextLabel* name = CreateText(utf8OfGbkField(line.szName), chat::kFont, kFontSize);
  name->setColor(system ? trestle::Color3(255, 255, 255) : GlobalUserData::ColorTransformTo3B(line.nNameColor.get()));
  name->setAnchorPoint(Point(0, 0));
  name->setPosition(kTextX, kNameY);
  box->addChild(name);

  trestle::TextLabel* time = CreateText(std::string(wire::textOf(line.szTime)), chat::kFont, kFontSize);
  time->setColor(chat::kTextColour);
  time->setAnchorPoint(Point(0, 0));
  // Uses the name's measured width, so the name label must be built first: a name 120 wide puts
  // the time at -195 + 120 + 20 = -55.
  time->setPosition(kTextX + name->contentSize().width + kTimeGap, kNameY);
  box->addChild(time);

  if (Sprite* bubble = Sprite::create(kBubble)) {
    bubble->setAnchorPoint(Point(0, 0.5f));
    bubble->setPosition(kTextX, kBubbleY);
    box->addChild(bubble);
    // The message is a child of the bubble and is sized from it: a bubble 500 wide gives a text
    // box of 450 starting at 25, which leaves 25 on both sides. Without the bubble picture there
    // is no message either.
    const Size b = bubble->contentSize();
    trestle::TextLabel* message =
        trestle::TextLabel::create(utf8OfGbkField(line.szMessage), chat::kFont, kMessageFontSize,
                                   Size(0.9f * b.width, 0.8f * b.height), trestle::TextAlignH::Left);
    message->setAnchorPoint(Point(0, 0));
    message->setPosition(0.05f * b.width, 0);
    bubble->addChild(message);
  }
}
