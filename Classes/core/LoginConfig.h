#pragma once
// The edition's settings of the log-in screen: the partner id the zone list
// is asked for, and which configured web services (WebServiceConfig keys)
// answer the zone list and the channel's session check. Set by the build
// or the host before the first log-in screen; tests set their own.
// Main thread only.
#include <string>

struct LoginConfig {
  // WebServiceConfig keys. The zone list is on the game's web service; the
  // channel's session check has a host of its own.
  static constexpr const char* kSessionCheckService = "sessioncheck";

  std::string partnerId;

  static LoginConfig& shared();
};
