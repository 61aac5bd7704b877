#include <gtest/gtest.h>

#include "core/LocalUserInfo.h"
#include "core/SettingsKeys.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/LogCapture.h"

namespace {

class LocalUserInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trestle::KeyValueStore::resetForTests();
    trestle::KeyValueStore::instance().setPersistent(false);
  }
  void TearDown() override { trestle::KeyValueStore::resetForTests(); }
  trestle::LogCapture log;
};

TEST_F(LocalUserInfoTest, AccountRememberedOnlyWithNameAndImei) {
  struct Case {
    const char* name;
    const char* imei;
    bool remembered;
  } cases[] = {{"player", "8655", true}, {"player", "", false}, {"", "8655", false}, {"", "", false}};
  for (const Case& c : cases) {
    auto& store = trestle::KeyValueStore::instance();
    store.setString(settings::kUserName, c.name);
    store.setString(settings::kImei, c.imei);
    LocalUserInfo info;
    EXPECT_EQ(info.getFlag(), c.remembered) << c.name << "/" << c.imei;
    EXPECT_EQ(info.getUserName(), c.name);
    EXPECT_EQ(info.getImei(), c.imei);
  }
  EXPECT_TRUE(log.contains("new a golbal"));
  EXPECT_TRUE(log.contains("zzzz  userName =player"));
  EXPECT_TRUE(log.contains("getImeiFromLocal"));
  EXPECT_FALSE(log.contains("8655"));
}

TEST_F(LocalUserInfoTest, AccountStoreAndLogOut) {
  auto& store = trestle::KeyValueStore::instance();
  LocalUserInfo info;
  info.setUserName("");
  info.safeUserName();  // an empty value is not stored
  EXPECT_FALSE(store.has(settings::kUserName));
  info.setUserName("player");
  info.setImei("8655");
  int flushes = store.flushCount();
  info.safeUserName();
  info.safeImei();
  EXPECT_EQ(store.flushCount(), flushes + 2);
  store.reload();
  EXPECT_EQ(store.getString(settings::kUserName), "player");
  EXPECT_EQ(store.getString(settings::kImei), "8655");

  info.setFlag(false);
  EXPECT_FALSE(info.getFlag());
  store.reload();  // flushed: survives a restart
  EXPECT_EQ(store.getString(settings::kUserName), "");
  EXPECT_EQ(store.getString(settings::kImei), "");
  info.setFlag(true);
  EXPECT_TRUE(info.getFlag());
}

}  // namespace
