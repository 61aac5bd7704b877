/*
 * Builds the row that shows one player and changes parts of it later. Friends and requests are
 * first brought into the common TempFriendData form, which publicListItemUI then draws. The
 * friendrow helpers find the row and its stamina label again by their tags, so those tags must
 * stay unique among the children of their parent.
 */
#include "social/publicListItemUI.h"

#include <cstdio>

#include "control/CardUI.h"
#include "control/RowParts.h"
#include "core/FriendRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/LabelHelpers.h"
#include "core/UserFriendData.h"
#include "core/UserInfoRecords.h"
#include "core/WireField.h"
#include "social/FriendRules.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Point;
using trestle::Size;

namespace {

constexpr const char* kFont = "Arial";
constexpr float kFontSize = 25;
constexpr float kStaminaFontSize = 30;
constexpr uint8_t kPulseLow = 50;
constexpr uint8_t kOpaque = 255;
constexpr float kPulseStep = 1;

// Anchored at the lower left corner, so that texts of different lengths start on the same vertical
// line.
trestle::TextLabel* cornerLabel(const std::string& text, Point at) {
  trestle::TextLabel* label = CreateText(text, kFont, kFontSize);
  label->setAnchorPoint(Point(0, 0));
  label->setPosition(at);
  return label;
}

// Null when the row has no stamina label yet, or when the child with that tag is not a text label.
trestle::TextLabel* staminaLabel(trestle::Node* row) {
  return dynamic_cast<trestle::TextLabel*>(row->getChildByTag(friendrow::kStaminaTag));
}

trestle::TextLabel* addStaminaLabel(trestle::Node* row, const char* text) {
  const Size s = row->contentSize();
  trestle::TextLabel* label = CreateText(text, kFont, kStaminaFontSize);
  label->setPosition(0.55f * s.width, 0.3f * s.height);
  row->addChild(label, 0, friendrow::kStaminaTag);
  return label;
}

}  // namespace

namespace {

// Friends and requests name their shared fields alike.
template <class Record>
TempFriendData viewOf(const Record& r, uint8_t gift) {
  TempFriendData d;
  d.userId = r.nUserID.get();
  d.level = r.cbLevel;
  d.cardId = r.nCardID.get();
  d.cardLevel = r.cbCardLevel;
  d.upGrade = r.cbCardUpGrade;
  d.caption = r.cbCaption;
  d.rank = r.nRank.get();
  // Passed in by the caller, since it is not among the fields both record types share; requests
  // pass 0.
  d.gift = gift;
  // Just the value 1 counts as online; any other value is shown as offline.
  d.online = r.cbOnline == 1;
  d.name = std::string(wire::textOf(r.szName));
  d.nameColor = r.nNameColor.get();
  return d;
}

}  // namespace

TempFriendData TempFriendData::of(const UserFriendInfoEx& f) {
  return viewOf(f, f.cbTiredGift);
}

TempFriendData TempFriendData::of(const FriendApplyInfo& r) {
  return viewOf(r, 0);
}

namespace friendrow {

void startStaminaPulse(trestle::Node* label) {
  if (!label) return;
  // Stops a pulse that is already running, so that two do not work against each other on the same
  // opacity.
  label->stopAllActions();
  // One round lasts three steps: up to 255, down to 50, up to 255. From the second round on, the
  // first step starts at 255 already, so the label stays fully visible for one second before it
  // fades again.
  label->runAction(trestle::Forever::create(trestle::Sequence::create(
      trestle::FadeTo::create(kPulseStep, kOpaque), trestle::FadeTo::create(kPulseStep, kPulseLow),
      trestle::FadeTo::create(kPulseStep, kOpaque))));
}

bool tapOnCard(const trestle::TableCell* cell, Point viewPoint) {
  float rowLeft = 0;
  if (const trestle::Node* row = cell ? cell->getChildByTag(kRowTag) : nullptr)
    rowLeft = row->position().x - row->contentSize().width / 2;
  return viewPoint.x - rowLeft < kCardEdge;
}

// Returns the empty label, or null when there is no background or the image cannot be loaded.
// refreshCap accepts null, so callers can pass the result on unchecked.
trestle::TextLabel* addCapLabel(trestle::Node* background, Point at) {
  trestle::Sprite* capBg = background ? trestle::Sprite::create(kCapBackground) : nullptr;
  if (!capBg) return nullptr;
  capBg->setAnchorPoint(Point(0, 0));
  capBg->setPosition(at);
  trestle::TextLabel* label = CreateText("", kFont, kFontSize);
  label->setPosition(capBg->contentSize().width / 2, capBg->contentSize().height / 2);
  capBg->addChild(label);
  background->addChild(capBg);
  return label;
}

void refreshCap(trestle::TextLabel* label) {
  if (!label) return;
  const GlobalUserData* g = GlobalUserData::getInstance();
  char text[48];
  // 12 friends with a limit of 50 read "12/50"; data that is not there yet counts as 0.
  std::snprintf(text, sizeof text, "%d/%d", g->userFriendData ? g->userFriendData->count() : 0,
                g->userData ? g->userData->nMaxFriend.get() : 0);
  label->setString(text);
}

void markCollected(trestle::Node* row) {
  if (!row) return;
  trestle::TextLabel* label = staminaLabel(row);
  if (!label) label = addStaminaLabel(row, kCollectedText);
  // The pulse must stop before the opacity is set, or it would go on changing it. It may have
  // stopped anywhere down to 50, so full opacity is restored below.
  label->stopAllActions();
  label->setColor(kCollectedColor);
  label->setOpacity(kOpaque);
  label->setString(kCollectedText);
}

}  // namespace friendrow

trestle::Sprite* publicListItemUI(bool showStamina, const TempFriendData& data, trestle::RefArray* rows) {
  trestle::Sprite* row = trestle::Sprite::create(friendrow::kRowImage);
  if (!row) {
    // Keeps the row's place, so the rows below still map to their players.
    trestle::log("publicListItemUI: no row image %s", friendrow::kRowImage);
    row = trestle::Sprite::createEmpty();
  }
  row->setTag(friendrow::kRowTag);
  const Size s = row->contentSize();
  // Puts the row's lower left corner at the origin of its cell; tapOnCard works the left edge out
  // from this same centre position.
  row->setPosition(s.width / 2, s.height / 2);
  if (rows) rows->add(row);

  auto* card = new CardUI;
  card->createCardUI(data.cardId);
  card->setLittle();
  if (data.upGrade > 0) card->addUpGrade(data.upGrade);
  card->setAnchorPoint(Point(0, 0.5f));
  card->setPosition(0.005f * s.width, s.height / 2);
  row->addChild(card);
  // The row holds the card from addChild on, which is why the card can still be tinted below.
  card->release();

  trestle::TextLabel* name = cornerLabel(data.name, Point(0.3f * s.width, 0.7f * s.height));
  name->setColor(GlobalUserData::ColorTransformTo3B(data.nameColor));
  row->addChild(name);

  if (!data.online) {
    name->setString(friendrow::kOfflineText);
    name->setColor(friendrow::kOfflineTint);
    card->setColor(friendrow::kOfflineTint);
    row->setColor(friendrow::kOfflineTint);
    // An offline row ends here, without rank, level, title or stamina label. markCollected
    // therefore adds the label itself when a row has none.
    return row;
  }

  row->addChild(cornerLabel(friendrules::rowRankText(data.rank), Point(0.3f * s.width, 0.45f * s.height)));
  char text[96];
  std::snprintf(text, sizeof text, "%s%d", "等级:", data.level);
  row->addChild(cornerLabel(text, Point(0.6f * s.width, 0.7f * s.height)));
  const CaptionInfo caption = LMMemData::GetInstance()->findCaptionInfoMap(data.caption);
  // snprintf cuts a title that is too long for the buffer instead of writing past it.
  std::snprintf(text, sizeof text, "%s:%s", "称号", caption.name.c_str());
  row->addChild(cornerLabel(text, Point(0.6f * s.width, 0.45f * s.height)));

  // A collected gift gets a steady label and a waiting one a pulsing label; any other state shows
  // none.
  if (showStamina && !staminaLabel(row)) {
    if (data.gift == friendrules::kGiftCollected) {
      addStaminaLabel(row, friendrow::kCollectedText)->setColor(friendrow::kCollectedColor);
    } else if (friendrules::giftWaiting(data.gift)) {
      trestle::TextLabel* label = addStaminaLabel(row, friendrow::kWaitingText);
      label->setColor(friendrow::kWaitingColor);
      friendrow::startStaminaPulse(label);
    }
  }
  return row;
}
