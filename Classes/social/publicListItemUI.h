#pragma once
// The row of the friend list and of the friend requests: on "ui/listBG.png"
// (tag 50) the captain card (small, with its upgrade mark) at the left,
// the name in its colour, and for a player online the rank, level and
// title, plus on the friend list the stamina label (tag 100): "已领取" in
// red once collected, "获取体力" pulsing green while a gift waits. A
// player offline shows "离线" in place of the name, greyed with the card
// and the row, and nothing else. Also the pieces both lists share: the
// card test of a row tap and the friend-cap label.
#include <cstdint>
#include <string>

#include "trestle/base/Geometry.h"

struct FriendApplyInfo;
struct UserFriendInfoEx;
namespace trestle {
class Node;
class RefArray;
class Sprite;
class TableCell;
class TextLabel;
}  // namespace trestle

// The view record a row is built from, filled per row from a friend or a
// request.
struct TempFriendData {
  int32_t userId = 0;
  int level = 0;
  int32_t cardId = 0;
  int cardLevel = 0;  // not shown in the row
  int upGrade = 0;
  int caption = 0;
  int32_t rank = 0;
  uint8_t gift = 0;
  bool online = false;
  std::string name;  // UTF-8
  int32_t nameColor = 0;

  static TempFriendData of(const UserFriendInfoEx& f);
  // A request carries no gift: 0.
  static TempFriendData of(const FriendApplyInfo& r);
};

namespace friendrow {
constexpr int kRowTag = 50;
constexpr int kStaminaTag = 100;
constexpr const char* kRowImage = "ui/listBG.png";
constexpr const char* kOfflineText = "离线";
constexpr const char* kCollectedText = "已领取";
constexpr const char* kWaitingText = "获取体力";
const trestle::Color3 kOfflineTint(100, 100, 100);
const trestle::Color3 kCollectedColor(255, 0, 0);
const trestle::Color3 kWaitingColor(0, 255, 0);
// Touches left of this x (in the row) fall on the card.
constexpr float kCardEdge = 136;

// The waiting label's pulse: to 255 in 1 s, to 50 in 1 s, to 255 in 1 s,
// forever; earlier actions are stopped first.
void startStaminaPulse(trestle::Node* label);
// Whether a tap at `viewPoint` (the paged table's coordinates) on the row
// in `cell` falls on its card: left of kCardEdge from the row's left edge
// (the row stands centred in its cell).
bool tapOnCard(const trestle::TableCell* cell, trestle::Point viewPoint);

// The friend cap of panels 40 and 41: "ui/nameBG.png" with its lower left
// corner at `at` on `background`, holding the label centred; null without
// the picture. refreshCap writes "friends/cap" into it.
trestle::TextLabel* addCapLabel(trestle::Node* background, trestle::Point at);
void refreshCap(trestle::TextLabel* label);
constexpr const char* kCapBackground = "ui/nameBG.png";

// The row's stamina label as after a collect: stopped, red, opaque, "已领取"
// (added when the row has none).
void markCollected(trestle::Node* row);
}  // namespace friendrow

// Builds one row, appends it to `rows` (when given) and returns it.
trestle::Sprite* publicListItemUI(bool showStamina, const TempFriendData& data, trestle::RefArray* rows);
