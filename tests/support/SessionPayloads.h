#pragma once
// Replies and pushes of the log-in road as the game server sends them, for
// the scripted peer and the reply tests: written field by field with the
// peer's own writer, apart from the client's records.
#include <string>

#include "support/PeerBytes.h"

namespace testsupport {

// `text` in a zero-filled field of `size` bytes, cut to the field.
Bytes fixedText(const std::string& text, size_t size);
Bytes fixedText(const Bytes& text, size_t size);

// 10001, result 1: the game server's address (a 16-byte field) and port.
Bytes redirectReply(const std::string& host, int port);

// 10003: the result, the server's text and its 0, then the tutorial step,
// the fastest fight speed, the skip question flag and the role flag.
Bytes logonReply(int result, int step, int speed, int skipAsk, int role, const Bytes& text = {});

// 20001, the 85-byte user record: fixed values (stamina 37 of 120, gold
// 88, ...) around the user id, the level and the 28-byte GBK name field.
Bytes userRecordPush(int userId, int level, const Bytes& gbkName);

// One 81-byte card record of a card list (20003): no weapon, level `level`.
Bytes cardRecord(int itemId, int cardId, bool captain, int level = 0);

}  // namespace testsupport
