/*
 * Checks the outgoing buffer in three respects: the bytes each append writes, how capacity grows,
 * and how the result is queued on a client. An append returns the number of bytes it added, and
 * the queued request carries its own copy of them. Requests are taken back from the client's
 * queue, so no connection is needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/protocol/CommandUtilUp.h"
#include "net/link/TcpClient.h"
#include "support/PeerBytes.h"
#include "support/TestLinkConfig.h"
#include "trestle/testing/LogCapture.h"

using testsupport::Bytes;
using testsupport::bytesOf;

namespace {

// Copies by length, so zero bytes inside the payload are kept.
Bytes written(const CommandUtilUp& up) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(up.getBuffer());
  return Bytes(p, p + up.getLength());
}

TEST(CommandUtilUpTest, WritesLittleEndian) {
  CommandUtilUp up;
  EXPECT_EQ(up.appendInt(10002), 4);
  EXPECT_EQ(up.appendShort(0x1234), 2);
  EXPECT_EQ(up.appendByte(static_cast<char>(0xFE)), 1);
  EXPECT_EQ(up.appendInt(-2), 4);
  EXPECT_EQ(up.appendStr("ab"), 2);
  // The explicit length carries the leading 0, at which a C string would end.
  EXPECT_EQ(up.appendBytes("\0x", 2), 2);
  EXPECT_EQ(written(up),
            bytesOf({0x12, 0x27, 0x00, 0x00, 0x34, 0x12, 0xFE, 0xFE, 0xFF, 0xFF, 0xFF, 'a', 'b', 0, 'x'}));
}

TEST(CommandUtilUpTest, EmptyAndNullAppendsWriteNothing) {
  CommandUtilUp up;
  EXPECT_EQ(up.appendStr(nullptr), 0);
  EXPECT_EQ(up.appendStr(""), 0);
  // A null pointer wins over the positive length: nothing is written and 0 is returned.
  EXPECT_EQ(up.appendBytes(nullptr, 5), 0);
  EXPECT_EQ(up.appendBytes("abc", 0), 0);
  EXPECT_EQ(up.appendBytes("abc", -1), 0);
  EXPECT_EQ(up.getLength(), 0);
}

TEST(CommandUtilUpTest, GrowsByAtLeast64Bytes) {
  CommandUtilUp bytewise;
  EXPECT_EQ(bytewise.getCapacity(), 1024);
  for (int i = 1; i <= 1152; ++i) {
    bytewise.appendByte(static_cast<char>(i));
    // Byte 1025 no longer fits 1024 and raises the capacity to 1088; byte 1089 raises it to 1152.
    const int want = i <= 1024 ? 1024 : i <= 1088 ? 1088 : 1152;
    ASSERT_EQ(bytewise.getCapacity(), want) << "after byte " << i;
  }
  bytewise.appendByte(0);
  EXPECT_EQ(bytewise.getCapacity(), 1216);
  // Bytes written before each growth survive it.
  for (int i = 1; i <= 1152; ++i)
    ASSERT_EQ(static_cast<uint8_t>(bytewise.getBuffer()[i - 1]), static_cast<uint8_t>(i));

  CommandUtilUp bulk;
  std::string big(2000, 'z');
  EXPECT_EQ(bulk.appendBytes(big.data(), 2000), 2000);
  // An append larger than 64 adds its full length to the capacity, 1024 + 2000, and not just the
  // 976 bytes that were short.
  EXPECT_EQ(bulk.getCapacity(), 3024);
}

TEST(CommandUtilUpTest, AppendSendDataQueuesACopyAndKeepsOnRequest) {
  trestle::LogCapture log;
  CCTcpClient client(testsupport::handLinkConfig());  // not started: requests stay queued
  {
    // The builder is gone before the requests are taken below, so their data must not point into
    // its buffer.
    CommandUtilUp up;
    up.appendInt(20004);
    up.appendInt(77);
    up.appendSendData(client, true);
    up.appendSendData(client, false);
  }
  EXPECT_TRUE(log.contains("request->len>0"));
  EXPECT_EQ(log.count("appendSendData integer=20004"), 2u);
  // Both sends are queued, but just the one with true is kept, hence a single entry.
  EXPECT_EQ(client.keptCommands(), std::vector<int>{20004});
  for (int i = 0; i < 2; ++i) {
    std::unique_ptr<CCTcpRequest> r(client.takeRequest());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->type, CCTcpRequest::SEND_DATA_REQ);
    ASSERT_EQ(r->size, 8);
    // 20004 is 0x4E24, so the id goes out as 24 4E 00 00.
    EXPECT_EQ(Bytes(r->data, r->data + 8), bytesOf({0x24, 0x4E, 0, 0, 77, 0, 0, 0}));
  }
  EXPECT_EQ(client.takeRequest(), nullptr);
}

TEST(CommandUtilUpTest, AppendSendDataGoesToTheProcessClient) {
  CommandUtilUp up;
  up.appendSendData(false);  // empty: handed on without data
  std::unique_ptr<CCTcpRequest> r(CCTcpClient::getInstance()->takeRequest());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->type, CCTcpRequest::SEND_DATA_REQ);
  EXPECT_EQ(r->size, 0);
  EXPECT_EQ(r->data, nullptr);
  // The client is shared by the whole process; destroying it keeps this test's state from reaching
  // others.
  CCTcpClient::destroyInstance();
}

}  // namespace
