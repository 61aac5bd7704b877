/*
 * Builds the rows of the chapter and stage lists as sprites with labels laid on a background
 * image. The public builders start from background(), place their labels through text() and
 * position them by fractions of the background's size, so another image moves the labels with it.
 * Chapter rows shift their text right by the width picture() reports. Stage rows first work out
 * whether the stage is spent and pass that flag to text() for greying. No state is kept between
 * calls; the purchase data for a campaign stage is read from the GlobalUserData singleton each
 * time.
 */
#include "battle/BtnUseCopy.h"

#include <cstdio>

#include "battle/CampaignRules.h"
#include "core/GameActivityInfo.h"
#include "core/GbkFieldText.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/WireField.h"
#include "trestle/base/Log.h"

using trestle::Color3;
using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

const Color3 kBlack(0, 0, 0);
const Color3 kWhite(255, 255, 255);
const Color3 kStateColour(255, 243, 107);
const Color3 kLevelReached(15, 255, 21);
const Color3 kLevelMissing(255, 13, 13);
const Color3 kStaminaColour(0, 255, 0);
const Color3 kOrangeColour(247, 153, 19);
const Color3 kBuysColour(255, 241, 0);
const Color3 kGreyTint(166, 166, 166);

constexpr float kNameSize = 30;
constexpr float kStateSize = 22;
constexpr float kCountSize = 20;
constexpr float kTextInset = 22;   // from the picture's right edge, or the cell's left
constexpr float kRightColumn = 121;  // stamina and count, from the cell's right edge
constexpr float kOrangeSize = 20;
constexpr float kOrangeRise = 10;

// Falls back to an empty sprite rather than null, so the builders can read its size and add
// children without a check. An empty name skips the load but is logged the same way.
Sprite* background(const std::string& image) {
  Sprite* cell = image.empty() ? nullptr : Sprite::create(image);
  if (!cell) {
    trestle::log("BtnUseCopy: no cell background %s", image.c_str());
    cell = Sprite::createEmpty();
  }
  return cell;
}

// The anchor is the label's lower left corner, so `at` is where the text starts and a longer
// string grows to the right. A caller that wants another alignment sets the anchor again on the
// returned label.
trestle::TextLabel* text(Sprite* cell, const std::string& value, float size, Color3 colour, Point at, bool grey) {
  trestle::TextLabel* label = CreateTexts(value, BtnUseCopy::kFont, size, kBlack, colour, grey);
  label->setAnchorPoint(Point(0, 0));
  label->setPosition(at);
  cell->addChild(label);
  return label;
}

// The picture at the cell's left; answers its width (0 without one).
float picture(Sprite* cell, const std::string& file) {
  Sprite* image = Sprite::create(file);
  if (!image) {
    trestle::log("BtnUseCopy: no picture %s", file.c_str());
    return 0;
  }
  const Size s = image->contentSize();
  // Placed at half its own width, the picture touches the cell's left edge: one 100 wide sits at x
  // 50, and the answer 100 makes the caller start its text at 122.
  image->setPosition(s.width / 2, cell->contentSize().height / 2);
  cell->addChild(image);
  return s.width;
}

// The level text after a state text.
void levelAfter(trestle::TextLabel* state, int levelRequired, bool reached) {
  trestle::TextLabel* level = CreateTexts(campaign::opensAtLevelText(levelRequired), BtnUseCopy::kFont, kStateSize,
                                          kBlack, reached ? kLevelReached : kLevelMissing, false);
  level->setAnchorPoint(Point(0, 0));
  // The level text is a child of the state text, so x counts from the state text's own left edge
  // and its width is where that text ends.
  level->setPosition(state->contentSize().width, 0);
  state->addChild(level);
}

const char* stateText(int state) {
  if (state == 1) return BtnUseCopy::kClearedText;
  if (state == 0) return BtnUseCopy::kNewText;
  return BtnUseCopy::kComingText;
}

std::string countText(const char* what, int n) {
  char value[64];
  std::snprintf(value, sizeof value, "%s:%d", what, n);
  return value;
}

}  // namespace

Sprite* BtnUseCopy::addBtnMenuSelf(const Cell& c) {
  Sprite* cell = background(c.background);
  const Size s = cell->contentSize();
  if (!c.isStage) {
    const float left = picture(cell, c.picture) + kTextInset;
    // The 11 here and the 15 below are half of kStateSize and kNameSize, which roughly centres the
    // two lines on the upper and lower quarter of the cell.
    trestle::TextLabel* state =
        text(cell, stateText(c.state), kStateSize, kStateColour, Point(left, 3 * s.height / 4 - 11), false);
    if (c.levelRequired != 0) levelAfter(state, c.levelRequired, c.playerLevel >= c.levelRequired);
    text(cell, c.name, kNameSize, kWhite, Point(left, s.height / 4 - 15), false);
    return cell;
  }

  // A campaign stage. The purchase record of bought tries names one scene.
  const BuySenceInfo& buy = GlobalUserData::getInstance()->buySenceInfo;
  // With no tries left and a record for scene 10203 holding 2 buys, the cell of 10203 stays bright
  // and counts 2 buys, while the cell of 10204 is spent and counts 0 tries.
  const bool buyable = buy.nSceneID.get() == c.id && buy.cbLeftBuyTime > 0;
  const bool spent = c.triesLeft == 0 && !buyable;
  text(cell, stateText(c.state), kStateSize, kStateColour, Point(kTextInset, 3 * s.height / 4 - 11), spent);
  text(cell, c.name, kNameSize, kWhite, Point(kTextInset, s.height / 4 - 15), spent);
  text(cell, c.staminaText, kNameSize, kStaminaColour, Point(s.width - kRightColumn, s.height / 2), spent);
  if (c.guaranteedOrange) {
    trestle::TextLabel* orange =
        text(cell, kOrangeText, kOrangeSize, kOrangeColour, Point(s.width / 2, s.height / 4 + kOrangeRise), false);
    // Replaces the corner anchor set by text(), so the line is centred on the middle of the cell
    // whatever its length.
    orange->setAnchorPoint(Point(0.5f, 0.5f));
  }
  if (c.showCount) {
    const Point at(s.width - kRightColumn, s.height / 4);
    if (c.triesLeft == 0 && buyable)
      text(cell, countText(kBuysLeftText, buy.cbLeftBuyTime), kCountSize, kBuysColour, at, spent);
    else
      text(cell, countText(kTriesLeftText, c.triesLeft), kCountSize, kWhite, at, spent);
  }
  if (spent) cell->setColor(kGreyTint);
  return cell;
}

Sprite* BtnUseCopy::addBtnMenuLevel(const TaskSceneInfo* stage, const UserTaskSceneInfo* state) {
  Sprite* cell = background(kActivityBackground);
  if (!stage || !state) return cell;
  const Size s = cell->contentSize();
  // Here the buys left come with the stage's own record, so no scene id has to be matched as for a
  // campaign stage.
  const bool spent = state->cbLeftTime == 0 && state->cbLeftBuyTime == 0;
  text(cell, kNewText, kStateSize, kStateColour, Point(kTextInset, 3 * s.height / 4 - 11), spent);
  text(cell, utf8OfGbkField(stage->szSceneNameGBK), kNameSize, kWhite, Point(kTextInset, s.height / 4 - 15), spent);
  char stamina[32];
  std::snprintf(stamina, sizeof stamina, "%s%d", "体力:", stage->cbTiredPointNeed);
  text(cell, stamina, kNameSize, kStaminaColour, Point(s.width - kRightColumn, s.height / 2), spent);
  const Point at(s.width - kRightColumn, s.height / 4);
  // Buys are counted only once the tries are used up: 0 tries and 3 buys shows 3 buys, 2 tries and
  // 3 buys shows 2 tries, and 0 of both shows 0 tries in grey.
  if (state->cbLeftBuyTime != 0 && state->cbLeftTime == 0)
    text(cell, countText(kBuysLeftText, state->cbLeftBuyTime), kCountSize, kBuysColour, at, spent);
  else
    text(cell, countText(kTriesLeftText, state->cbLeftTime), kCountSize, kWhite, at, spent);
  return cell;
}

Sprite* BtnUseCopy::addBtnMenuTaskSelf(const UserTaskCopyInfo* entry, const GameActivitySceneInfo* chapter,
                                       int playerLevel) {
  Sprite* cell = background(kActivityBackground);
  if (!entry || !chapter) return cell;
  const TaskCopyInfo& record = *chapter->taskCopyInfo();
  const Size s = cell->contentSize();
  char map[48];
  std::snprintf(map, sizeof map, kMapFormat, record.nMapID.get());
  const float left = picture(cell, map) + kTextInset;
  // The chapter's texts are stored as UTF-8.
  text(cell, std::string(wire::textOf(record.szNameGBK)), kNameSize, kWhite, Point(left, s.height / 4 - 15), false);
  const int startSecond = entry->nStartSecond.get();
  trestle::log("userCopyInfo->nStartSecond=%d", startSecond);
  const std::string opening = campaign::openingText(startSecond);
  trestle::log("startUp=%s", opening.c_str());
  trestle::TextLabel* state =
      text(cell, opening, kStateSize, kStateColour, Point(left, 3 * s.height / 4 - 11), false);
  levelAfter(state, record.cbNeedLevel, record.cbNeedLevel <= playerLevel);
  // Only a chapter that is not open is tinted; one with a countdown keeps its colours.
  if (startSecond == -1) cell->setColor(kGreyTint);
  return cell;
}
