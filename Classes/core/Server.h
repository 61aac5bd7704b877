#pragma once
// One zone of the web service's zone list (the player state's serverList).
#include <cstdint>
#include <string>

struct Server {
  std::string name;    // shown in the zone list
  std::string ip;      // address of the zone's log-in server
  int32_t port = 0;
  int32_t status = 0;  // the zone's state as the list gives it
};
