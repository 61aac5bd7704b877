/*
 * Checks the order in which the game tables are loaded and that the packaged sample data fits
 * together. The order tests run loadAllTables or single steps on the LMMemData singleton and read
 * the captured log to see which files were opened. The sample tests load the real assets once per
 * test and follow ids from one table to another. Both fixtures destroy the singleton at the end,
 * because tables left in it would carry over into the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetDir.h"
#include "core/CLMXmlData.h"
#include "core/CardEvolve.h"
#include "core/LMMemData.h"
#include "core/LMXml.h"
#include "core/SkillProperty.h"
#include "core/TableLoadOrder.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"
#include "trestle/testing/LogCapture.h"

namespace {

class TableLoadOrderTest : public ::testing::Test {
 protected:
  void TearDown() override { LMMemData::destroyInstance(); }
  AssetDir assets;
};

// Every file opened, in order, with the progress steps between them.
TEST_F(TableLoadOrderTest, NineteenStepsInTheFixedOrder) {
  trestle::LogCapture log;
  // Starts with one entry, so finding the list empty afterwards proves that the sink was called
  // and not merely that nothing was added.
  std::vector<TalkInfo> dialogues{TalkInfo{}};
  loadAllTables(
      *LMMemData::GetInstance(), [&](std::vector<TalkInfo>&& list) { dialogues = std::move(list); },
      [](int step) { trestle::log("progress %d", step); });
  std::vector<std::string> seen;
  for (const std::string& line : log.lines()) {
    // rfind with position 0 matches only at the start of the line. The prefix "XML fileName=data/"
    // is 18 characters long and "progress " is 9, so what remains is the bare file name or step
    // number.
    if (line.rfind("XML fileName=data/", 0) == 0) seen.push_back(line.substr(18));
    if (line.rfind("progress ", 0) == 0) seen.push_back(line.substr(9));
  }
  // A step's number follows the files it opens: step 1 covers the first seven files, and step 10
  // opens none. CardFrag.xml is read in steps 8 and 12, WeaponFrag.xml in 9 and 13. The asset
  // directory is empty here, so the list also shows that a missing file is logged and does not
  // stop the load.
  const std::vector<std::string> expected = {"OrderSkill.xml",
                                             "CardIntroduce.xml",
                                             "Scene.xml",
                                             "CardResolveInfo.xml",
                                             "CardSplit.xml",
                                             "CardExt.xml",
                                             "Card.xml",
                                             "1",
                                             "CardGrade.xml",
                                             "2",
                                             "CardProperty.xml",
                                             "3",
                                             "Goods.xml",
                                             "4",
                                             "CardContact.xml",
                                             "5",
                                             "Weapon.xml",
                                             "6",
                                             "WeaponEffect.xml",
                                             "7",
                                             "CardFrag.xml",
                                             "8",
                                             "WeaponFrag.xml",
                                             "9",
                                             "10",
                                             "WeaponResolveInfo.xml",
                                             "11",
                                             "CardFrag.xml",
                                             "12",
                                             "WeaponFrag.xml",
                                             "13",
                                             "CaptionInfo.xml",
                                             "14",
                                             "GradeInfo.xml",
                                             "15",
                                             "GoodsFromInfo.xml",
                                             "16",
                                             "WeaponContact.xml",
                                             "17",
                                             "Copy.xml",
                                             "18",
                                             "TalkInfo.xml",
                                             "19"};
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(dialogues.empty());  // the sink's list was replaced (no file: no dialogues)
}

TEST_F(TableLoadOrderTest, StepNumbersOutsideTheListDoNothing) {
  trestle::LogCapture log;
  loadTableStep(*LMMemData::GetInstance(), 0, nullptr);
  loadTableStep(*LMMemData::GetInstance(), 20, nullptr);
  // Step 10 lies inside the range of 1 to 19 but has no file to open, so it leaves the log as
  // empty as 0 and 20 do.
  loadTableStep(*LMMemData::GetInstance(), 10, nullptr);
  EXPECT_FALSE(log.contains("XML fileName="));
}

TEST_F(TableLoadOrderTest, DestroyThenGetInstanceIsEmpty) {
  assets.put("data/Card.xml", "<t><c id='1'><n>甲</n></c></t>");
  assets.put("data/CardFrag.xml", "<t><f id='1'><n>甲</n><e>9</e></f></t>");
  LMMemData* first = LMMemData::GetInstance();
  // Both callbacks may be null: the dialogues then have no receiver and no progress is reported.
  loadAllTables(*first, nullptr, nullptr);
  ASSERT_NE(first->findBaseCardById(1), nullptr);
  EXPECT_EQ(first->cardFragTable().size(), 1u);  // loaded twice, one copy
  LMMemData::destroyInstance();
  // The instance has to be fetched again after destroyInstance; the old pointer must not be used.
  // The test looks at the contents and not at the address, since a new object may be placed where
  // the old one was.
  LMMemData* fresh = LMMemData::GetInstance();
  EXPECT_TRUE(fresh->getBaseCardMap().empty());
  EXPECT_EQ(fresh->findGCardFragById(1), nullptr);
  EXPECT_EQ(fresh->cardFragTable().size(), 0u);
}

// The packaged sample data set: every table loads and the tables agree with
// one another (what the desktop host and the integration tests rely on).
class SampleDataTest : public ::testing::Test {
 protected:
  // The asset root must be set before the load, since the tables are read through the shared
  // FileSystem. Resetting it first drops the state of earlier tests, and TearDown resets it again
  // so that this root does not reach later ones.
  void SetUp() override {
    std::string root = GAME_REPO_ASSETS;
    trestle::FileSystem::resetForTests();
    trestle::FileSystem::instance().setAssetRoots({root});
    trestle::setLogToStderr(false);
    // The dialogues are handed to the sink and not looked up in LMMemData by these tests, so the
    // fixture keeps them in talks.
    loadAllTables(
        *LMMemData::GetInstance(), [this](std::vector<TalkInfo>&& t) { talks = std::move(t); }, nullptr);
  }
  void TearDown() override {
    LMMemData::destroyInstance();
    trestle::setLogToStderr(true);
    trestle::FileSystem::resetForTests();
  }
  std::vector<TalkInfo> talks;
};

TEST_F(SampleDataTest, TablesAreCoherent) {
  LMMemData* d = LMMemData::GetInstance();
  const auto& cards = d->getBaseCardMap();
  EXPECT_GE(cards.size(), 30u);
  // One slot more than the highest handbook number, 512, so that a number can be used as the index
  // directly.
  std::vector<bool> book(513, false);
  for (const auto& [id, card] : cards) {
    EXPECT_GE(card->cardIndex, 1) << id;
    // This check stops the test, while its neighbours let it go on, because the number is used as
    // an index into book right below.
    ASSERT_LE(card->cardIndex, 512) << id;
    EXPECT_FALSE(book[card->cardIndex]) << "handbook number twice: " << card->cardIndex;
    book[card->cardIndex] = true;
    // Each card needs a property row for its own star and attack type at the starting values 1 and
    // 0; a new combination in the card file needs a matching row there.
    EXPECT_NE(d->findCardProperty(card->star, 1, 0, card->attackType), nullptr) << id;
    EXPECT_NE(d->findCardGrade(1, card->star), nullptr) << id;
    // The introduction finder returns a record and not a pointer, so a miss shows as an id that
    // differs from the one asked for.
    EXPECT_EQ(d->findCardIntroduce(id).id, id);
  }
  for (int g = 1; g <= 31; ++g) EXPECT_NE(d->findGoodById(g), nullptr) << g;
  for (int c : {101, 102, 103}) {
    ASSERT_NE(d->findGameFBById(c), nullptr) << c;
    // Scene ids are built from the copy id and a number from 1 to 5: copy 101 has 10101 to 10105,
    // copy 103 ends at 10305.
    for (int s = 1; s <= 5; ++s) EXPECT_NE(d->findSceneById(c * 100 + s), nullptr) << c * 100 + s;
  }
  EXPECT_FALSE(d->findGameFBById(102)->hasDis());
  for (const auto& [id, w] : d->getLMWeaponMap())
    EXPECT_NE(d->findWeaponEffectById(w->getEffectId()), nullptr) << id;
  // Each fragment must name an existing card as its target. The ASSERT guards the dereference in
  // the next check.
  for (int f = 1001; f <= 1012; ++f) {
    const Frag* frag = d->findGCardFragById(f);
    ASSERT_NE(frag, nullptr) << f;
    EXPECT_NE(d->findBaseCardById(frag->targetId), nullptr) << f;
  }
  EXPECT_EQ(d->findCaptionInfoMap(1).id, 1);
  EXPECT_EQ(d->findGradeInfoMapbyLV(60).level, 60);
  EXPECT_FALSE(d->findScenceBygoodID(5).empty());

  int doors[] = {11111111, 22222222, 10101};
  for (int door : doors) {
    bool found = false;
    // Several dialogues may share a door key. It is enough that one of them has lines, so a
    // dialogue with only a door element does not count.
    for (const TalkInfo& t : talks) found = found || (t.doorKey == door && !t.lines.empty());
    EXPECT_TRUE(found) << door;
  }
  // The speaker of each line must be a card in the base table, so adding a dialogue may also mean
  // adding a card.
  for (const TalkInfo& t : talks)
    for (const TalkCardInfo& line : t.lines)
      EXPECT_NE(d->findBaseCardById(line.cardId), nullptr) << line.cardId;

  EXPECT_FALSE(d->NewInfoXml().empty());
  std::map<int, std::string> sur, given;
  d->readNameXml(sur, given, "data/NameSystem.xml");
  // A name with an empty surname is stored only among the given names, so the strict comparison
  // requires at least one such name in the sample file.
  EXPECT_LT(sur.size(), given.size());
  EXPECT_GT(sur.size(), 0u);

  // The per-call tables and the help texts parse and answer too.
  CLMXmlData perCall;
  for (const auto& [id, card] : cards) {
    // A skill id of zero or less means there is nothing to look up, so such cards are passed over.
    if (card->skillID <= 0) continue;
    SkillProperty skill;
    EXPECT_TRUE(perCall.getSkillById(card->skillID, skill)) << id;
  }
  CardEvolve recipe;
  EXPECT_TRUE(perCall.getCardEvolve(41, 15, 0, 1, recipe));
  LMXml help;
  help.OpenXml("data/explain.xml");
  // Eleven consecutive topics, 3 to 13, must be present; a gap in the help file is reported with
  // its topic number.
  for (int topic = 3; topic <= 13; ++topic) EXPECT_NE(help.getElementById(topic), nullptr) << topic;
}

}  // namespace
