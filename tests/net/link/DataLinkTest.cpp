// The packet link: golden byte vectors computed by hand, framing, errors,
// and round trips against the test peer's independent codec.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/link/DataLink.h"
#include "net/link/IDataLinkSink.h"
#include "support/PeerCodec.h"
#include "support/TestLinkConfig.h"
#include "trestle/testing/LogCapture.h"

using testsupport::Bytes;
using testsupport::bytesOf;

namespace {

struct RecordingSink : IDataLinkSink {
  std::vector<Bytes> packets;
  std::vector<Bytes> payloads;
  int errors = 0;
  void onDataLinkSendData(const char* p, int n) override { packets.emplace_back(p, p + n); }
  void onDataLinkRecvData(const char* p, int n) override { payloads.emplace_back(p, p + n); }
  void onDataLinkError() override { ++errors; }
};

bool send(CDataLink& link, const Bytes& payload) {
  return link.sendData(reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size()));
}

bool arrive(CDataLink& link, const Bytes& bytes) {
  return link.onDataArrive(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

Bytes slice(const Bytes& b, size_t from, size_t to) {
  return Bytes(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(to));
}

Bytes concat(const Bytes& a, const Bytes& b) {
  Bytes out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

// ---------------------------------------------------------------------------
// Golden vectors, worked out by hand with handLinkConfig():
//   sendMap[b] = b ^ 0xA5, G(x) = (2x + 3) & 0xFFFF, m = 0x11223344,
//   K(w) = (G(w >> 16) << 16 | G(w & 0xFFFF)) ^ m.
//
// Vector 1: first packet after a reset, payload 12 27 00 00 (command 10002).
//   L = 5, padding 3. Checksum -(0x12 + 0x27) = -0x39 = 0xC7.
//   Substitution, offsets 0, 3, 6, 9, 12:
//     C7+0=C7^A5=62  12+3=15^A5=B0  27+6=2D^A5=88  00+9=09^A5=AC  00+C=0C^A5=A9
//     (send offset afterwards 15 = 0x0F)
//   First key: G(0) = 3, so key = 0x00030003 ^ m = 0x11213347.
//   Word 0: AC88B062 ^ 11213347 = BDA98325 -> bytes 25 83 A9 BD;
//     K(BDA98325): G(BDA9) = 17B55 & FFFF = 7B55, G(8325) = 1064D & FFFF = 064D,
//     7B55064D ^ m = 6A773509.
//   Word 1 (A9 + three zero pad bytes): 000000A9 ^ 6A773509 = 6A7735A0 ->
//     A0 sent, 35 77 6A (the padding) not; K(6A7735A0): G(6A77) = D4F1,
//     G(35A0) = 6B43, D4F16B43 ^ m = C5D35807 = the next send key.
//   Key bytes 47 33 21 11 interleaved: S0 k0 S1 k1 S2 S3 k2 S4 k3:
//     25 47 83 33 A9 BD 21 A0 11, L = 9:
const Bytes kGolden1 = bytesOf({0xFF, 0x09, 0x00, 0x25, 0x47, 0x83, 0x33, 0xA9, 0xBD, 0x21, 0xA0, 0x11});
const Bytes kPayload1 = bytesOf({0x12, 0x27, 0x00, 0x00});
//
// Vector 2: the next packet, payload 01 02 03 (L = 4, no padding).
//   Checksum -(1 + 2 + 3) = 0xFA. Offsets go on from 0x0F: 0F, 12, 15, 18:
//     FA+0F=09^A5=AC  01+12=13^A5=B6  02+15=17^A5=B2  03+18=1B^A5=BE
//   Key C5D35807: BEB2B6AC ^ C5D35807 = 7B61EEAB -> AB EE 61 7B.
const Bytes kGolden2 = bytesOf({0xFF, 0x04, 0x00, 0xAB, 0xEE, 0x61, 0x7B});
const Bytes kPayload2 = bytesOf({0x01, 0x02, 0x03});
//
// Vector 3: the server's first packet, payload 13 27 00 00 01 (L = 6,
//   padding 2), scrambled with receive offset 0 and the first key 11213347.
//   Checksum -(0x13 + 0x27 + 0x01) = -0x3B = 0xC5.
//     C5+0=C5^A5=60  13+3=16^A5=B3  27+6=2D^A5=88  00+9=09^A5=AC  00+C=0C^A5=A9
//     01+F=10^A5=B5
//   Word 0: AC88B360 ^ 11213347 = BDA98027 -> 27 80 A9 BD;
//     K(BDA98027): G(BDA9) = 7B55, G(8027) = 10051 & FFFF = 0051, 7B550051 ^ m = 6A773315.
//   Word 1: 0000B5A9 ^ 6A773315 = 6A7786BC -> BC 86 sent (77 6A are the padding,
//     which the receiver rebuilds from the high bytes of 6A773315);
//     next receive key K(6A7786BC): G(6A77) = D4F1, G(86BC) = 10D7B & FFFF = 0D7B,
//     D4F10D7B ^ m = C5D33E3F. Receive offset afterwards 6 x 3 = 18.
const Bytes kGolden3 = bytesOf({0xFF, 0x06, 0x00, 0x27, 0x80, 0xA9, 0xBD, 0xBC, 0x86});
const Bytes kPayload3 = bytesOf({0x13, 0x27, 0x00, 0x00, 0x01});
// ---------------------------------------------------------------------------

class DataLinkTest : public ::testing::Test {
 protected:
  void SetUp() override { link.clear(&sink); }
  CDataLink link{testsupport::handLinkConfig()};
  RecordingSink sink;
};

TEST_F(DataLinkTest, GoldenVectorsPinTheFormat) {
  ASSERT_TRUE(send(link, kPayload1));
  ASSERT_TRUE(send(link, kPayload2));
  ASSERT_EQ(sink.packets.size(), 2u);
  EXPECT_EQ(sink.packets[0], kGolden1);
  EXPECT_EQ(sink.packets[1], kGolden2);
  EXPECT_EQ(link.sendOffset(), 0x1B);
  EXPECT_EQ(link.packetsSent(), 2u);

  EXPECT_TRUE(arrive(link, kGolden3));
  ASSERT_EQ(sink.payloads.size(), 1u);
  EXPECT_EQ(sink.payloads[0], kPayload3);
  EXPECT_EQ(link.recvOffset(), 18);
  EXPECT_EQ(link.recvKey(), 0xC5D33E3Fu);
}

TEST_F(DataLinkTest, PeerCodecAgreesWithTheGoldenVectors) {
  testsupport::PeerCodec peer(testsupport::handLinkConfig());
  peer.feed(concat(kGolden1, kGolden2));
  Bytes p;
  ASSERT_TRUE(peer.next(p));
  EXPECT_EQ(p, kPayload1);
  ASSERT_TRUE(peer.next(p));
  EXPECT_EQ(p, kPayload2);
  EXPECT_EQ(peer.firstKey(), 0x11213347u);
  EXPECT_EQ(peer.encode(kPayload3), kGolden3);
}

TEST_F(DataLinkTest, ClearRestartsKeysAndOffsets) {
  ASSERT_TRUE(send(link, kPayload1));
  ASSERT_TRUE(send(link, kPayload2));
  ASSERT_TRUE(arrive(link, kGolden3));
  link.clear(&sink);
  EXPECT_EQ(link.sendOffset(), 0);
  EXPECT_EQ(link.packetsSent(), 0u);
  ASSERT_TRUE(send(link, kPayload1));
  EXPECT_EQ(sink.packets.back(), kGolden1);  // the first packet again, key bytes included
  ASSERT_TRUE(arrive(link, kGolden3));
  EXPECT_EQ(sink.payloads.back(), kPayload3);
}

TEST_F(DataLinkTest, PacketLengths) {
  struct Case {
    int payload;
    int bodyFirst;  // L of the first packet (key bytes counted)
    int bodyLater;  // L of later packets
  };
  const Case cases[] = {{4, 9, 5}, {5, 10, 6}, {7, 12, 8}, {8, 13, 9}, {100, 105, 101}, {4084, 4089, 4085}};
  for (const Case& c : cases) {
    link.clear(&sink);
    sink.packets.clear();
    Bytes payload(static_cast<size_t>(c.payload), 0x33);
    ASSERT_TRUE(send(link, payload));
    ASSERT_TRUE(send(link, payload));
    const Bytes& first = sink.packets[0];
    const Bytes& later = sink.packets[1];
    EXPECT_EQ(first[0], 0xFF);
    EXPECT_EQ(first[1] | first[2] << 8, c.bodyFirst) << c.payload;
    EXPECT_EQ(static_cast<int>(first.size()), c.bodyFirst + 3);
    EXPECT_EQ(later[1] | later[2] << 8, c.bodyLater) << c.payload;
    EXPECT_EQ(static_cast<int>(later.size()), c.bodyLater + 3);
  }
}

// The first packet's body words around its key bytes, and the word
// boundaries of the checksum byte and the padding, at every remainder.
TEST_F(DataLinkTest, FirstAndSecondPacketsOfEveryShapeDecodeAtThePeer) {
  const LinkConfig config = testsupport::shuffledLinkConfig(5);
  for (size_t n : {4, 5, 6, 7, 8, 9, 11, 12, 13, 100, 4083, 4084}) {
    CDataLink fresh(config);
    sink.packets.clear();
    fresh.clear(&sink);
    testsupport::PeerCodec peer(config);
    Bytes first(n), second(n);
    for (size_t i = 0; i < n; ++i) {
      first[i] = static_cast<uint8_t>(i * 13 + n);
      second[i] = static_cast<uint8_t>(i * 29 + 7);
    }
    ASSERT_TRUE(send(fresh, first));
    ASSERT_TRUE(send(fresh, second));
    peer.feed(concat(sink.packets[0], sink.packets[1]));
    Bytes got;
    ASSERT_TRUE(peer.next(got)) << n;
    EXPECT_EQ(got, first) << n;
    ASSERT_TRUE(peer.next(got)) << n;
    EXPECT_EQ(got, second) << n;
    EXPECT_EQ(peer.badPackets(), 0) << n;
  }
}

TEST_F(DataLinkTest, SendRefusals) {
  trestle::LogCapture log;
  CDataLink unset(testsupport::handLinkConfig());
  EXPECT_FALSE(send(unset, kPayload1)) << "no sink yet";

  Bytes tooLong(CDataLink::kMaxPayload + 1, 1);
  EXPECT_FALSE(send(link, tooLong));
  EXPECT_TRUE(log.contains("4084"));
  EXPECT_FALSE(send(link, bytesOf({1, 2, 3}))) << "a first packet has no room for its key";
  EXPECT_TRUE(sink.packets.empty());
  EXPECT_EQ(link.packetsSent(), 0u) << "a refusal changes no state";

  CDataLink noSettings;
  noSettings.clear(&sink);
  EXPECT_FALSE(send(noSettings, kPayload1));
  EXPECT_FALSE(arrive(noSettings, kGolden3));
}

// A peer whose keys match the link after the link's first send.
class DataLinkStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    link.clear(&sink);
    Bytes hello = bytesOf({0x12, 0x27, 0, 0});
    ASSERT_TRUE(send(link, hello));
    peer.feed(sink.packets.back());
    Bytes got;
    ASSERT_TRUE(peer.next(got));
    ASSERT_EQ(got, hello);
  }
  static Bytes payloadOf(size_t n, int seed) {
    Bytes p(n);
    for (size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(seed * 31 + i * 7);
    return p;
  }
  LinkConfig config = testsupport::shuffledLinkConfig(77);
  CDataLink link{config};
  testsupport::PeerCodec peer{config};
  RecordingSink sink;
};

TEST_F(DataLinkStreamTest, PacketsAcrossReadBoundaries) {
  const Bytes a = payloadOf(9, 1), b = payloadOf(3, 2), c = payloadOf(600, 3);
  const Bytes pa = peer.encode(a), pb = peer.encode(b), pc = peer.encode(c);

  // Two packets in one read.
  EXPECT_TRUE(arrive(link, concat(pa, pb)));
  ASSERT_EQ(sink.payloads.size(), 2u);
  EXPECT_EQ(sink.payloads[0], a);
  EXPECT_EQ(sink.payloads[1], b);

  // One packet over two reads, split inside the header and inside the body.
  EXPECT_TRUE(arrive(link, slice(pc, 0, 2)));
  EXPECT_EQ(sink.payloads.size(), 2u);
  EXPECT_TRUE(arrive(link, slice(pc, 2, 300)));
  EXPECT_EQ(sink.payloads.size(), 2u);
  EXPECT_TRUE(arrive(link, slice(pc, 300, pc.size())));
  ASSERT_EQ(sink.payloads.size(), 3u);
  EXPECT_EQ(sink.payloads[2], c);
  EXPECT_EQ(link.receivedLength(), 0);
}

TEST_F(DataLinkStreamTest, RoundTripsInEveryChunking) {
  std::vector<Bytes> down, up;
  Bytes stream;
  for (int i = 0; i < 60; ++i) {
    Bytes p = payloadOf(static_cast<size_t>((i * 37) % 700), i);
    down.push_back(p);
    Bytes packet = peer.encode(p);
    stream.insert(stream.end(), packet.begin(), packet.end());
    up.push_back(payloadOf(static_cast<size_t>(4 + (i * 53) % 900), i + 100));
    ASSERT_TRUE(send(link, up.back()));
  }
  // Up: every client packet decodes at the peer.
  for (size_t i = 1; i < sink.packets.size(); ++i) peer.feed(sink.packets[i]);
  for (const Bytes& want : up) {
    Bytes got;
    ASSERT_TRUE(peer.next(got));
    EXPECT_EQ(got, want);
  }
  EXPECT_EQ(peer.badPackets(), 0);
  // Down: the stream in chunks of 1, 2, 3, 7 ... bytes.
  const size_t chunks[] = {1, 2, 3, 7, 2048};
  size_t at = 0, k = 0;
  while (at < stream.size()) {
    size_t n = std::min(chunks[k++ % 5], stream.size() - at);
    ASSERT_TRUE(arrive(link, slice(stream, at, at + n)));
    at += n;
  }
  ASSERT_EQ(sink.payloads.size(), down.size());
  for (size_t i = 0; i < down.size(); ++i) EXPECT_EQ(sink.payloads[i], down[i]) << i;
}

TEST_F(DataLinkStreamTest, CorruptedPacketIsDroppedAndTheNextDecodes) {
  // 12-byte payload: L = 13, words 0..3; body byte 2 is in word 0, not the last.
  const Bytes bad = payloadOf(12, 5), next = payloadOf(20, 6), after = payloadOf(8, 7);
  Bytes pBad = peer.encode(bad);
  pBad[3 + 2] ^= 0x40;
  const Bytes pNext = peer.encode(next);
  // Both in one read: the bad one is dropped, the next is delivered at once.
  EXPECT_FALSE(arrive(link, concat(pBad, pNext)));
  ASSERT_EQ(sink.payloads.size(), 1u);
  EXPECT_EQ(link.receivedLength(), 0);
  EXPECT_EQ(sink.payloads[0], next);
  EXPECT_TRUE(arrive(link, peer.encode(after)));
  EXPECT_EQ(sink.payloads.back(), after);
}

TEST_F(DataLinkStreamTest, CorruptionInTheLastWordAlsoSpoilsTheNextPacket) {
  // The next packet's key is derived from this packet's last word as
  // received, so that packet fails too; the stream recovers after it.
  const Bytes bad = payloadOf(12, 5), next = payloadOf(20, 6), third = payloadOf(8, 7);
  Bytes pBad = peer.encode(bad);
  pBad[3 + 12] ^= 0x40;  // body byte 12 of 13: the last word
  EXPECT_FALSE(arrive(link, pBad));
  EXPECT_FALSE(arrive(link, peer.encode(next)));
  EXPECT_TRUE(arrive(link, peer.encode(third)));
  ASSERT_EQ(sink.payloads.size(), 1u);
  EXPECT_EQ(sink.payloads[0], third);
}

TEST_F(DataLinkStreamTest, EmptyBodyIsDroppedWithoutLosingStep) {
  const Bytes good = payloadOf(6, 9);
  EXPECT_FALSE(arrive(link, bytesOf({0xFF, 0x00, 0x00})));
  EXPECT_TRUE(arrive(link, peer.encode(good)));
  ASSERT_EQ(sink.payloads.size(), 1u);
  EXPECT_EQ(sink.payloads[0], good);
}

TEST_F(DataLinkStreamTest, LargestPacketCompletesInReadSizedChunks) {
  const Bytes big = payloadOf(CDataLink::kMaxRecvBody - 1, 4);  // L = 65532
  const Bytes packet = peer.encode(big);
  ASSERT_EQ(packet.size(), 65535u);
  const Bytes tail = peer.encode(payloadOf(40, 5));
  Bytes stream = concat(packet, tail);
  for (size_t at = 0; at < stream.size(); at += 2048)
    ASSERT_TRUE(arrive(link, slice(stream, at, std::min(stream.size(), at + 2048))));
  ASSERT_EQ(sink.payloads.size(), 2u);
  EXPECT_EQ(sink.payloads[0], big);
  EXPECT_EQ(sink.errors, 0);
}

TEST_F(DataLinkStreamTest, OversizedAnnouncementBreaksTheStream) {
  trestle::LogCapture log;
  EXPECT_FALSE(arrive(link, bytesOf({0xFF, 0xFD, 0xFF, 1, 2, 3})));  // L = 65533
  EXPECT_EQ(sink.errors, 1);
  EXPECT_TRUE(log.contains("packet link closed"));
  // Nothing more is taken until the next connection resets the link.
  EXPECT_FALSE(arrive(link, peer.encode(payloadOf(8, 1))));
  EXPECT_EQ(sink.errors, 1);
  EXPECT_TRUE(sink.payloads.empty());
  link.clear(&sink);
  EXPECT_EQ(link.receivedLength(), 0);
}

}  // namespace
