#pragma once
// The command index of the reply pump: one table from a reply's command id
// to its handler, filled from the command families' route tables.
//
// A family declares its replies as one array, one line per reply:
//
//   const ReplyRoute kCardReplies[] = {
//       NET_REPLY(20005, setCaptainDown, 1),   // reply id, handler, bytes it needs
//       NET_REPLY(20009, getUserWeaponDown, 0),
//   };
//   const ReplyFamily& cardReplies() { static const ReplyFamily f = replyFamily("card", kCardReplies); return
//   f; }
//
// and adds `cardReplies()` to the list in ReplyFamilies.cpp; nothing else
// changes. The minimum is the byte count after the command id that the
// handler reads unconditionally: a shorter reply is refused (logged) before
// the handler runs, so no handler acts on half a record. Handlers still read
// through the bounded CommandUtilDown for whatever they read beyond it.
//
// A reply that someone waits for with nothing else to end the wait names
// what a refusal does instead (the log-in replies end the log-in):
//
//   NET_REPLY_OR(10001, loginDown, 19, logInReplyRefused),
#include <cstddef>
#include <unordered_map>
#include <vector>

class CommandUtilDown;
struct CCTcpResponse;

// A reply handler: the reader stands on the first field after the command
// id; the response is the whole packet (len counts the id).
using ReplyHandler = void (*)(CommandUtilDown& reader, const CCTcpResponse& response);

// What a refusal of a too-short reply does beyond the log line.
using ReplyRefused = void (*)();

struct ReplyRoute {
  int command;
  ReplyHandler handler;
  const char* name;
  int minBytes;  // after the command id
  ReplyRefused refused = nullptr;
};

#define NET_REPLY(command, handler, minBytes)           \
  ReplyRoute {                                          \
    (command), (handler), #handler, (minBytes), nullptr \
  }
#define NET_REPLY_OR(command, handler, minBytes, refused) \
  ReplyRoute {                                            \
    (command), (handler), #handler, (minBytes), (refused) \
  }

struct ReplyFamily {
  const char* name;
  const ReplyRoute* routes;
  size_t count;
};

template <size_t N>
constexpr ReplyFamily replyFamily(const char* name, const ReplyRoute (&routes)[N]) {
  return ReplyFamily{name, routes, N};
}

class ReplyIndex {
 public:
  // The index of every family the game has (ReplyFamilies.cpp), built on
  // first use.
  static const ReplyIndex& game();

  ReplyIndex() = default;
  explicit ReplyIndex(const std::vector<const ReplyFamily*>& families);

  // False (logged, the first route kept) for a command already routed or a
  // route without handler.
  bool add(const ReplyRoute& route);
  // Adds every route; answers how many were refused.
  int add(const ReplyFamily& family);

  const ReplyRoute* find(int command) const;
  size_t size() const { return m_routes.size(); }
  std::vector<int> commands() const;  // ascending

  // Reads the command id of a received packet and runs its handler. False
  // when no handler ran: a packet shorter than an id, an id without route
  // (dropped without effect) or a reply shorter than its route's minimum
  // (its route's refusal runs, if it has one).
  bool dispatch(const CCTcpResponse& response) const;

 private:
  std::unordered_map<int, ReplyRoute> m_routes;
};

// Every family's table, for ReplyIndex::game() (ReplyFamilies.cpp).
const std::vector<const ReplyFamily*>& gameReplyFamilies();
