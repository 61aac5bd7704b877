// The battle record reader: lengths, accessors, the maximal record and the
// records it refuses (over a limit, a side or position out of range, cut
// short), which leave the target untouched.
#include <gtest/gtest.h>

#include <ostream>
#include <cstring>
#include <memory>
#include <string>

#include "support/BattleRecordBytes.h"
#include "net/commands/BattleRecordReader.h"
#include "trestle/testing/CaseName.h"
#include "trestle/testing/LogCapture.h"

namespace {

using namespace battletest;
using Error = BattleRecordReader::Error;

// Returns the number of bytes the record took, or 0 when it was refused.
int readInto(BattleInfo& out, const Bytes& wire) {
  return out.Deserialize(reinterpret_cast<const char*>(wire.data()), static_cast<int>(wire.size()));
}

class BattleInfoTest : public ::testing::Test {
 protected:
  trestle::LogCapture log;
};

// A record is 29 bytes of head, 30 for each card, the rounds, and 32 closing bytes with gold,
// silver and the drop markers. With 7 cards and no rounds that makes 29 + 210 + 32 = 271, and the
// closing bytes must be read from right behind the cards.
TEST_F(BattleInfoTest, RecordWithoutRoundsStillCarriesItsClosingBytes) {
  for (int n : {0, 1, 7, 12}) {
    std::vector<Bytes> cards(n, card(1, 10101, 100));
    const Bytes wire = record(cards, {});
    auto r = std::make_unique<BattleInfo>();
    EXPECT_EQ(readInto(*r, wire), 29 + 30 * n + 32) << n;
    EXPECT_EQ(r->nGold, 120);
    EXPECT_EQ(r->nSilver, 450);
    EXPECT_EQ(r->nDropMarker[0], 1);
    EXPECT_EQ(r->nDropMarker[5], -1);
  }
}

TEST_F(BattleInfoTest, ReaderUsesOnlyTheRecordsBytes) {
  Bytes wire = smallRecord();
  const int length = static_cast<int>(wire.size());
  wire.insert(wire.end(), {0, 0, 0, 0, 1, 9, 9, 9, 9});  // what 40009 carries after it
  auto r = std::make_unique<BattleInfo>();
  // The result is the record's own length, not the length passed in. A caller needs this to find
  // the fields that follow the record.
  EXPECT_EQ(readInto(*r, wire), length);
  EXPECT_EQ(wireOf(*r), Bytes(wire.begin(), wire.begin() + length));
}

// A formation maps a slot to an index into the cards. Slot 0 holds 1 and so gives the second card,
// item 12, and slot 4 holds 2 and gives item 13. Slots 2, 3 and 5 hold 255, 3 and 4, which lie
// beyond the three cards, so they give null.
TEST_F(BattleInfoTest, FormationEntriesAtOrPastTheCardCountAreEmpty) {
  Tables t;
  const uint8_t my[6] = {1, 0, 255, 3, 2, 4};  // 3 cards: 3 is one past the last
  std::memcpy(t.myFormation, my, 6);
  const Bytes wire = record({card(11, 1, 1), card(12, 2, 1), card(13, 3, 1)}, {}, 1, 1, 0, t);
  auto r = std::make_unique<BattleInfo>();
  // Formation entries past the cards do not make a record invalid. The getters treat them as
  // empty, so callers have to check for null.
  ASSERT_GT(readInto(*r, wire), 0);
  ASSERT_NE(r->GetMyCard(0), nullptr);
  EXPECT_EQ(r->GetMyCard(0)->nItemID, 12);
  EXPECT_EQ(r->GetMyCard(1)->nItemID, 11);
  EXPECT_EQ(r->GetMyCard(4)->nItemID, 13);
  EXPECT_EQ(r->GetMyCard(2), nullptr);
  EXPECT_EQ(r->GetMyCard(3), nullptr);
  EXPECT_EQ(r->GetMyCard(5), nullptr);
  // A slot number outside 0 to 5 also gives null and is not used to index the table.
  EXPECT_EQ(r->GetMyCard(6), nullptr);
  EXPECT_EQ(r->GetMyCard(-1), nullptr);
  EXPECT_EQ(r->GetEnemyCard(0)->nItemID, 13);
  EXPECT_EQ(r->GetEnemyCard(1), nullptr);
  EXPECT_EQ(r->GetCurrentWave(), 1);
  EXPECT_EQ(r->GetMaxWave(), 1);
}

// A target code is decimal: hundreds for the side, tens for the position, and units for the flags,
// where 2 is a crit and 1 a miss. So 112 is side 1, position 1, crit, and 53 is side 0, position 5
// with both flags.
TEST_F(BattleInfoTest, TargetAndStatusCodes) {
  BattleTarget t{};
  t.cbTarget = 112;
  EXPECT_EQ(t.GetSide(), 1);
  EXPECT_EQ(t.GetPos(), 1);
  EXPECT_TRUE(t.GetCrit());
  EXPECT_FALSE(t.GetMiss());
  t.cbTarget = 53;
  EXPECT_EQ(t.GetSide(), 0);
  EXPECT_EQ(t.GetPos(), 5);
  EXPECT_TRUE(t.GetCrit());
  EXPECT_TRUE(t.GetMiss());

  BattleStatus s{};
  // A status code is split by bits instead: bit 7 is the side, bits 4 to 6 the position and the
  // low four bits the effects. 0xB1 is 1 011 0001, so side 1, position 3, with the lowest bit for
  // durance. The other three effects share 0x0E.
  s.cbStatus = 0xB1;
  EXPECT_EQ(s.GetSide(), 1);
  EXPECT_EQ(s.GetPos(), 3);
  EXPECT_TRUE(s.IsDurance());
  EXPECT_FALSE(s.IsPhysicalResist());
  EXPECT_FALSE(s.IsMagicalResist());
  EXPECT_FALSE(s.IsBleeding());
  s.cbStatus = 0x0E;
  EXPECT_EQ(s.GetSide(), 0);
  EXPECT_EQ(s.GetPos(), 0);
  EXPECT_TRUE(s.IsPhysicalResist() && s.IsMagicalResist() && s.IsBleeding());
  EXPECT_FALSE(s.IsDurance());
}

// The actor byte is decimal with tens for the side and units for the position, so 14 is side 1,
// position 4. An action takes 15 bytes plus 13 for each target and 2 for each status, here 15 + 13
// + 6 = 34.
TEST_F(BattleInfoTest, ActionAccessorsAndBinding) {
  const Bytes wire = action(14, {target(112, -30)}, {status(0xB1), status(0x20), status(0xC1)});
  BattleAction a{};
  ASSERT_EQ(a.Deserialize(reinterpret_cast<const char*>(wire.data()), static_cast<int>(wire.size())),
            15 + 13 + 6);
  EXPECT_EQ(a.GetSide(), 1);
  EXPECT_EQ(a.GetPos(), 4);
  EXPECT_EQ(a.targets[0].nHP, -30);
  EXPECT_TRUE(a.IsDurance(1, 3));
  // 0xC1 is the last of the three statuses and names side 1, position 4, so the search has to go
  // through the whole list.
  EXPECT_TRUE(a.IsDurance(1, 4));
  EXPECT_FALSE(a.IsDurance(0, 2));  // 0x20: position 2, not bound
  EXPECT_FALSE(a.IsDurance(0, 3));

  // A round is one count byte followed by its actions, here 1 + 2 * 34 = 69 bytes.
  const Bytes two = round({wire, wire});
  BattleRound r{};
  EXPECT_EQ(r.Deserialize(reinterpret_cast<const char*>(two.data()), static_cast<int>(two.size())),
            1 + 2 * static_cast<int>(wire.size()));
  EXPECT_EQ(r.cbActionCount, 2);
}

// Every list at its maximum fills the held record exactly and reads back
// to the bytes that were sent.
TEST_F(BattleInfoTest, MaximalRecordReadsBackEqual) {
  std::vector<Bytes> cards;
  for (int i = 0; i < 12; ++i) cards.push_back(card(1000 + i, 10101 + i, 5000 + i, 1 + i % 3, i % 2));
  std::vector<Bytes> rounds;
  for (int r = 0; r < 30; ++r) {
    std::vector<Bytes> actions;
    for (int a = 0; a < 12; ++a) {
      std::vector<Bytes> targets;
      for (int t = 0; t < 6; ++t)
        targets.push_back(target(100 * (t % 2) + 10 * t + t % 4, -(r * 100 + a * 10 + t), t, t + 1, t));
      std::vector<Bytes> statuses;
      // The position is s % 6 because the reader refuses 6 and 7. For s = 23 the code is 0x80 |
      // 0x50 | 7 = 0xD7.
      for (int s = 0; s < 24; ++s) statuses.push_back(status((s % 2) << 7 | (s % 6) << 4 | (s % 16), s));
      actions.push_back(action(10 * (a % 2) + a % 6, targets, statuses, a - 6, r, -a));
    }
    rounds.push_back(round(actions));
  }
  const Bytes wire = record(cards, rounds, 2, 3, 1);
  // The struct has the wire's layout without padding. An action takes 15 + 78 + 48 = 141 bytes, a
  // round 1 + 12 * 141 = 1693, and the record 29 + 360 + 30 * 1693 + 32 = 51211. A new field or a
  // changed list limit breaks this equality and the memcmp below.
  ASSERT_EQ(wire.size(), sizeof(BattleInfo));

  auto held = std::make_unique<BattleInfo>();
  ASSERT_EQ(readInto(*held, wire), static_cast<int>(sizeof(BattleInfo)));
  EXPECT_EQ(std::memcmp(held.get(), wire.data(), wire.size()), 0);
  EXPECT_EQ(wireOf(*held), wire);
  EXPECT_EQ(held->rounds[29].actions[11].targets[5].nHP, -(2900 + 110 + 5));
  EXPECT_EQ(held->rounds[29].actions[11].cbStatusChangeCount, 24);
}

// A record with one thing wrong and the error the reader should give for it.
struct Refusal {
  const char* name;
  Bytes wire;
  Error error;
};
// Listed by its name (gtest would print the raw bytes, pointers included).
void PrintTo(const Refusal& c, std::ostream* os) {
  *os << c.name;
}

// Wraps an action in an otherwise valid record, so whatever is refused must lie in that action.
Bytes oneAction(const Bytes& a) {
  return record({card(1, 1, 1), card(2, 2, 1)}, {round({a})});
}

// The wave must not exceed the number of waves, which must be at least 1. Each list is one entry
// over its limit: 13 cards, 31 rounds, 13 actions, 7 targets, 25 statuses. Actor 255 reads as side
// 25 with the valid position 5, so the side is what fails. A status has one bit for its side and
// can fail only by position: 0xE0 gives 6 and 0x71 gives 7.
const Refusal kRefusals[] = {
    {"NoWaves", record({card(1, 1, 1)}, {}, 0, 0), Error::WavesOutOfRange},
    {"WaveAboveTheWaves", record({card(1, 1, 1)}, {}, 3, 2), Error::WavesOutOfRange},
    {"Wave255OfOne", record({card(1, 1, 1)}, {}, 255, 1), Error::WavesOutOfRange},
    {"ThirteenCards", record(std::vector<Bytes>(13, card(1, 1, 1)), {}), Error::CardsOverLimit},
    {"ThirtyOneRounds", record({card(1, 1, 1)}, std::vector<Bytes>(31, round({}))), Error::RoundsOverLimit},
    {"ThirteenActions", record({card(1, 1, 1)}, {round(std::vector<Bytes>(13, action(0, {})))}),
     Error::ActionsOverLimit},
    {"SevenTargets", oneAction(action(0, std::vector<Bytes>(7, target(100, -1)))), Error::TargetsOverLimit},
    {"TwentyFiveStatuses", oneAction(action(0, {}, std::vector<Bytes>(25, status(0)))),
     Error::StatusesOverLimit},
    {"ActorSideTwo", oneAction(action(20, {})), Error::SideOutOfRange},
    {"ActorPositionSix", oneAction(action(16, {})), Error::PositionOutOfRange},
    {"ActorByte255", oneAction(action(255, {})), Error::SideOutOfRange},
    {"TargetSideTwo", oneAction(action(0, {target(200, -1)})), Error::SideOutOfRange},
    {"TargetPositionSeven", oneAction(action(0, {target(173, -1)})), Error::PositionOutOfRange},
    {"StatusPositionSix", oneAction(action(0, {}, {status(0xE0)})), Error::PositionOutOfRange},
    {"StatusPositionSeven", oneAction(action(0, {}, {status(0x71)})), Error::PositionOutOfRange},
};

class BattleRefusalTest : public BattleInfoTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BattleRefusalTest, RefusedAndNothingStored) {
  const Refusal& c = GetParam();
  auto held = std::make_unique<BattleInfo>();
  // These values stand for a record held earlier. They must survive, so the reader may not write
  // to the target before it has checked the whole record.
  held->cbCurrentWave = 42;
  held->nGold = 7;
  // Uses the reader directly because Deserialize() returns just 0 for a refusal, while the reader
  // also keeps the reason.
  BattleRecordReader reader;
  EXPECT_EQ(reader.read(reinterpret_cast<const char*>(c.wire.data()), static_cast<int>(c.wire.size()), *held),
            0);
  EXPECT_EQ(reader.error(), c.error) << BattleRecordReader::describe(reader.error());
  EXPECT_EQ(held->cbCurrentWave, 42);
  EXPECT_EQ(held->nGold, 7);
  EXPECT_EQ(held->cbCardCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Refusals, BattleRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                           return trestle::caseName(info.param.name);
                         });

// Every cut of a valid record is refused as cut short, without storing and
// without reading past the bytes given (AddressSanitizer watches the
// exactly sized copies).
TEST_F(BattleInfoTest, EveryCutIsRefused) {
  const Bytes wire = smallRecord();
  for (size_t n = 0; n < wire.size(); ++n) {
    // The buffer is exactly n bytes, so a read of byte n leaves the allocation. For the empty cut
    // one byte is allocated, but the length passed is still 0.
    std::unique_ptr<char[]> cut(new char[n ? n : 1]);
    std::memcpy(cut.get(), wire.data(), n);
    auto held = std::make_unique<BattleInfo>();
    BattleRecordReader reader;
    EXPECT_EQ(reader.read(cut.get(), static_cast<int>(n), *held), 0) << n;
    // A cut must not be mistaken for a limit or range error, which would happen if a field were
    // checked before its bytes were known to be there.
    EXPECT_EQ(reader.error(), Error::CutShort) << n;
    EXPECT_EQ(held->cbCurrentWave, 0) << n;
  }
  // A null buffer is refused even when the length claims 100 bytes.
  EXPECT_EQ(BattleInfo().Deserialize(nullptr, 100), 0);
}

// Deserialize() hides the error code from its caller, so the log is where the reason can be found.
// Actor 20 is side 2, hence the text about the side.
TEST_F(BattleInfoTest, RefusalIsLoggedWithItsReason) {
  auto held = std::make_unique<BattleInfo>();
  const Bytes wire = oneAction(action(20, {}));
  EXPECT_EQ(readInto(*held, wire), 0);
  EXPECT_TRUE(log.contains("battle record refused: side above 1"));
}

}  // namespace
