#include "social/publicListItemUI.h"

#include <cstdio>

#include "control/CardUI.h"
#include "control/RowParts.h"
#include "core/FriendRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/LabelHelpers.h"
#include "social/FriendRules.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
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
constexpr int kNameField = 28;

trestle::TextLabel* cornerLabel(const std::string& text, Point at) {
  trestle::TextLabel* label = CreateText(text, kFont, kFontSize);
  label->setAnchorPoint(Point(0, 0));
  label->setPosition(at);
  return label;
}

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

TempFriendData TempFriendData::of(const UserFriendInfoEx& f) {
  TempFriendData d;
  d.userId = f.nUserID.get();
  d.level = f.cbLevel;
  d.cardId = f.nCardID.get();
  d.cardLevel = f.cbCardLevel;
  d.upGrade = f.cbCardUpGrade;
  d.caption = f.cbCaption;
  d.rank = f.nRank.get();
  d.gift = f.cbTiredGift;
  d.online = f.cbOnline == 1;
  d.name = rowparts::fieldText(f.szName, kNameField);
  d.nameColor = f.nNameColor.get();
  return d;
}

TempFriendData TempFriendData::of(const FriendApplyInfo& r) {
  TempFriendData d;
  d.userId = r.nUserID.get();
  d.level = r.cbLevel;
  d.cardId = r.nCardID.get();
  d.cardLevel = r.cbCardLevel;
  d.upGrade = r.cbCardUpGrade;
  d.caption = r.cbCaption;
  d.rank = r.nRank.get();
  d.gift = 0;
  d.online = r.cbOnline == 1;
  d.name = rowparts::fieldText(r.szName, kNameField);
  d.nameColor = r.nNameColor.get();
  return d;
}

namespace friendrow {

void startStaminaPulse(trestle::Node* label) {
  if (!label) return;
  label->stopAllActions();
  label->runAction(trestle::Forever::create(trestle::Sequence::create(
      trestle::FadeTo::create(kPulseStep, kOpaque), trestle::FadeTo::create(kPulseStep, kPulseLow),
      trestle::FadeTo::create(kPulseStep, kOpaque))));
}

void markCollected(trestle::Node* row) {
  if (!row) return;
  trestle::TextLabel* label = staminaLabel(row);
  if (!label) label = addStaminaLabel(row, kCollectedText);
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
  row->setPosition(s.width / 2, s.height / 2);
  if (rows) rows->add(row);

  auto* card = new CardUI;
  card->createCardUI(data.cardId);
  card->setLittle();
  if (data.upGrade > 0) card->addUpGrade(data.upGrade);
  card->setAnchorPoint(Point(0, 0.5f));
  card->setPosition(0.005f * s.width, s.height / 2);
  row->addChild(card);
  card->release();

  trestle::TextLabel* name = cornerLabel(data.name, Point(0.3f * s.width, 0.7f * s.height));
  name->setColor(GlobalUserData::ColorTransformTo3B(data.nameColor));
  row->addChild(name);

  if (!data.online) {
    name->setString(friendrow::kOfflineText);
    name->setColor(friendrow::kOfflineTint);
    card->setColor(friendrow::kOfflineTint);
    row->setColor(friendrow::kOfflineTint);
    return row;
  }

  row->addChild(cornerLabel(friendrules::rowRankText(data.rank), Point(0.3f * s.width, 0.45f * s.height)));
  char text[96];
  std::snprintf(text, sizeof text, "%s%d", "等级:", data.level);
  row->addChild(cornerLabel(text, Point(0.6f * s.width, 0.7f * s.height)));
  const CaptionInfo caption = LMMemData::GetInstance()->findCaptionInfoMap(data.caption);
  std::snprintf(text, sizeof text, "%s:%s", "称号", caption.name.c_str());
  row->addChild(cornerLabel(text, Point(0.6f * s.width, 0.45f * s.height)));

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
