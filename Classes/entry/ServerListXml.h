#pragma once
// The web service's zone list, read by position (element and attribute
// names are never looked at):
//
//   <root>
//     <anything notice="1"/>                          first child: its first attribute is the notice flag
//     <anything name="..." ip="..." port="..." s=""/> every later sibling: one zone, by attribute position:
//     ...                                               name, address, port, status
//   </root>
//
// Sans-I/O: text in, records out. Main thread only.
#include <string>
#include <vector>

#include "core/Server.h"

struct ServerListXml {
  // The longest zone address the game-server address field holds.
  static constexpr size_t kMaxAddressLength = 19;

  bool hasRoot = false;
  int noticeFlag = 0;
  std::vector<Server> zones;
  // Zones left out because their address does not fit the address field.
  int refusedZones = 0;

  // False when the text is no XML document with a root element.
  bool parse(const char* text);
  // A list worth keeping as the cache: a root and at least one zone.
  bool isUsable() const { return hasRoot && !zones.empty(); }
};
