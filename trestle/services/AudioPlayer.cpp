#include "trestle/services/AudioPlayer.h"

#include "trestle/services/JavaBridge.h"

namespace trestle {
namespace {

// Keeps the last answer of one text query alive until the next call.
struct TextAnswer {
  std::optional<std::string> value;
  const char* get() const { return value ? value->c_str() : nullptr; }
};

std::optional<std::string> askText(const char* method) {
  JavaBridge& java = JavaBridge::instance();
  JavaMethod m;
  if (!java.findStatic(AudioPlayer::kDeviceHelperClass, method, "()Ljava/lang/String;", m)) return std::nullopt;
  return java.callText(m, {});
}

}  // namespace

AudioPlayer& AudioPlayer::instance() {
  static AudioPlayer* p = new AudioPlayer;
  return *p;
}

void AudioPlayer::resetForTests() { instance().reset(); }

void AudioPlayer::reset() { *this = AudioPlayer(); }

void AudioPlayer::playMusic(const std::string& file, bool loop) {
  musicFile_ = file;
  musicLoop_ = loop;
  musicState_ = MusicState::Playing;
  events_.push_back("music play " + file + (loop ? " loop" : " once"));
}

void AudioPlayer::stopMusic() {
  if (musicState_ == MusicState::Stopped) return;
  musicState_ = MusicState::Stopped;
  events_.push_back("music stop");
}

void AudioPlayer::pauseMusic() {
  if (musicState_ != MusicState::Playing) return;
  musicState_ = MusicState::Paused;
  events_.push_back("music pause");
}

void AudioPlayer::resumeMusic() {
  if (musicState_ != MusicState::Paused) return;
  musicState_ = MusicState::Playing;
  events_.push_back("music resume");
}

unsigned AudioPlayer::playEffect(const std::string& file, bool /*loop*/) {
  unsigned id = nextEffect_++;
  effects_.push_back(file);
  ++sounding_;
  events_.push_back("effect " + std::to_string(id) + " " + file);
  return id;
}

void AudioPlayer::pauseAllEffects() {
  if (effectsPaused_) return;
  effectsPaused_ = true;
  events_.push_back("effects pause");
}

void AudioPlayer::resumeAllEffects() {
  if (!effectsPaused_) return;
  effectsPaused_ = false;
  events_.push_back("effects resume");
}

void AudioPlayer::stopAllEffects() {
  sounding_ = 0;
  effectsPaused_ = false;
  events_.push_back("effects stop");
}

const char* AudioPlayer::deviceImei() {
  static TextAnswer answer;
  answer.value = askText("getTelephonyImei");
  return answer.get();
}

const char* AudioPlayer::deviceModel() {
  static TextAnswer answer;
  answer.value = askText("getTelephonyModel");
  return answer.get();
}

bool AudioPlayer::isNetworkReachable() {
  JavaBridge& java = JavaBridge::instance();
  JavaMethod m;
  if (!java.findStatic(kDeviceHelperClass, "isConnectingToInternet", "()Z", m)) return false;
  return java.callBool(m, {});
}

}  // namespace trestle
