// The helpers every reply handler shares: the result-byte rule and its
// texts, names that fill their field, bounded GBK texts and holders.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/HandlerHelpers.h"
#include "support/PeerBytes.h"

namespace {

using testsupport::Bytes;
using testsupport::PayloadWriter;

TEST(HandlerHelpersTest, ResultRule) {
  EXPECT_EQ(reply::resultKind(1), reply::ResultKind::Success);
  EXPECT_EQ(reply::resultKind(0), reply::ResultKind::Failure);
  for (int r : {11, 12, 20, 255}) EXPECT_EQ(reply::resultKind(r), reply::ResultKind::Refusal) << r;
  for (int r : {2, 5, 10, -1}) EXPECT_EQ(reply::resultKind(r), reply::ResultKind::ServerError) << r;

  const reply::ResultText table[] = {{1, nullptr}, {11, "余额不足"}};
  EXPECT_EQ(reply::resultText(1, table), nullptr);
  EXPECT_STREQ(reply::resultText(11, table), "余额不足");
  EXPECT_STREQ(reply::resultText(12, table), reply::kServerErrorText);
  EXPECT_EQ(reply::resultText(12, table, nullptr), nullptr);
}

TEST(HandlerHelpersTest, SignedAndUnsignedResultBytes) {
  const Bytes bytes = testsupport::bytesOf({0xF6, 0xF6});
  CommandUtilDown in(reinterpret_cast<const char*>(bytes.data()), 2);
  EXPECT_EQ(reply::readResult(in), 246);
  EXPECT_EQ(reply::readSignedResult(in), -10);
  EXPECT_EQ(reply::readResult(in), 0);  // past the end: zero, and the reader fails
  EXPECT_TRUE(in.failed());
}

TEST(HandlerHelpersTest, NameThatFillsItsFieldIsConvertedWithinIt) {
  struct Record {
    char szName[28];
    char next[4];  // a neighbour the conversion must not read or touch
  } record;
  for (int i = 0; i < 28; i += 2) {  // 14 GBK characters, no closing 0
    record.szName[i] = static_cast<char>(0xD5);
    record.szName[i + 1] = static_cast<char>(0xC5);
  }
  std::memcpy(record.next, "\xC8\xFD\xC8\xFD", 4);
  reply::nameToUtf8(record.szName);
  std::string expected;
  for (int i = 0; i < 9; ++i) expected += "张";  // 27 bytes of UTF-8 and the closing 0
  EXPECT_EQ(std::string(record.szName), expected);
  EXPECT_EQ(std::memcmp(record.next, "\xC8\xFD\xC8\xFD", 4), 0);
}

TEST(HandlerHelpersTest, ColouredNameAndTexts) {
  Bytes payload = testsupport::bytesOf({0xD5, 0xC5});  // "张", then zeros to 28 bytes
  payload.resize(28, 0);
  const Bytes rest = PayloadWriter(0x0000FF).text("\xBB\xEE\xB6\xAF");  // colour, then "活动"
  payload.insert(payload.end(), rest.begin(), rest.end());
  CommandUtilDown in(reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size()));
  const reply::ColouredName name = reply::readColouredName(in);
  EXPECT_EQ(name.utf8, "张");
  EXPECT_EQ(name.colour, 0xFF);
  EXPECT_TRUE(name.color() == trestle::Color3(255, 0, 0));
  EXPECT_EQ(reply::readGbkRest(in), "活动");
  EXPECT_FALSE(in.failed());
  EXPECT_EQ(reply::readGbk(in, 3), "");
  EXPECT_TRUE(in.failed());
  EXPECT_EQ(reply::gbkToUtf8("\xD5\xC5\0\xC8\xFD", 5), "张");  // stops at the 0
}

struct Holder {
  explicit Holder(int v) : value(v) {}
  void clear() { ++clears; }
  int value;
  int clears = 0;
};

TEST(HandlerHelpersTest, Holders) {
  Holder* slot = nullptr;
  EXPECT_EQ(reply::freshHolder(slot, 5).clears, 0);
  EXPECT_EQ(reply::freshHolder(slot, 6).clears, 1);
  EXPECT_EQ(slot->value, 5);
  EXPECT_EQ(&reply::ensureHolder(slot, 7), slot);
  EXPECT_EQ(slot->clears, 1);
  delete slot;
}

}  // namespace
