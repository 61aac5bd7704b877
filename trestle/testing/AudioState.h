#pragma once
// Read-only view of what the audio player was asked to do.
#include <string>
#include <vector>

#include "trestle/services/AudioPlayer.h"

namespace trestle {

class AudioState {
 public:
  const std::string& music() const { return player().musicFile(); }
  MusicState musicState() const { return player().musicState(); }
  bool musicLoop() const { return player().musicLoop(); }
  bool musicPlaying() const { return player().isMusicPlaying(); }
  const std::vector<std::string>& effects() const { return player().effectsPlayed(); }
  bool effectsPaused() const { return player().effectsPaused(); }
  unsigned soundingEffects() const { return player().soundingEffects(); }
  const std::vector<std::string>& events() const { return player().events(); }
  void clearEvents() { AudioPlayer::instance().clearEvents(); }

 private:
  static const AudioPlayer& player() { return AudioPlayer::instance(); }
};

}  // namespace trestle
