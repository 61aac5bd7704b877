// The zone list and session-check readers: by position, bounded.
#include <gtest/gtest.h>

#include "entry/ServerListXml.h"
#include "entry/SessionCheckXml.h"
#include "support/NestedXml.h"

namespace {

// The attribute names differ between the two zone elements (q, w, e, r against a, b, c), so only
// their order can decide the result. The first child's first attribute becomes noticeFlag, and
// each later child is a zone read as name, ip, port, status.
TEST(ServerListXml, ReadsZonesByAttributePositionWhateverTheirNames) {
  ServerListXml list;
  ASSERT_TRUE(
      list.parse("<a><b x=\"1\" y=\"9\"/><c q=\"一区\" w=\"127.0.0.1\" e=\"9001\" r=\"2\"/>"
                 "<d a=\"二区\" b=\"127.0.0.2\" c=\"x\"/></a>"));
  EXPECT_TRUE(list.isUsable());
  EXPECT_EQ(list.noticeFlag, 1);
  ASSERT_EQ(list.zones.size(), 2u);
  EXPECT_EQ(list.zones[0].name, "一区");
  EXPECT_EQ(list.zones[0].ip, "127.0.0.1");
  EXPECT_EQ(list.zones[0].port, 9001);
  EXPECT_EQ(list.zones[0].status, 2);
  EXPECT_EQ(list.zones[1].port, 0) << "no leading number reads 0";
  EXPECT_EQ(list.zones[1].status, 0) << "a missing attribute reads 0";
}

// The limit lies between the two addresses: 20 characters are refused, 19 are kept. A refused zone
// is dropped and counted in refusedZones, while parse still returns true and the zones after it
// are still read.
TEST(ServerListXml, RefusesAZoneWhoseAddressDoesNotFitTheField) {
  ServerListXml list;
  ASSERT_TRUE(
      list.parse("<a><b x=\"0\"/><c n=\"long\" a=\"12345678901234567890\" p=\"1\" s=\"1\"/>"
                 "<c n=\"fits\" a=\"1234567890123456789\" p=\"2\" s=\"1\"/></a>"));
  ASSERT_EQ(list.zones.size(), 1u);
  EXPECT_EQ(list.zones[0].name, "fits");
  EXPECT_EQ(list.refusedZones, 1);
}

TEST(ServerListXml, NoRootOrNoZonesIsNotWorthKeeping) {
  for (const char* text : {"", "garbage", "<a>", "<a/>", "<a><notice v=\"1\"/></a>"}) {
    ServerListXml list;
    // The return value is left unchecked on purpose of the loop: what these texts share is only
    // that isUsable stays false, even for a well-formed document whose single child is the notice.
    list.parse(text);
    EXPECT_FALSE(list.isUsable()) << text;
  }
}

TEST(SessionCheckXml, AcceptedCarriesTheAccountByPosition) {
  SessionCheckXml reply;
  ASSERT_TRUE(reply.parse("<r><x a=\"1\"/><y p=\"imei-1\" q=\"id-2\" s=\"name-3\"/></r>"));
  EXPECT_TRUE(reply.accepted());
  EXPECT_EQ(reply.imei, "imei-1");
  EXPECT_EQ(reply.id, "id-2");
  EXPECT_EQ(reply.name, "name-3");

  // The same object is parsed again, so the values of the accepted reply must not survive. The
  // imei reads empty although this reply carries one, because a flag of 0 means no account is
  // taken over.
  ASSERT_TRUE(reply.parse("<r><x a=\"0\"/><y p=\"imei-1\"/></r>"));
  EXPECT_FALSE(reply.accepted());
  EXPECT_EQ(reply.imei, "");
  EXPECT_FALSE(reply.parse("<r"));
}

TEST(ServerListXml, RepliesNestedTooDeepForTheParserAreNoDocuments) {
  // Accepted zone list and session check in their first elements, then an
  // element nested 100,000 deep: refused whole.
  const std::string deep = nestedXml(100000);
  ServerListXml list;
  EXPECT_FALSE(list.parse(("<a><b x='0'/><c n='z' a='127.0.0.1' p='1' s='1'/>" + deep + "</a>").c_str()));
  EXPECT_FALSE(list.isUsable());
  SessionCheckXml reply;
  EXPECT_FALSE(reply.parse(("<r><x a='1'/><y p='i' q='d' s='n'/>" + deep + "</r>").c_str()));
  EXPECT_FALSE(reply.accepted());
}

}  // namespace
