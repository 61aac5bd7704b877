// Every panel of the map entered before the user record has arrived (the
// panels that need it then build nothing below their header) takes the
// pushes that reach whatever panel shows (card and weapon lists, the extra
// flags, the ticker and the broadcast line), without writing through what it
// did not build; then the user record arrives, and the card list again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AllPanelsWorld.h"
#include "control/PanelIds.h"
#include "core/GlobalUserData.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"
#include "core/UserInfoRecords.h"

namespace {

using testsupport::Bytes;
using testsupport::PayloadWriter;

template <class T>
Bytes bytesOf(const T& record, size_t size = sizeof(T)) {
  const auto* p = reinterpret_cast<const uint8_t*>(&record);
  return Bytes(p, p + size);
}

class PanelsBeforeUserRecordTest : public gametest::AllPanelsWorld {
 protected:
  void SetUp() override {
    AllPanelsWorld::SetUp();
    for (int id : {1, 2, 3}) {
      UserCard_V5 c;
      c.nItemID = id;
      c.nCardID = 1001;
      c.cbLevel = 5;
      c.cbMaxLevel = 30;
      c.cbStarLevel = 20;
      c.nEvoluteTarget = 1002;
      c.nEquipWeaponID = id == 1 ? 7 : -1;
      c.nSkillID = -1;
      for (auto& ext : c.nExtAttrID) ext = -1;
      cards.push_back(c);
    }
  }

  Bytes cardList() const {
    PayloadWriter w(20003);
    for (const UserCard_V5& c : cards) w.raw(bytesOf(c));
    return w;
  }
  static Bytes weaponList() {
    return PayloadWriter(20009).i32(7).i32(101).i32(0).i32(8).i32(201).i32(0);
  }
  static Bytes userRecordPush(const tagUserInfo& record) {
    return PayloadWriter(20001).raw(bytesOf(record, 85));
  }

  std::vector<UserCard_V5> cards;
};

TEST_F(PanelsBeforeUserRecordTest, EveryPanelTakesThePushesWithoutTheScreenItDidNotBuild) {
  tagUserInfo record;
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  record.cbLevel = 20;
  record.nLeader = 60;
  record.nMaxCard = 50;
  record.nMaxWeapon = 50;
  // The team first in the line-up, as a picker's team mode (22 with {12, 0}).
  struct Entry {
    int id, from;
  };
  std::vector<Entry> entries;
  for (int id = 1; id < PanelId::kCount; ++id) entries.push_back({id, -1});
  entries.push_back({PanelId::SelUpCardLayer, PanelId::TeamLayer});
  for (const Entry& e : entries) {
    SCOPED_TRACE("panel " + std::to_string(e.id));
    delete g->userData;
    g->userData = nullptr;
    ASSERT_TRUE(deliver(cardList()));
    open(PanelId::MainPageLayer);
    for (int i = 0; i < LMTeam::kPositions; ++i) g->team->id[i] = i < 3 ? i + 1 : -1;
    g->team->UpData();
    if (e.from < 0)
      open(e.id);
    else
      open(e.id, e.from, 0);
    const int shown = showing();
    ASSERT_TRUE(deliver(cardList()));
    ASSERT_TRUE(deliver(weaponList()));
    ASSERT_TRUE(deliver(PayloadWriter(20049).raw(Bytes(16, 1))));
    ASSERT_TRUE(deliver(PayloadWriter(100003).raw(Bytes{'h', 'i', 0})));
    ASSERT_TRUE(deliver(PayloadWriter(100005).raw(Bytes{'h', 'i', 0})));
    frames.step();
    EXPECT_EQ(showing(), shown) << "a push does not move the player";
    ASSERT_TRUE(deliver(userRecordPush(record)));
    ASSERT_TRUE(deliver(cardList()));
    frames.step();
    sent();
  }
}

}  // namespace
