#pragma once
// The app's Java part, scripted: defined static methods can be found and
// answer a fixed result; undefined ones fail the lookup. Every call is
// recorded. Class paths compare with "." and "/" treated alike. Installed
// as the Java bridge while it lives.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "trestle/services/JavaBridge.h"

namespace trestle {

class FakeJava : public JavaBridge {
 public:
  struct Call {
    std::string cls;  // as the caller spelt it
    std::string name;
    std::string signature;
    std::vector<JavaArg> args;
  };

  class Method {
   public:
    Method& returns(const std::string& text);
    Method& returns(const char* text);  // null: a null Java text
    Method& returns(bool value);
    Method& returns(int value);

   private:
    friend class FakeJava;
    std::optional<std::string> text_;
    bool boolValue_ = false;
    int intValue_ = 0;
  };

  FakeJava();
  ~FakeJava() override;
  FakeJava(const FakeJava&) = delete;
  FakeJava& operator=(const FakeJava&) = delete;

  // Defining a method again replaces its result.
  Method& define(const std::string& cls, const std::string& name, const std::string& signature);
  void undefine(const std::string& cls, const std::string& name, const std::string& signature);

  // The device queries of the audio module's Java helper; nullopt removes
  // the method, so the lookup fails.
  void setDeviceImei(std::optional<std::string> imei);
  void setDeviceModel(std::optional<std::string> model);
  void setNetworkReachable(std::optional<bool> reachable);

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call> calls(const std::string& name) const;
  size_t callCount(const std::string& name) const { return calls(name).size(); }
  // Lookups that failed, as "class name signature".
  const std::vector<std::string>& failedLookups() const { return failed_; }
  void clearCalls();

  // A native callback from the Java part: runs on the main thread at the
  // next frame (through MainQueue).
  void post(std::function<void()> callback);

  bool findStatic(const char* cls, const char* name, const char* signature, JavaMethod& out) override;
  void callVoid(const JavaMethod& method, std::initializer_list<JavaArg> args) override;
  std::optional<std::string> callText(const JavaMethod& method, std::initializer_list<JavaArg> args) override;
  bool callBool(const JavaMethod& method, std::initializer_list<JavaArg> args) override;
  int callInt(const JavaMethod& method, std::initializer_list<JavaArg> args) override;

 private:
  using Key = std::tuple<std::string, std::string, std::string>;
  static Key keyOf(const std::string& cls, const std::string& name, const std::string& signature);
  const Method* record(const JavaMethod& method, std::initializer_list<JavaArg> args);

  std::map<Key, Method> methods_;
  std::vector<Call> calls_;
  std::vector<std::string> failed_;
};

}  // namespace trestle
