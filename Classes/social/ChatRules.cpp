/*
 * Decides from plain values and records, without nodes or state of its own; the one thing it
 * changes for a caller is listOffset's firstShow flag. priceText and checkSend read the same price
 * entry, so the label and the check agree on the cost.
 */
#include "social/ChatRules.h"

#include <cstdio>
#include <cstring>

#include "core/CapacityInfo.h"
#include "core/ChatRecords.h"
#include "core/TextCut.h"
#include "net/protocol/TypedText.h"

namespace chat {

std::string priceText(int freeLeft, const CapacityInfo* prices, const std::string& current) {
  char text[64];
  if (freeLeft >= 1) {
    std::snprintf(text, sizeof text, "(免费%d次)", freeLeft);
    return text;
  }
  if (!prices) return current;
  std::snprintf(text, sizeof text, "(花费%d元宝)", prices->nValue[kPriceIndex].get());
  return text;
}

bool insertionFits(float currentWidth, float insertedWidth) {
  return currentWidth + insertedWidth <= kMaxTextWidth;
}

float xAfterInsert(float x, float currentWidth, float insertedWidth, float clipWidth) {
  return currentWidth + insertedWidth > clipWidth ? x - insertedWidth : x;
}

float xAfterDelete(float x, float startX, float currentWidth, float deletedWidth, float clipWidth) {
  return currentWidth - deletedWidth > clipWidth ? x + deletedWidth : startX;
}

SendCheck checkSend(const std::string& text, int freeLeft, const CapacityInfo* prices, long long gold) {
  if (text.empty()) return SendCheck::Empty;
  if (freeLeft > 0) return SendCheck::Send;
  if (!prices) return SendCheck::NoPrice;
  // Gold equal to the price is enough: at a price of 10, 10 sends and 9 does not.
  return gold < prices->nValue[kPriceIndex].get() ? SendCheck::NeedsGold : SendCheck::Send;
}

std::optional<std::string> sendBytes(const std::string& utf8) {
  std::string gbk;
  if (!typedtext::toGbk(utf8, gbk)) return std::nullopt;
  // Cut after the conversion because the limit counts GBK bytes: 40 Chinese characters make 80
  // bytes, of which 31 characters (62 bytes) go out, since byte 63 would be half a character.
  gbk.resize(gbkPrefixLength(gbk.data(), gbk.size(), kSendBytes));
  return gbk;
}

std::optional<trestle::Point> listOffset(int lines, trestle::Point saved, bool& firstShow) {
  // Returns before firstShow is touched, so a list that opens with 3 lines is still put at y 0
  // once it has 5.
  if (lines < kScrollFromLines) return std::nullopt;
  // A saved y of -416 becomes -624, one row of 208 further.
  trestle::Point offset = saved.y == 0 ? saved : trestle::Point(saved.x, saved.y - kRowHeight);
  if (firstShow) {
    offset = trestle::Point(offset.x, 0);
    firstShow = false;
  }
  return offset;
}

bool isSystemLine(const ChatInfo_V1& line) {
  return line.nCardID.get() == 0 && line.nLevel.get() < 256 && line.cbFlag1 == 0 && line.cbFlag2 == 0;
}

}  // namespace chat
