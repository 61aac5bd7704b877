// The settings panel: its four switches as they show on entry, what each
// press does at once, and what leaving stores and applies (the sound
// switches, the hub music started again, the screen lock through the Java
// part, the banner switch per player).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusWorld.h"
#include "control/CMenuUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelIds.h"
#include "hub/sysSetting.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/services/AudioPlayer.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/NodeQuery.h"

namespace menustest {
namespace {

using trestle::MusicState;

// The id ends the per-player keys, so the tests below look for lock_42 and broadcastLock_42.
constexpr int kUser = 42;

class SettingsTest : public MenusWorld {
 protected:
  void SetUp() override {
    MenusWorld::SetUp();
    setUser(kUser);
  }
  sysSetting* settingsPanel() const { return panel<sysSetting>(PanelId::sysSetting); }
  void open() { show(PanelId::sysSetting); }
  void press(int tag) { settingsPanel()->menuCallBack(nullptr, menuTagArg(tag)); }
  // Showing panel 0 takes the settings away. Storing and applying hang on this step, so a test
  // that checks the store has to call it first.
  void leave() { show(0); }
  // False for a hidden mark and also for one that does not exist, so it cannot tell an unset
  // switch from a closed panel.
  bool marked(int tag) const {
    trestle::Sprite* mark = settingsPanel()->checkMark(tag);
    return mark && mark->isVisible();
  }
  // The hub's music as the in-game scene starts it.
  void playHubMusic(bool paused) {
    trestle::AudioPlayer::instance().playMusic(sysSetting::kHubMusic, true);
    if (paused) trestle::AudioPlayer::instance().pauseMusic();
    // The start and the pause made here are wiped from the list, so a test sees just the events
    // the panel caused.
    audio.clearEvents();
  }
};

TEST_F(SettingsTest, FourRowsWithCaptionsAndMarksFromTheSettings) {
  // All values are set before opening, because the marks are drawn on entry. The two sound marks
  // follow the switches in memory; lock and banner are read from the store under the player's key.
  store().seed({{"lock_42", "true"}, {"broadcastLock_42", "false"}});
  g->musicOn = true;
  g->effectOn = false;
  open();
  CMenuUi* menu = settingsPanel()->menu();
  ASSERT_NE(menu, nullptr);
  const char* captions[] = {"背景音乐", "音乐特效", "屏幕锁屏", "系统广播"};
  // Starts higher than any row can be, so the first comparison passes and each later row has to
  // lie below the one before.
  float lastY = 1e9f;
  for (int tag = 3; tag <= 6; ++tag) {
    trestle::MenuItem* item = menu->getItemByTag(tag);
    ASSERT_NE(item, nullptr) << tag;
    EXPECT_NE(trestle::NodeQuery::findText(item, captions[tag - 3]), nullptr) << tag;
    EXPECT_LT(item->position().y, lastY);
    lastY = item->position().y;
  }
  // First row at 0.8 of the frame, each next one its height and 20 lower.
  EXPECT_FLOAT_EQ(menu->getItemByTag(3)->position().y, 800);
  EXPECT_FLOAT_EQ(menu->getItemByTag(4)->position().y, 800 - 140);
  EXPECT_TRUE(marked(3));
  EXPECT_FALSE(marked(4));
  EXPECT_TRUE(marked(5));
  EXPECT_FALSE(marked(6));
  // Opening the panel also carries the stored banner switch into memory, with no press needed.
  EXPECT_FALSE(g->broadcastOn);
}

TEST_F(SettingsTest, MusicOffPausesAtOnceAndLeavingStoresItAndKeepsItPaused) {
  playHubMusic(false);
  open();
  press(sysSetting::kMusicTag);
  EXPECT_FALSE(marked(3));
  // The press takes effect at once in sound and memory, while the store is written on leaving.
  EXPECT_EQ(audio.musicState(), MusicState::Paused);
  EXPECT_FALSE(g->musicOn);
  // Taken just before leaving, so flushes made earlier cannot satisfy the check below.
  const int flushes = store().flushCount();
  leave();
  EXPECT_EQ(store().raw("bgMusic"), std::optional<std::string>("false"));
  // Leaving writes both sound switches, including the one nobody touched.
  EXPECT_EQ(store().raw("soundEffect"), std::optional<std::string>("true"));
  EXPECT_GT(store().flushCount(), flushes);
  EXPECT_EQ(audio.musicState(), MusicState::Paused);
  // Reading the store anew shows that the value was really written out. The default given is true,
  // so a missing key would fail the check.
  store().reload();
  EXPECT_FALSE(store().getBool("bgMusic", true)) << "stored for good";
}

TEST_F(SettingsTest, MusicOnAgainRestartsTheHubMusicFromItsBeginningOnLeaving) {
  store().seed({{"bgMusic", "false"}});
  // Brings the seeded switch into memory, where the panel looks for it. The music is then started
  // paused, as it would be for a player who had turned it off.
  g->getSound();
  playHubMusic(true);
  open();
  EXPECT_FALSE(marked(3));
  press(sysSetting::kMusicTag);
  EXPECT_TRUE(marked(3));
  EXPECT_EQ(audio.musicState(), MusicState::Playing);
  // The press has already resumed the music; its events are cleared so that the list below holds
  // those of leaving. Stop followed by play is what makes the music start from its beginning.
  audio.clearEvents();
  leave();
  EXPECT_EQ(audio.events(), (std::vector<std::string>{"music stop", "music play music/backMusic2.OGG loop"}));
  EXPECT_EQ(audio.music(), "music/backMusic2.OGG");
  EXPECT_TRUE(audio.musicLoop());
  EXPECT_TRUE(store().getBool("bgMusic", false));
}

TEST_F(SettingsTest, EffectsPauseAtOnceAndStayPausedWhenLeftOff) {
  // An effect is played first so that the pause has something to act on.
  trestle::AudioPlayer::instance().playEffect("music/effect_SurBtn.OGG");
  open();
  press(sysSetting::kEffectTag);
  EXPECT_TRUE(audio.effectsPaused());
  EXPECT_FALSE(g->effectOn);
  leave();
  EXPECT_TRUE(audio.effectsPaused());
  EXPECT_EQ(store().raw("soundEffect"), std::optional<std::string>("false"));

  // The second visit starts from the switch left off, so the same press now turns the effects on
  // again.
  open();
  press(sysSetting::kEffectTag);
  EXPECT_FALSE(audio.effectsPaused());
  leave();
  EXPECT_TRUE(store().getBool("soundEffect", false));
}

struct LockCase {
  const char* name;
  const char* stored;  // null: never stored
  int presses;
  bool lockAfter;
  int wakeLockArg;  // 0 when the mark shows on leaving, 1 when hidden
};

class ScreenLock : public SettingsTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ScreenLock, IsStoredPerPlayerAndAppliedOnLeaving) {
  const LockCase& c = GetParam();
  if (c.stored) store().seed({{"lock_42", c.stored}});
  open();
  // Each press turns the mark over, so two presses end where they began and leaving applies the
  // value the panel opened with.
  for (int i = 0; i < c.presses; ++i) press(sysSetting::kLockTag);
  EXPECT_EQ(marked(5), c.lockAfter);
  EXPECT_TRUE(intArgs("wakeLockCloseOrOpen").empty()) << "applied only when the panel is left";
  leave();
  // One call exactly, even when nothing was pressed, and with the argument opposite to the mark: a
  // visible mark sends 0, a hidden one 1.
  EXPECT_EQ(intArgs("wakeLockCloseOrOpen"), (std::vector<std::vector<int>>{{c.wakeLockArg}}));
  // The default is the opposite of what is expected, so the check fails if nothing was stored.
  // This matters for the player who never set it: leaving writes false all the same.
  EXPECT_EQ(store().getBool("lock_42", !c.lockAfter), c.lockAfter);
  // A key ending in 0 would mean that the player's id was not used, and the setting would be
  // shared.
  EXPECT_FALSE(store().has("lock_0"));
}

INSTANTIATE_TEST_SUITE_P(Settings, ScreenLock,
                         ::testing::Values(LockCase{"never_set_unchanged", nullptr, 0, false, 1},
                                           LockCase{"never_set_marked", nullptr, 1, true, 0},
                                           LockCase{"locked_unchanged", "true", 0, true, 0},
                                           LockCase{"locked_unmarked", "true", 1, false, 1},
                                           LockCase{"marked_twice", "false", 2, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, TheBannerSwitchIsStoredPerPlayerAndReadOnTheNextEntry) {
  open();
  EXPECT_TRUE(marked(6)) << "on unless stored off";
  EXPECT_TRUE(g->broadcastOn);
  press(sysSetting::kBroadcastTag);
  EXPECT_FALSE(marked(6));
  EXPECT_FALSE(g->broadcastOn);
  leave();
  EXPECT_EQ(store().raw("broadcastLock_42"), std::optional<std::string>("false"));
  store().reload();
  EXPECT_FALSE(store().getBool("broadcastLock_42", true));

  // Memory is set against the store on purpose. The hidden mark and the switch going back to false
  // show that entry reads the stored value and not the one in memory.
  g->broadcastOn = true;
  open();
  EXPECT_FALSE(marked(6));
  EXPECT_FALSE(g->broadcastOn);
  press(sysSetting::kBroadcastTag);
  leave();
  EXPECT_TRUE(store().getBool("broadcastLock_42", false));
  EXPECT_TRUE(g->broadcastOn);
}

TEST_F(SettingsTest, BackGoesToTheSystemMenuAndOtherTagsOnlyLog) {
  open();
  // A tag outside the four switches and Back: it is logged and the panel stays.
  press(2);
  EXPECT_TRUE(logs().contains("tag 2"));
  EXPECT_EQ(showing(), PanelId::sysSetting);
  press(0);
  // The change of panel is checked after a frame has passed.
  frames.step();
  EXPECT_EQ(showing(), 5);
  // The panel object outlives its screen. Asking it for a mark gives null, and no children are
  // left in it.
  EXPECT_EQ(settingsPanel()->checkMark(3), nullptr) << "the screen is gone";
  EXPECT_EQ(settingsPanel()->childCount(), 0u);
}

}  // namespace
}  // namespace menustest
