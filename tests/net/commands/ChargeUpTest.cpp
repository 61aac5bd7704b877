// The two payment requests the Java part's callbacks send: their bytes on
// the request queue, checked against vectors written out by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ChargeType.h"
#include "net/commands/ChargeUp.h"
#include "net/commands/PelgarChargeUp.h"
#include "net/link/TcpClient.h"
#include "support/PeerBytes.h"

using testsupport::Bytes;
using testsupport::bytesOf;

namespace {

// Makes each payment call and compares the request it queues with expected bytes, popped from the
// queue of the one shared TCP client. A call must be followed by sent() before the next one,
// because sent() takes one request and expects none behind it. The client and the charge type
// outlive a test, so TearDown resets both; otherwise queued or kept requests would carry over.
class PaymentRequestTest : public ::testing::Test {
 protected:
  void TearDown() override {
    CCTcpClient::destroyInstance();
    setChargeType(kDefaultChargeType);
  }
  // The one request queued since the last call.
  static Bytes sent() {
    std::unique_ptr<CCTcpRequest> r(CCTcpClient::getInstance()->takeRequest());
    EXPECT_TRUE(r);
    if (!r) return {};
    EXPECT_EQ(CCTcpClient::getInstance()->takeRequest(), nullptr);
    return Bytes(r->data, r->data + r->size);
  }
};

TEST_F(PaymentRequestTest, ChargeUpCarriesOrderFeeAndChargeTypeAndIsKept) {
  ChargeUp(0x01020304, 600);
  // Four little-endian 32-bit values: the command 11006 (0x2AFE gives FE 2A 0 0), the order, the
  // fee 600 (0x0258 gives 58 02 0 0) and the charge type, 5 until it is changed.
  EXPECT_EQ(sent(), bytesOf({0xFE, 0x2A, 0, 0, 0x04, 0x03, 0x02, 0x01, 0x58, 0x02, 0, 0, 5, 0, 0, 0}));
  setChargeType(10);
  ChargeUp(-1, 0);
  EXPECT_EQ(sent(), bytesOf({0xFE, 0x2A, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 10, 0, 0, 0}));
  EXPECT_EQ(CCTcpClient::getInstance()->keptCommands(), (std::vector<int>{11006, 11006}));
}

TEST_F(PaymentRequestTest, PelgarChargeUpCarriesTheIdWithItsLengthThenTheTokenAndIsKept) {
  PelgarChargeUp("ab", "xyz");
  // Only the id has a length, two bytes at offset 5; the token runs to the end of the request,
  // without a closing 0.
  EXPECT_EQ(sent(), bytesOf({0x02, 0x2B, 0, 0, 0, 2, 0, 'a', 'b', 'x', 'y', 'z'}));
  PelgarChargeUp(nullptr, nullptr);
  EXPECT_EQ(sent(), bytesOf({0x02, 0x2B, 0, 0, 0, 0, 0}));
  EXPECT_EQ(CCTcpClient::getInstance()->keptCommands(), (std::vector<int>{11010, 11010}));
}

TEST_F(PaymentRequestTest, PelgarChargeUpWritesA300ByteIdLengthInTwoBytes) {
  const std::string id(300, 'i');
  PelgarChargeUp(id.c_str(), "t");
  const Bytes b = sent();
  ASSERT_EQ(b.size(), 4u + 1 + 2 + 300 + 1);
  EXPECT_EQ(b[5], 0x2C);
  EXPECT_EQ(b[6], 0x01);
  EXPECT_EQ(b.back(), 't');
}

TEST_F(PaymentRequestTest, PelgarChargeUpRefusesAnIdItsLengthCannotCarry) {
  const std::string id(70000, 'i');
  // Two bytes count to 65535, so 70000 cannot be written and nothing is queued, not even a cut id.
  PelgarChargeUp(id.c_str(), "t");
  EXPECT_EQ(CCTcpClient::getInstance()->takeRequest(), nullptr);
}

}  // namespace
