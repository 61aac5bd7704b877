/*
 * Loads the remembered name and IMEI at construction, then works on the copies in memory; the
 * store changes only through the two save methods or when the flag is turned off.
 */
#include "core/LocalUserInfo.h"

#include "core/SettingsKeys.h"
#include "trestle/base/Log.h"
#include "trestle/services/KeyValueStore.h"

LocalUserInfo::LocalUserInfo() {
  trestle::log("new a golbal");
  auto& store = trestle::KeyValueStore::instance();
  m_userName = store.getString(settings::kUserName);
  if (!m_userName.empty()) trestle::log("zzzz  userName =%s", m_userName.c_str());
  m_imei = store.getString(settings::kImei);
  // The IMEI is the account's log-in identity: its value stays out of the log.
  if (!m_imei.empty()) trestle::log("getImeiFromLocal");
  m_bFlag = !m_userName.empty() && !m_imei.empty();
}

void LocalUserInfo::safeUserName() {
  // An empty name is not written, so it cannot erase the stored one; clearing is left to
  // setFlag(false).
  if (m_userName.empty()) return;
  auto& store = trestle::KeyValueStore::instance();
  store.setString(settings::kUserName, m_userName);
  store.flush();
}

void LocalUserInfo::safeImei() {
  if (m_imei.empty()) return;
  auto& store = trestle::KeyValueStore::instance();
  store.setString(settings::kImei, m_imei);
  store.flush();
}

void LocalUserInfo::setFlag(bool on) {
  m_bFlag = on;
  // Turning the flag off blanks only the store: the name and IMEI in memory stay as they were.
  if (on) return;
  auto& store = trestle::KeyValueStore::instance();
  store.setString(settings::kImei, "");
  store.setString(settings::kUserName, "");
  store.flush();
}
