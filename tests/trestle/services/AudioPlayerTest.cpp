#include "trestle/services/AudioPlayer.h"

#include <gtest/gtest.h>

#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

class AudioPlayerTest : public HeadlessTest {
 protected:
  AudioPlayer& player = AudioPlayer::instance();
};

TEST_F(AudioPlayerTest, MusicTransitions) {
  enum Op { Play, Stop, Pause, Resume };
  struct Case {
    const char* name;
    std::vector<Op> ops;
    MusicState want;
    std::vector<std::string> events;
  } cases[] = {
      {"pause before anything plays", {Pause, Resume}, MusicState::Stopped, {}},
      {"pause and resume", {Play, Pause, Pause, Resume, Resume}, MusicState::Playing,
       {"music play music/a.OGG loop", "music pause", "music resume"}},
      {"stop while paused", {Play, Pause, Stop, Resume}, MusicState::Stopped,
       {"music play music/a.OGG loop", "music pause", "music stop"}},
      {"play again restarts", {Play, Pause, Play}, MusicState::Playing,
       {"music play music/a.OGG loop", "music pause", "music play music/a.OGG loop"}},
      {"stop twice", {Play, Stop, Stop}, MusicState::Stopped, {"music play music/a.OGG loop", "music stop"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioPlayer::resetForTests();
    for (Op op : c.ops) {
      switch (op) {
        case Play: player.playMusic("music/a.OGG", true); break;
        case Stop: player.stopMusic(); break;
        case Pause: player.pauseMusic(); break;
        case Resume: player.resumeMusic(); break;
      }
    }
    EXPECT_EQ(audio.musicState(), c.want);
    EXPECT_EQ(audio.musicPlaying(), c.want == MusicState::Playing);
    EXPECT_EQ(audio.events(), c.events);
  }
}

TEST_F(AudioPlayerTest, MusicRemembersFileAndLoop) {
  player.playMusic("music/backMusic1.OGG", true);
  player.playMusic("music/voice.OGG", false);
  EXPECT_EQ(audio.music(), "music/voice.OGG");
  EXPECT_FALSE(audio.musicLoop());
}

TEST_F(AudioPlayerTest, EffectsPauseResumeAndStopAll) {
  EXPECT_EQ(player.playEffect("music/click.ogg"), 1u);
  EXPECT_EQ(player.playEffect("music/hit.ogg"), 2u);
  player.pauseAllEffects();
  EXPECT_TRUE(audio.effectsPaused());
  player.resumeAllEffects();
  player.resumeAllEffects();
  EXPECT_FALSE(audio.effectsPaused());
  EXPECT_EQ(audio.soundingEffects(), 2u);
  player.pauseAllEffects();
  player.stopAllEffects();
  EXPECT_EQ(audio.soundingEffects(), 0u);
  EXPECT_FALSE(audio.effectsPaused());
  EXPECT_EQ(audio.effects(), (std::vector<std::string>{"music/click.ogg", "music/hit.ogg"}));
  EXPECT_EQ(audio.events(),
            (std::vector<std::string>{"effect 1 music/click.ogg", "effect 2 music/hit.ogg", "effects pause",
                                      "effects resume", "effects pause", "effects stop"}));
}

}  // namespace
}  // namespace trestle
