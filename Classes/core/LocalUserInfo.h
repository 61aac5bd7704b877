#pragma once
// The remembered account: user name and IMEI in the settings store, and the
// texts the channel log-in hands over (kept in memory only).
#include <string>

class LocalUserInfo {
 public:
  // Reads "UserName" and "Imei"; the account counts as remembered only when
  // both are non-empty.
  LocalUserInfo();

  const std::string& getUserName() const { return m_userName; }
  const std::string& getImei() const { return m_imei; }
  bool getFlag() const { return m_bFlag; }

  // Memory only.
  void setUserName(const std::string& name) { m_userName = name; }
  void setImei(const std::string& imei) { m_imei = imei; }
  // Store the non-empty value under its key and flush.
  void safeUserName();
  void safeImei();
  // remembered := on; off also stores empty "Imei" and "UserName" and
  // flushes (log-out).
  void setFlag(bool on);

  void setToken(const std::string& token) { m_token = token; }
  void setName(const std::string& name) { m_name = name; }
  void setId(const std::string& id) { m_id = id; }
  const std::string& getToken() const { return m_token; }
  const std::string& getName() const { return m_name; }
  const std::string& getId() const { return m_id; }

 private:
  std::string m_userName;
  std::string m_imei;
  bool m_bFlag = true;
  std::string m_token;
  std::string m_name;
  std::string m_id;
};
