// The chat popup's rules: the price label, the width limit and the field's
// slide, the send checks, the bytes that go out, the list offset and the
// system-line test.
#include "social/ChatRules.h"

#include <gtest/gtest.h>

#include <string>

#include "core/CapacityInfo.h"
#include "core/ChatRecords.h"
#include "trestle/testing/CaseName.h"

namespace {

using trestle::Point;

// Sets just the entry at chat::kPriceIndex; the other entries of nValue stay as a fresh
// CapacityInfo holds them, so a rule reading another index would miss the price.
CapacityInfo pricedAt(int gold) {
  CapacityInfo prices;
  prices.nValue[chat::kPriceIndex] = gold;
  return prices;
}

// Remaining free sends win over the price, which is why a null record is acceptable while the
// count is above zero. Zero and negative counts both mean that none are left.
TEST(ChatRules, PriceLabel) {
  const CapacityInfo prices = pricedAt(5);
  EXPECT_EQ(chat::priceText(3, &prices, "old"), "(免费3次)");
  EXPECT_EQ(chat::priceText(1, nullptr, "old"), "(免费1次)");
  EXPECT_EQ(chat::priceText(0, &prices, "old"), "(花费5元宝)");
  EXPECT_EQ(chat::priceText(-2, &prices, "old"), "(花费5元宝)");
  EXPECT_EQ(chat::priceText(0, nullptr, "old"), "old") << "unchanged without the price record";
}

TEST(ChatRules, WidthLimitAndSlide) {
  // The limit applies to the sum and includes its end: 700 + 50 = 750 fits, 750.5 does not.
  EXPECT_TRUE(chat::insertionFits(700, 50));
  EXPECT_FALSE(chat::insertionFits(700, 50.5f));
  EXPECT_FALSE(chat::insertionFits(0, 751)) << "refused whole even when a part would fit";
  // Clip 560 wide.
  EXPECT_EQ(chat::xAfterInsert(500, 500, 50, 560), 500);
  // 530 + 50 = 580 passes the clip of 560, so the field slides left by the whole inserted 50, not
  // just the 20 that overflow.
  EXPECT_EQ(chat::xAfterInsert(500, 530, 50, 560), 450);
  // Deleting slides the field right by the removed width: 450 + 25 = 475. The next call goes on
  // from there, with x 475 and the text now 600 - 25 = 575 wide, and reaches the start at 500.
  EXPECT_EQ(chat::xAfterDelete(450, 500, 600, 25, 560), 475);
  EXPECT_EQ(chat::xAfterDelete(475, 500, 575, 25, 560), 500) << "back at the start";
}

struct SendCase {
  // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  std::string text;
  int freeLeft;
  bool hasPrices;
  long long gold;
  chat::SendCheck expected;
};

class ChatSendCheck : public ::testing::TestWithParam<SendCase> {};

TEST_P(ChatSendCheck, Decides) {
  const SendCase& c = GetParam();
  // The price is 10 in each case, so the gold values 10 and 9 sit on either side of the boundary;
  // having exactly the price is enough.
  const CapacityInfo prices = pricedAt(10);
  EXPECT_EQ(chat::checkSend(c.text, c.freeLeft, c.hasPrices ? &prices : nullptr, c.gold), c.expected);
}

// Empty text is reported even with free sends and gold at hand. A missing price record gives
// NoPrice despite 1000 gold, but does not matter while a free send is left.
INSTANTIATE_TEST_SUITE_P(
    Chat, ChatSendCheck,
    ::testing::Values(SendCase{"empty", "", 5, true, 100, chat::SendCheck::Empty},
                      SendCase{"free", "hi", 1, false, 0, chat::SendCheck::Send},
                      SendCase{"paid_enough_gold", "hi", 0, true, 10, chat::SendCheck::Send},
                      SendCase{"paid_short_of_gold", "hi", 0, true, 9, chat::SendCheck::NeedsGold},
                      SendCase{"negative_free_short", "hi", -1, true, 0, chat::SendCheck::NeedsGold},
                      SendCase{"no_price_record", "hi", 0, false, 1000, chat::SendCheck::NoPrice}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChatRules, SendBytesAreGbkCutOnACharacterBoundary) {
  EXPECT_EQ(chat::sendBytes("abc"), "abc");
  EXPECT_EQ(chat::sendBytes("你好"), "\xC4\xE3\xBA\xC3");
  // 62 ASCII bytes and a two-byte character: 64 bytes, the character goes whole.
  const std::string sixtyTwo(62, 'a');
  EXPECT_EQ(chat::sendBytes(sixtyTwo + "你"), sixtyTwo);
  // 61 + 2 = 63 bytes still go out whole, one byte below the case above that loses its last
  // character.
  EXPECT_EQ(chat::sendBytes(std::string(61, 'a') + "你"), std::string(61, 'a') + "\xC4\xE3");
  EXPECT_EQ(chat::sendBytes(std::string(80, 'x'))->size(), chat::kSendBytes);
  // This emoji has no GBK code. The literal is split because a hex escape takes in each hex digit
  // that follows, so "abc" would otherwise become part of the last escape.
  EXPECT_EQ(chat::sendBytes("\xF0\x9F\x98\x80"
                            "abc"),
            std::nullopt)
      << "refused, not emptied";
  EXPECT_EQ(chat::sendBytes("abc"
                            "\xF0\x9F\x98\x80"),
            std::nullopt)
      << "refused, not cut short";
}

TEST(ChatRules, ListOffset) {
  bool first = false;
  EXPECT_FALSE(chat::listOffset(4, Point(0, -500), first).has_value()) << "below five lines nothing changes";
  EXPECT_EQ(chat::listOffset(5, Point(0, 0), first), Point(0, 0)) << "at the top it stays";
  // One row is 208 high here: -500 - 208 = -708.
  EXPECT_EQ(chat::listOffset(5, Point(0, -500), first), Point(0, -708)) << "else one row down";
  first = true;
  // The first show sets y to 0 and keeps x. The flag is passed by reference, and the call itself
  // clears it.
  EXPECT_EQ(chat::listOffset(9, Point(3, -500), first), Point(3, 0));
  EXPECT_FALSE(first) << "the first show is used once";
  first = true;
  EXPECT_FALSE(chat::listOffset(2, Point(0, -500), first).has_value());
  EXPECT_TRUE(first) << "kept until a list long enough shows";
}

TEST(ChatRules, SystemLines) {
  ChatInfo_V1 line;
  EXPECT_TRUE(chat::isSystemLine(line));
  line.nLevel = 255;
  EXPECT_TRUE(chat::isSystemLine(line));
  // The copies start from a line that passes at level 255, the highest level accepted, so the one
  // field changed in each decides its refusal.
  ChatInfo_V1 card = line;
  card.nCardID = 1001;
  EXPECT_FALSE(chat::isSystemLine(card));
  ChatInfo_V1 high = line;
  high.nLevel = 256;
  EXPECT_FALSE(chat::isSystemLine(high));
  ChatInfo_V1 flagged = line;
  flagged.cbFlag2 = 1;
  EXPECT_FALSE(chat::isSystemLine(flagged));
}

}  // namespace
