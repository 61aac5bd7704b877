#pragma once
// The world chat popup's rules, apart from its nodes: the price label, how
// far typed text may grow and how the clipped field slides, the checks of a
// send, the bytes that go out, the list's scroll offset and which stored
// lines are the system's.
#include <optional>
#include <string>

#include "trestle/base/Geometry.h"

struct CapacityInfo;
struct ChatInfo_V1;

namespace chat {

// The buy-limit record's entry holding the gold price of one message beyond
// the free ones.
constexpr int kPriceIndex = 15;
// The widest the typed text may grow, in points of the field's font.
constexpr float kMaxTextWidth = 750;
// One line of the list.
constexpr float kRowHeight = 208;
// Below this many lines the list keeps its offset.
constexpr int kScrollFromLines = 5;
// The send buffer holds 64 bytes with a closing 0.
constexpr size_t kSendBytes = 63;

// The price label for `freeLeft` free messages: "(免费%d次)" while any is
// left, else "(花费%d元宝)" with the price from `prices`; without the record
// the label keeps `current`.
std::string priceText(int freeLeft, const CapacityInfo* prices, const std::string& current);

// An insertion of `insertedWidth` onto text `currentWidth` wide: refused
// whole when the sum passes kMaxTextWidth.
bool insertionFits(float currentWidth, float insertedWidth);
// The field's x after an accepted insertion: moved left by the inserted
// width once the text is wider than the clip.
float xAfterInsert(float x, float currentWidth, float insertedWidth, float clipWidth);
// The field's x after a deletion: moved right by the deleted width while
// the rest is still wider than the clip, else back at `startX`.
float xAfterDelete(float x, float startX, float currentWidth, float deletedWidth, float clipWidth);

enum class SendCheck {
  Empty,      // toast: nothing typed
  NoPrice,    // no free message and no price record yet: ask for it, send nothing
  NeedsGold,  // no free message and too little gold: the recharge prompt
  Send,
};
SendCheck checkSend(const std::string& text, int freeLeft, const CapacityInfo* prices, long long gold);

// The message as it goes out: the typed UTF-8 in GBK, at most kSendBytes,
// cut on a character boundary; none when a character of it cannot travel
// as GBK (the send is refused, never cut short at that character).
std::optional<std::string> sendBytes(const std::string& utf8);

// The list's content offset after a reload with `lines` lines, from the
// offset saved before it; none (the offset stays) below kScrollFromLines.
// `firstShow` puts the list at its top once and is cleared.
std::optional<trestle::Point> listOffset(int lines, trestle::Point saved, bool& firstShow);

// A line the server or a broadcast made: no captain card, a level below
// 256 and both flag bytes 0.
bool isSystemLine(const ChatInfo_V1& line);

}  // namespace chat
