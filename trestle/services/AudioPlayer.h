#pragma once
// Background music and sound effects without sound: the player keeps the
// state a real one would have and logs every change, so tests can check
// what the game asked for. Also home of three device queries answered by
// the app's Java helper class. Main thread only.
#include <optional>
#include <string>
#include <vector>

namespace trestle {

enum class MusicState { Stopped, Playing, Paused };

class AudioPlayer {
 public:
  // The Java helper class whose static methods answer the device queries.
  static constexpr const char* kDeviceHelperClass = "org/trestle/platform/DeviceHelper";

  static AudioPlayer& instance();
  static void resetForTests();

  // Starts `file` from its beginning (also when it already plays).
  void playMusic(const std::string& file, bool loop = false);
  void stopMusic();
  // Only playing music pauses; only paused music resumes.
  void pauseMusic();
  void resumeMusic();
  bool isMusicPlaying() const { return musicState_ == MusicState::Playing; }
  MusicState musicState() const { return musicState_; }
  // The last file asked for ("" before any).
  const std::string& musicFile() const { return musicFile_; }
  bool musicLoop() const { return musicLoop_; }

  // Ids start at 1. Effects never end on their own here; they count as
  // sounding until stopAllEffects().
  unsigned playEffect(const std::string& file, bool loop = false);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  bool effectsPaused() const { return effectsPaused_; }
  unsigned soundingEffects() const { return sounding_; }
  // Every effect file played, in order.
  const std::vector<std::string>& effectsPlayed() const { return effects_; }

  // "music play <file> loop|once", "music stop", "music pause",
  // "music resume", "effect <id> <file>", "effects pause",
  // "effects resume", "effects stop". Calls that change nothing (pausing
  // music that does not play) are not logged.
  const std::vector<std::string>& events() const { return events_; }
  void clearEvents() { events_.clear(); }

  // Device queries through the Java helper ("getTelephonyImei",
  // "getTelephonyModel", "isConnectingToInternet"). The texts stay valid
  // until the next call of the same query; null (and false) when the
  // method cannot be found or answers null.
  static const char* deviceImei();
  static const char* deviceModel();
  static bool isNetworkReachable();

 private:
  AudioPlayer() = default;
  void reset();

  MusicState musicState_ = MusicState::Stopped;
  std::string musicFile_;
  bool musicLoop_ = false;
  std::vector<std::string> effects_;
  unsigned nextEffect_ = 1;
  unsigned sounding_ = 0;
  bool effectsPaused_ = false;
  std::vector<std::string> events_;
};

}  // namespace trestle
