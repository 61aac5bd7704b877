/*
 * Turns the families' route arrays into one hash map and uses it to hand a received packet to its
 * handler. The shared index is filled once from gameReplyFamilies() and is const afterwards, so
 * dispatching only reads it.
 */
#include "net/protocol/ReplyIndex.h"

#include <algorithm>

#include "net/protocol/CommandUtilDown.h"
#include "net/link/TcpResponse.h"
#include "trestle/base/Log.h"

const ReplyIndex& ReplyIndex::game() {
  static const ReplyIndex index(gameReplyFamilies());
  return index;
}

ReplyIndex::ReplyIndex(const std::vector<const ReplyFamily*>& families) {
  for (const ReplyFamily* family : families) {
    if (family) add(*family);
  }
}

bool ReplyIndex::add(const ReplyRoute& route) {
  if (!route.handler) {
    trestle::log("reply %d has no handler", route.command);
    return false;
  }
  // emplace leaves an existing entry untouched, so on a duplicate `it` points at the route already
  // there and its name can be logged beside the refused one.
  auto [it, added] = m_routes.emplace(route.command, route);
  if (!added) {
    trestle::log("reply %d routed twice (%s, %s): the first stays", route.command, it->second.name,
                 route.name ? route.name : "?");
  }
  return added;
}

int ReplyIndex::add(const ReplyFamily& family) {
  int refused = 0;
  for (size_t i = 0; i < family.count; ++i) refused += add(family.routes[i]) ? 0 : 1;
  return refused;
}

const ReplyRoute* ReplyIndex::find(int command) const {
  auto it = m_routes.find(command);
  // The pointer leads into the map; later adds do not move it, since unordered_map keeps its
  // elements in place when it rehashes.
  return it == m_routes.end() ? nullptr : &it->second;
}

std::vector<int> ReplyIndex::commands() const {
  std::vector<int> ids;
  ids.reserve(m_routes.size());
  for (const auto& entry : m_routes) ids.push_back(entry.first);
  // The hash map has no useful order.
  std::sort(ids.begin(), ids.end());
  return ids;
}

bool ReplyIndex::dispatch(const CCTcpResponse& response) const {
  if (!response.data || response.len < 4) return false;
  CommandUtilDown reader(response.data, response.len);
  // Reading the id also moves the reader past it, so remaining() below excludes those 4 bytes: a
  // 4-byte packet for a route with minBytes 1 leaves 0 and is refused.
  const int command = reader.analGetInt();
  const ReplyRoute* route = find(command);
  if (!route) {
    trestle::log("reply %d has no handler: dropped", command);
    return false;
  }
  if (reader.remaining() < route->minBytes) {
    trestle::log("reply %d (%s) refused: %d bytes after the id, %d needed", command, route->name,
                 reader.remaining(), route->minBytes);
    if (route->refused) route->refused();
    return false;
  }
  route->handler(reader, response);
  return true;
}
