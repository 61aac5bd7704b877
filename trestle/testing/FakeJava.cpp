#include "trestle/testing/FakeJava.h"

#include "trestle/base/MainQueue.h"
#include "trestle/services/AudioPlayer.h"

namespace trestle {

FakeJava::Method& FakeJava::Method::returns(const std::string& text) {
  text_ = text;
  return *this;
}

FakeJava::Method& FakeJava::Method::returns(const char* text) {
  if (text) {
    text_ = std::string(text);
  } else {
    text_.reset();
  }
  return *this;
}

FakeJava::Method& FakeJava::Method::returns(bool value) {
  boolValue_ = value;
  return *this;
}

FakeJava::Method& FakeJava::Method::returns(int value) {
  intValue_ = value;
  return *this;
}

FakeJava::FakeJava() { JavaBridge::install(this); }

FakeJava::~FakeJava() {
  if (&JavaBridge::instance() == this) JavaBridge::install(nullptr);
}

FakeJava::Key FakeJava::keyOf(const std::string& cls, const std::string& name, const std::string& signature) {
  return Key(normaliseClassPath(cls), name, signature);
}

FakeJava::Method& FakeJava::define(const std::string& cls, const std::string& name, const std::string& signature) {
  Method& m = methods_[keyOf(cls, name, signature)];
  m = Method();
  return m;
}

void FakeJava::undefine(const std::string& cls, const std::string& name, const std::string& signature) {
  methods_.erase(keyOf(cls, name, signature));
}

void FakeJava::setDeviceImei(std::optional<std::string> imei) {
  const char* sig = "()Ljava/lang/String;";
  if (imei) {
    define(AudioPlayer::kDeviceHelperClass, "getTelephonyImei", sig).returns(*imei);
  } else {
    undefine(AudioPlayer::kDeviceHelperClass, "getTelephonyImei", sig);
  }
}

void FakeJava::setDeviceModel(std::optional<std::string> model) {
  const char* sig = "()Ljava/lang/String;";
  if (model) {
    define(AudioPlayer::kDeviceHelperClass, "getTelephonyModel", sig).returns(*model);
  } else {
    undefine(AudioPlayer::kDeviceHelperClass, "getTelephonyModel", sig);
  }
}

void FakeJava::setNetworkReachable(std::optional<bool> reachable) {
  if (reachable) {
    define(AudioPlayer::kDeviceHelperClass, "isConnectingToInternet", "()Z").returns(*reachable);
  } else {
    undefine(AudioPlayer::kDeviceHelperClass, "isConnectingToInternet", "()Z");
  }
}

std::vector<FakeJava::Call> FakeJava::calls(const std::string& name) const {
  std::vector<Call> out;
  for (const Call& c : calls_)
    if (c.name == name) out.push_back(c);
  return out;
}

void FakeJava::clearCalls() {
  calls_.clear();
  failed_.clear();
}

void FakeJava::post(std::function<void()> callback) { MainQueue::instance().post(std::move(callback)); }

bool FakeJava::findStatic(const char* cls, const char* name, const char* signature, JavaMethod& out) {
  std::string c = cls ? cls : "", n = name ? name : "", s = signature ? signature : "";
  if (!methods_.count(keyOf(c, n, s))) {
    failed_.push_back(c + " " + n + " " + s);
    return false;
  }
  out = JavaMethod{c, n, s, nullptr, nullptr};
  return true;
}

const FakeJava::Method* FakeJava::record(const JavaMethod& method, std::initializer_list<JavaArg> args) {
  calls_.push_back({method.cls, method.name, method.signature, std::vector<JavaArg>(args)});
  auto it = methods_.find(keyOf(method.cls, method.name, method.signature));
  return it == methods_.end() ? nullptr : &it->second;
}

void FakeJava::callVoid(const JavaMethod& method, std::initializer_list<JavaArg> args) { record(method, args); }

std::optional<std::string> FakeJava::callText(const JavaMethod& method, std::initializer_list<JavaArg> args) {
  const Method* m = record(method, args);
  return m ? m->text_ : std::nullopt;
}

bool FakeJava::callBool(const JavaMethod& method, std::initializer_list<JavaArg> args) {
  const Method* m = record(method, args);
  return m && m->boolValue_;
}

int FakeJava::callInt(const JavaMethod& method, std::initializer_list<JavaArg> args) {
  const Method* m = record(method, args);
  return m ? m->intValue_ : 0;
}

}  // namespace trestle
