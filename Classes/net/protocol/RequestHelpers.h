#pragma once
// The common form of a request builder, written once: the command id, the
// fields little-endian, handed to the TCP client with the keep flag (kept
// requests are resent after a reconnect until their reply arrives).
//
//   request::send(20050, {cardItemId}, true);       // id and 32-bit fields
//   request::send(40016, {}, true);                 // the id alone
//   request::sendList(20012, ids, n, false);        // id and n ids, no count
//   request::sendList(80006, rival, slots, 6, true); // id, one field, n ids
//   request::sendSmall(80000, {start, count, 1}, true); // id and 8-bit fields
//   request::sendRecord(20006, body, false);        // id and a packed record
//
// Builders whose fields are not all 32-bit fill a CommandUtilUp themselves.
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace request {

// The command id, then each field as 32 bits.
void send(int command, std::initializer_list<int32_t> fields, bool keep);
// The command id, then count 32-bit values from `values` (a list of ids
// without a count field); nothing after the id for a null list or a count
// of 0 or less.
void sendList(int command, const int32_t* values, int count, bool keep);
// The command id, the 32-bit `first`, then the list as sendList has it.
void sendList(int command, int32_t first, const int32_t* values, int count, bool keep);
// The command id, then each field as one byte.
void sendSmall(int command, std::initializer_list<uint8_t> fields, bool keep);
// The command id, then n raw bytes.
void sendBytes(int command, const void* bytes, int n, bool keep);

template <typename Record>
void sendRecord(int command, const Record& body, bool keep) {
  static_assert(std::is_trivially_copyable<Record>::value, "request bodies are packed records");
  sendBytes(command, &body, static_cast<int>(sizeof(Record)), keep);
}

}  // namespace request
