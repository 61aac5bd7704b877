/*
 * Feeds hand-built payloads to the reader and checks each value together with the state it leaves
 * behind: position, bytes remaining and the failed mark. The cases go from single fields to whole
 * records, lists whose size comes from the payload length, and counts or lengths claimed by the
 * payload itself. Most payloads start with a four-byte id that has to be read first, so that what
 * remains is the body. The last test uses the same class to queue disconnect requests on a client.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "net/protocol/CommandUtilDown.h"
#include "net/link/TcpClient.h"
#include "support/PeerBytes.h"
#include "support/TestLinkConfig.h"

using testsupport::Bytes;
using testsupport::bytesOf;
using testsupport::PayloadWriter;

namespace {

// Callers pass a named local that outlives the reader, since only a pointer and a length are
// handed over.
CommandUtilDown readerOn(const Bytes& b) {
  return CommandUtilDown(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()));
}

#pragma pack(push, 1)
// Packed so that the struct can be filled straight from payload bytes; its size is the 12 used as
// record size in the list test.
struct Weapon12 {
  int32_t itemId;
  int32_t weaponId;
  int32_t exp;
};
#pragma pack(pop)
static_assert(sizeof(Weapon12) == 12, "wire record");

TEST(CommandUtilDownTest, ReadsLittleEndianFields) {
  // The fields take 4 + 2 + 1 + 1 + 4 = 12 of the 14 bytes, which leaves "hi". The first four, 12
  // 27 00 00, are 0x2712 = 10002.
  const Bytes b = bytesOf({0x12, 0x27, 0, 0, 0x34, 0x12, 0xFE, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 'h', 'i'});
  CommandUtilDown r = readerOn(b);
  EXPECT_EQ(r.analGetInt(), 10002);
  EXPECT_EQ(r.analGetUshort(), 0x1234);
  EXPECT_EQ(r.analGetUint8(), 0xFE);
  EXPECT_EQ(r.analGetInt8(), 0x80) << "unsigned, the caller converts";
  EXPECT_EQ(r.analGetInt(), -1);
  EXPECT_EQ(r.analGetLen(), 12);
  EXPECT_EQ(r.remaining(), 2);
  EXPECT_EQ(std::memcmp(r.analGetBytes(2), "hi", 2), 0);
  EXPECT_EQ(r.remaining(), 0);
  EXPECT_FALSE(r.failed());
}

TEST(CommandUtilDownTest, ReadsPastTheEndYieldZerosAndStayFailed) {
  struct Case {
    const char* what;
    int length;
    int (*read)(CommandUtilDown&);
  };
  const Case cases[] = {
      {"int over 3 bytes", 3, [](CommandUtilDown& r) { return r.analGetInt(); }},
      {"ushort over 1 byte", 1, [](CommandUtilDown& r) { return static_cast<int>(r.analGetUshort()); }},
      {"byte over nothing", 0, [](CommandUtilDown& r) { return r.analGetUint8(); }},
      {"bytes over 5", 5, [](CommandUtilDown& r) { return static_cast<int>(r.analGetBytes(6)[5]); }},
      {"negative count", 5, [](CommandUtilDown& r) { return static_cast<int>(r.analGetBytes(-1)[0]); }},
  };
  // The buffer is 0xFF throughout and longer than the length each case declares, so a reader that
  // ran past its end would return 0xFF here and not the expected 0.
  const Bytes ff(8, 0xFF);
  for (const Case& c : cases) {
    CommandUtilDown r(reinterpret_cast<const char*>(ff.data()), c.length);
    EXPECT_EQ(c.read(r), 0) << c.what;
    EXPECT_TRUE(r.failed()) << c.what;
    // A failed read also gives up the bytes it could not use: after the int over 3 bytes, 0
    // remain, not 3.
    EXPECT_EQ(r.remaining(), 0) << c.what;
    EXPECT_EQ(r.analGetUint8(), 0) << c.what;
    EXPECT_TRUE(r.failed()) << "sticky: " << c.what;
  }
  // A fresh start clears the mark.
  CommandUtilDown r(reinterpret_cast<const char*>(ff.data()), 0);
  r.analGetInt();
  r.analStart(reinterpret_cast<const char*>(ff.data()), 4);
  EXPECT_FALSE(r.failed());
  EXPECT_EQ(r.analGetInt(), -1);
}

TEST(CommandUtilDownTest, ShortRecordCopiesAreZeroFilled) {
  const Bytes b = bytesOf({1, 0, 0, 0, 2, 0});
  CommandUtilDown r = readerOn(b);
  Weapon12 w;
  // A non-zero fill proves that the zeros below were written by the call.
  std::memset(&w, 0x77, sizeof w);
  EXPECT_FALSE(r.analGetRecord(w));
  // The payload does hold a complete itemId of 1, yet 0 is expected: a short record is zeroed as a
  // whole, not just in its missing part.
  EXPECT_EQ(w.itemId, 0);
  EXPECT_EQ(w.exp, 0);
  EXPECT_TRUE(r.failed());
}

TEST(CommandUtilDownTest, FixedRecordListsIgnoreTheRemainder) {
  struct Case {
    int records;
    int extra;  // trailing bytes that are not a whole record
  };
  // Eleven extra bytes is the largest remainder, one short of another record.
  const Case cases[] = {{0, 0}, {0, 11}, {1, 0}, {3, 5}, {5, 11}};
  for (const Case& c : cases) {
    PayloadWriter w(20009);
    for (int i = 0; i < c.records; ++i) w.i32(100 + i).i32(7).i32(i * 10);
    w.zeros(static_cast<size_t>(c.extra));
    const Bytes b = w.bytes();
    CommandUtilDown r = readerOn(b);
    ASSERT_EQ(r.analGetInt(), 20009);
    // For {3, 5} the length is 4 + 36 + 5 = 45, and (45 - 4) / 12 gives 3 with 5 bytes left over.
    EXPECT_EQ(r.recordCount(12), c.records) << "(length - 4) / 12";
    std::vector<Weapon12> out;
    EXPECT_EQ(r.analGetRecords(out), c.records);
    ASSERT_EQ(static_cast<int>(out.size()), c.records);
    for (int i = 0; i < c.records; ++i) EXPECT_EQ(out[static_cast<size_t>(i)].itemId, 100 + i);
    EXPECT_EQ(r.remaining(), c.extra);
    EXPECT_FALSE(r.failed());
  }
}

TEST(CommandUtilDownTest, CountsFromThePayloadAreCapped) {
  // A count that claims 200 records of 13 bytes where only 2 follow.
  const Bytes b = PayloadWriter(40011).u8(200).zeros(26 + 12).bytes();
  CommandUtilDown r = readerOn(b);
  r.analGetInt();
  const int claimed = r.analGetUint8();
  // After the id and the count 38 bytes remain, and 38 / 13 gives 2, so the claimed 200 is cut to
  // 2.
  EXPECT_EQ(r.capCount(claimed, 13), 2);
  EXPECT_EQ(r.capCount(-5, 13), 0);
  EXPECT_EQ(r.capCount(1, 13), 1);
  // A record size of zero gives no records instead of a division by zero.
  EXPECT_EQ(r.recordCount(0), 0);
  int seen = 0;
  // The callback sees indexes 0 and 1 in order; the two records consume 26 bytes and leave 12.
  EXPECT_EQ(r.forEachRecord(
                13, [&](const char*, int index) { EXPECT_EQ(index, seen++); }, claimed),
            2);
  EXPECT_EQ(r.remaining(), 12);
}

TEST(CommandUtilDownTest, VariableRecordLoopStopsAtACutRecord) {
  // Records {u8 length, bytes}; the last one is cut short.
  const Bytes b = PayloadWriter(40005).u8(2).text("ab").u8(3).text("xyz").u8(9).text("cut").bytes();
  CommandUtilDown r = readerOn(b);
  r.analGetInt();
  std::vector<std::string> names;
  while (r.remaining() > 0) {
    const int n = r.analGetUint8();
    // The length is tested before the bytes are taken: the third record claims 9 with 3 left, so
    // the loop ends without a failed read or a false name.
    if (!r.fits(n)) break;
    // The text has no closing 0 in the payload, so the string is built from pointer and length.
    names.emplace_back(r.analGetBytes(n), static_cast<size_t>(n));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"ab", "xyz"}));
  EXPECT_LE(r.analGetLen(), r.length());
}

TEST(CommandUtilDownTest, IdOnlyPayloadGivesEmptyLists) {
  const Bytes b = PayloadWriter(50001).bytes();
  CommandUtilDown r = readerOn(b);
  r.analGetInt();
  EXPECT_EQ(r.recordCount(80), 0);
  // The limit of 10 ends the loop even if the reader kept reporting bytes.
  int calls = 0;
  while (r.remaining() > 0 && ++calls < 10) r.analGetBytes(80);
  EXPECT_EQ(calls, 0);
}

TEST(CommandUtilDownTest, DisconnectRequests) {
  CCTcpClient client(testsupport::handLinkConfig());
  CommandUtilDown r;
  r.appendDisConnect(client, 0);
  r.appendDisConnect(client, 100000);
  r.appendLogOut(client);
  // The reason travels in the request's size field: 0 is replaced by 10000, 100000 passes
  // unchanged, and a log-out sends 0.
  const int want[] = {10000, 100000, 0};
  for (int reason : want) {
    std::unique_ptr<CCTcpRequest> q(client.takeRequest());
    ASSERT_TRUE(q);
    EXPECT_EQ(q->type, CCTcpRequest::DISCONNECT_REQ);
    EXPECT_EQ(q->size, reason);
  }
  EXPECT_EQ(client.keptCount(), 0);
}

}  // namespace
