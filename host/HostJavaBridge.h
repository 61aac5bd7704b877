#pragma once
// The desktop's stand-in for the app's Java part: the device queries answer
// the edition's IMEI and model and a reachable network; the channel's
// log-in (MyYelkoInterface(4)) answers, on the main thread at the next
// frame, with a session code, as the channel kit would; everything else
// the game calls is printed and otherwise ignored.
#include <functional>
#include <string>

#include "trestle/services/JavaBridge.h"

class HostJavaBridge : public trestle::JavaBridge {
 public:
  using Printer = std::function<void(const std::string&)>;

  HostJavaBridge(std::string imei, std::string model, std::string sessionCode, Printer print);

  bool findStatic(const char* cls, const char* name, const char* signature,
                  trestle::JavaMethod& out) override;
  void callVoid(const trestle::JavaMethod& method, std::initializer_list<trestle::JavaArg> args) override;
  std::optional<std::string> callText(const trestle::JavaMethod& method,
                                      std::initializer_list<trestle::JavaArg> args) override;
  bool callBool(const trestle::JavaMethod& method, std::initializer_list<trestle::JavaArg> args) override;
  int callInt(const trestle::JavaMethod& method, std::initializer_list<trestle::JavaArg> args) override;

 private:
  std::string m_imei;
  std::string m_model;
  std::string m_sessionCode;
  Printer m_print;
};
