#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetDir.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/LocalCard.h"
#include "core/UserInfoRecords.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/LogCapture.h"

namespace {

class LocalCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trestle::KeyValueStore::resetForTests();
    trestle::KeyValueStore::instance().setPersistent(false);
    // Handbook numbers 1, 512, 0 (never valid) and 513 (beyond the default flags).
    assets.put(
        "data/Card.xml",
        "<t><c id='11'><n>a</n><v>1</v><v>1</v><v>30</v><v>1</v><v>0</v><v>0</v><v>0</v><v>1</v></c>"
        "<c id='12'><n>b</n><v>1</v><v>1</v><v>30</v><v>1</v><v>0</v><v>0</v><v>0</v><v>512</v></c>"
        "<c id='13'><n>c</n><v>1</v><v>1</v><v>30</v><v>1</v><v>0</v><v>0</v><v>0</v><v>0</v></c>"
        "<c id='14'><n>d</n><v>1</v><v>1</v><v>30</v><v>1</v><v>0</v><v>0</v><v>0</v><v>513</v></c></t>");
    LMMemData::GetInstance()->setBaseCardMap();
  }
  void TearDown() override {
    GlobalUserData::distroyInstance();
    LMMemData::destroyInstance();
    trestle::KeyValueStore::resetForTests();
  }
  static std::string writable(const char* name) { return trestle::FileSystem::instance().writableFile(name); }
  static void becomeUser(int id) {
    auto* user = new tagUserInfo();
    user->nUserID = id;
    GlobalUserData::getInstance()->userData = user;
  }

  AssetDir assets;
  trestle::LogCapture log;
};

TEST_F(LocalCardTest, MissingFlagFileGives512NotSeen) {
  LocalCard flags;
  flags.initData();
  ASSERT_EQ(flags.count(), 512);
  for (unsigned char f : flags.flags()) ASSERT_EQ(f, LocalCard::kNotSeen);
  EXPECT_EQ(flags.getCardFlag(11), 1);
  EXPECT_EQ(flags.getCardFlag(12), 1);
}

TEST_F(LocalCardTest, SetCardOkOnlyInsideTheFlags) {
  LocalCard flags;
  flags.initData();
  for (int id : {11, 12, 13, 14, 404}) flags.setCardOK(id);
  EXPECT_EQ(flags.flags()[0], LocalCard::kSeen);
  EXPECT_EQ(flags.flags()[511], LocalCard::kSeen);
  int seen = 0;
  for (unsigned char f : flags.flags()) seen += f == LocalCard::kSeen;
  EXPECT_EQ(seen, 2);  // handbook numbers 0 and 513 and the unknown card changed nothing
  struct Case {
    int card, flag;
  } cases[] = {{11, 2}, {12, 2}, {13, 0}, {14, 0}, {404, 0}};
  for (const Case& c : cases) EXPECT_EQ(flags.getCardFlag(c.card), c.flag) << c.card;
  EXPECT_TRUE(log.contains("error getCardFlag in cardID=13"));
  EXPECT_TRUE(log.contains("error getCardFlag in cardID=14"));
}

TEST_F(LocalCardTest, LocalDatBeforeTheUserRecordThenUserIdDat) {
  LocalCard flags;
  flags.initData();
  flags.setCardOK(11);
  ASSERT_TRUE(flags.saveData());
  auto local = trestle::FileSystem::instance().read(writable("local.dat"));
  ASSERT_TRUE(local);
  EXPECT_EQ(local->size(), 512u);
  EXPECT_EQ((*local)[0], 0x02);

  becomeUser(77);
  LocalCard user;
  user.initData();  // "77.dat" does not exist yet: defaults, not local.dat's flags
  EXPECT_EQ(user.getCardFlag(11), 1);
  user.setCardOK(12);
  ASSERT_TRUE(user.saveData());
  auto own = trestle::FileSystem::instance().read(writable("77.dat"));
  ASSERT_TRUE(own);
  EXPECT_EQ((*own)[511], 0x02);
  EXPECT_EQ((*own)[0], 0x01);
}

TEST_F(LocalCardTest, ExistingFileBytesBecomeTheFlags) {
  becomeUser(5);
  const unsigned char raw[] = {0x02, 0x01, 0x02};
  ASSERT_TRUE(trestle::FileSystem::instance().write(writable("5.dat"), raw, sizeof raw));
  LocalCard flags;
  flags.initData();
  EXPECT_EQ(flags.count(), 3);
  EXPECT_EQ(flags.getCardFlag(11), 2);
  EXPECT_EQ(flags.getCardFlag(12), 0);  // 512 is beyond three flags
  flags.setCardOK(12);
  EXPECT_EQ(flags.count(), 3);

  ASSERT_TRUE(trestle::FileSystem::instance().write(writable("5.dat"), raw, 0));
  flags.initData();  // an empty file reads like a missing one
  EXPECT_EQ(flags.count(), 512);
}

}  // namespace
