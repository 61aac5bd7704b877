/*
 * Handles the calls arriving from the Java side by updating the player state and passing events on
 * through LifecycleHooks. The channel code is owned by GlobalUserData as a new[] array, so UpCode
 * and returnLoginGame both release it with delete[].
 */
#include "core/JavaCallbacks.h"

#include <cstring>

#include "core/GlobalUserData.h"
#include "core/LifecycleHooks.h"
#include "core/LoginScreenSeam.h"
#include "core/QuitGame.h"
#include "core/UserMailInfoData.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

namespace JavaCallbacks {
namespace {

// Lets the log lines accept a null text, which counts as 0 bytes.
size_t lengthOf(const char* text) {
  return text ? strlen(text) : 0;
}

}  // namespace

void ChargeCallBack(int result, int orderId, int fee) {
  trestle::log("Java_com_Game_Game_ChargeCallBack ret=%d, orderID=%d, fee=%d", result, orderId, fee);
  if (result == 0) LifecycleHooks::reportPayment(orderId, fee);
}

void exitGame() {
  quitGame();
}

void UpCode(const char* code) {
  trestle::log("Up the string to server");
  trestle::log("Pcode=<%zu bytes>", lengthOf(code));
  GlobalUserData* user = GlobalUserData::getInstance();
  // The copy is finished before the old code is freed, so passing in the stored channelCode itself
  // still works.
  char* copy = nullptr;
  if (code) {
    const size_t n = strlen(code);
    copy = new char[n + 1];
    memcpy(copy, code, n + 1);
  }
  delete[] user->channelCode;
  user->channelCode = copy;
}

void UpString(const char* userId, const char* token) {
  trestle::log("Java_com_Halvermoor_Loremantle_Game_UpString");
  trestle::log("PuserID=<%zu bytes>", lengthOf(userId));
  trestle::log("Ptoken=<%zu bytes>", lengthOf(token));
  LifecycleHooks::reportStoreReceipt(userId, token);
}

void returnLoginGame() {
  GlobalUserData* user = GlobalUserData::getInstance();
  // Deleting null is harmless, so this also works when no code was stored; the pointer is then
  // reset so that a later delete[] cannot free the array twice.
  delete[] user->channelCode;
  user->channelCode = nullptr;
  LifecycleHooks::hubDragReset();
  LifecycleHooks::netDialogsOff();
  LifecycleHooks::closeServerLinkNow();
  if (user->userMailInfoData) user->userMailInfoData->clearAllMail();
  memset(user->host, 0, sizeof user->host);
  user->bBackToLogin = true;

  trestle::Scene* scene = trestle::Scene::create();
  trestle::Layer* login = newLoginScreenLayer();
  scene->addChild(login, 0, kLoginScreenTag);
  login->release();  // the scene holds the only reference now
  trestle::Director::instance().replaceScene(scene);
}

}  // namespace JavaCallbacks
