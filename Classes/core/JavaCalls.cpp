/*
 * Forwards game requests to static Java methods and device queries to AudioPlayer. The void calls
 * share callStaticVoid, which looks the method up afresh each time, so no method handle is kept
 * between calls.
 */
#include "core/JavaCalls.h"

#include <initializer_list>

#include "trestle/base/Log.h"
#include "trestle/services/AudioPlayer.h"
#include "trestle/services/JavaBridge.h"

namespace {

// The Java part's class paths. The game class is written with dots in most
// calls and with slashes in the wake lock's; the bridge treats "." and "/"
// alike, so both reach the same class.
constexpr const char* kGameClassDotted = "com.Halvermoor.Loremantle.kx.Game";
constexpr const char* kGameClass = "com/Halvermoor/Loremantle/kx/Game";
constexpr const char* kUpdateHelperClass = "com/Halvermoor/Loremantle/kx/UpdataHelper";
constexpr const char* kWebViewClass = "com/Halvermoor/Loremantle/kx/WebViewDialog";

// Says whether a failed lookup is logged; the caller gets no result in either case.
enum class OnMissing { Quiet, Log };

void callStaticVoid(const char* cls, const char* name, const char* signature,
                    std::initializer_list<trestle::JavaArg> args, OnMissing onMissing) {
  trestle::JavaBridge& java = trestle::JavaBridge::instance();
  trestle::JavaMethod method;
  // Nothing is called unless class, name and signature all match, so renaming a method on the Java
  // side turns its call here into a no-op.
  if (!java.findStatic(cls, name, signature, method)) {
    if (onMissing == OnMissing::Log) trestle::log("无法找到相应的方法函数！");
    return;
  }
  java.callVoid(method, args);
}

}  // namespace

void pay(int orderId, int fee) {
  // In a JNI signature the brackets hold the parameter types and the last letter is the result:
  // (II)V takes two ints and returns nothing. The argument list must match it in number, order and
  // type.
  callStaticVoid(kGameClassDotted, "pay", "(II)V", {orderId, fee}, OnMissing::Log);
}

void exitKX() {
  callStaticVoid(kGameClassDotted, "onExitKx", "()V", {}, OnMissing::Quiet);
}

void setKXRole(const char* name, int userId, int level, const char* serverName) {
  trestle::log("setKXRole.........");
  // Text, int, int, text: the same order as the arguments below.
  callStaticVoid(kGameClassDotted, "setKXRole", "(Ljava/lang/String;IILjava/lang/String;)V",
                 {name, userId, level, serverName}, OnMissing::Log);
}

void yelkoInterface(int command) {
  trestle::log("yelkoInterface(int commmand=%d)", command);
  callStaticVoid(kGameClassDotted, "MyYelkoInterface", "(I)V", {command}, OnMissing::Log);
}

void showUpdataURL(const char* url) {
  callStaticVoid(kUpdateHelperClass, "showUpdataURL", "(Ljava/lang/String;)V", {url}, OnMissing::Quiet);
}

void showWebView(const char* url, int x, int y, int width, int height) {
  callStaticVoid(kWebViewClass, "showWebViewWindow", "(Ljava/lang/String;IIII)V", {url, x, y, width, height},
                 OnMissing::Quiet);
}

void hideWebView() {
  callStaticVoid(kWebViewClass, "reMoveWebView", "()V", {}, OnMissing::Quiet);
}

void wakeLockCloseOrOpen(int flag) {
  callStaticVoid(kGameClass, "wakeLockCloseOrOpen", "(I)V", {flag}, OnMissing::Quiet);
}

// This query and the next two need an answer, which callStaticVoid cannot give, so they go through
// AudioPlayer.
const char* getTelephonyImei() {
  return trestle::AudioPlayer::deviceImei();
}

const char* getTelephonyModel() {
  return trestle::AudioPlayer::deviceModel();
}

bool isConnectingToInternet() {
  return trestle::AudioPlayer::isNetworkReachable();
}
