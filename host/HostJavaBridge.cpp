/*
 * Answers the game's Java calls on the desktop by comparing method names. findStatic() fills in
 * the method record, and the call functions then choose their answer from that record's name. The
 * log-in is the one call with a delayed effect: its session code comes back through the main
 * queue.
 */
#include "HostJavaBridge.h"

#include <utility>

#include "core/JavaCallbacks.h"
#include "core/QuitGame.h"
#include "trestle/base/MainQueue.h"

HostJavaBridge::HostJavaBridge(std::string imei, std::string model, std::string sessionCode, Printer print)
    : m_imei(std::move(imei)),
      m_model(std::move(model)),
      m_sessionCode(std::move(sessionCode)),
      m_print(std::move(print)) {}

bool HostJavaBridge::findStatic(const char* cls, const char* name, const char* signature,
                                trestle::JavaMethod& out) {
  // Null strings become empty ones, because building a std::string from a null pointer is
  // undefined.
  out.cls = normaliseClassPath(cls ? cls : "");
  out.name = name ? name : "";
  out.signature = signature ? signature : "";
  return true;  // every method the game knows has a desktop answer
}

void HostJavaBridge::callVoid(const trestle::JavaMethod& method,
                              std::initializer_list<trestle::JavaArg> args) {
  // The count is tested before begin() is read, so an empty argument list is never dereferenced.
  if (method.name == "MyYelkoInterface" && args.size() == 1 && args.begin()->intValue == 4) {
    m_print("channel log-in started; the desktop channel answers with a session code");
    const std::string code = m_sessionCode;
    // Posted, not called here, so the game's call returns before its callback runs. The lambda
    // owns its copy of the code and does not depend on this bridge.
    trestle::MainQueue::instance().post([code] { JavaCallbacks::UpCode(code.c_str()); });
    return;
  }
  if (method.name == "reMoveWebView" || method.name == "wakeLockCloseOrOpen") return;  // nothing to show
  m_print("java: " + method.name);
}

std::optional<std::string> HostJavaBridge::callText(const trestle::JavaMethod& method,
                                                    std::initializer_list<trestle::JavaArg>) {
  if (method.name == "getTelephonyImei") return m_imei;
  if (method.name == "getTelephonyModel") return m_model;
  return std::nullopt;
}

bool HostJavaBridge::callBool(const trestle::JavaMethod& method, std::initializer_list<trestle::JavaArg>) {
  return method.name == "isConnectingToInternet";
}

int HostJavaBridge::callInt(const trestle::JavaMethod&, std::initializer_list<trestle::JavaArg>) {
  return 0;
}
