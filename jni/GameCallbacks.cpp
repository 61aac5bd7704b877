// The native methods of the app's Java part. Four belong to its game class
// com.Halvermoor.Loremantle.kx.Game; UpString and returnLoginGame are
// declared by com.Halvermoor.Loremantle.Game (no "kx" package), so their
// exported names differ in that segment. All are static natives.
//
// The Java part calls them on its own threads. Each copies its arguments
// and posts the work to the main thread, where it runs at the start of the
// next frame; only getChargeType answers at once (a configured value).
#include <jni.h>

#include <functional>
#include <optional>
#include <string>

#include "core/ChargeType.h"
#include "core/JavaCallbacks.h"
#include "trestle/base/MainQueue.h"
#include "trestle/jni/JniJavaBridge.h"

namespace {

// A Java text as UTF-8; nullopt for a null reference.
std::optional<std::string> textOf(JNIEnv* env, jstring text) {
  if (!text) return std::nullopt;
  const jsize length = env->GetStringLength(text);
  const jchar* chars = env->GetStringChars(text, nullptr);
  if (!chars) {
    env->ExceptionClear();
    return std::nullopt;
  }
  std::string out = trestle::JniJavaBridge::utf16ToUtf8(chars, static_cast<size_t>(length));
  env->ReleaseStringChars(text, chars);
  return out;
}

const char* cText(const std::optional<std::string>& text) {
  return text ? text->c_str() : nullptr;
}

void onMainThread(std::function<void()> work) {
  trestle::MainQueue::instance().post(std::move(work));
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_Halvermoor_Loremantle_kx_Game_ChargeCallBack(JNIEnv* /*env*/, jclass /*cls*/,
                                                                             jint result, jint orderId,
                                                                             jint fee) {
  onMainThread([=] { JavaCallbacks::ChargeCallBack(result, orderId, fee); });
}

JNIEXPORT jint JNICALL Java_com_Halvermoor_Loremantle_kx_Game_getChargeType(JNIEnv* /*env*/, jclass /*cls*/) {
  return getChargeType();
}

JNIEXPORT void JNICALL Java_com_Halvermoor_Loremantle_kx_Game_exitGame(JNIEnv* /*env*/, jclass /*cls*/) {
  onMainThread([] { JavaCallbacks::exitGame(); });
}

JNIEXPORT void JNICALL Java_com_Halvermoor_Loremantle_kx_Game_UpCode(JNIEnv* env, jclass /*cls*/,
                                                                     jstring code) {
  onMainThread([text = textOf(env, code)] { JavaCallbacks::UpCode(cText(text)); });
}

JNIEXPORT void JNICALL Java_com_Halvermoor_Loremantle_Game_UpString(JNIEnv* env, jclass /*cls*/,
                                                                    jstring userId, jstring token) {
  onMainThread([id = textOf(env, userId), receipt = textOf(env, token)] {
    JavaCallbacks::UpString(cText(id), cText(receipt));
  });
}

JNIEXPORT void JNICALL Java_com_Halvermoor_Loremantle_Game_returnLoginGame(JNIEnv* /*env*/, jclass /*cls*/) {
  onMainThread([] { JavaCallbacks::returnLoginGame(); });
}

}  // extern "C"
