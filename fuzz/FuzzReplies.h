#pragma once
// How the reply targets turn bytes into a server reply. Byte 0 chooses the
// command: below 0xF0 the n-th command of the game's index (so most inputs
// reach a handler), else bytes 1-4 are a raw id; the rest is the payload
// after the id. The reply is handed to the game's index in an exactly sized
// heap buffer, as the reply pump hands it.
#include <cstddef>
#include <cstdint>

namespace fuzzreplies {

// False when the input is empty or too short for its raw id.
bool dispatch(const uint8_t* data, size_t size);
// Drops what the handlers queued on the unstarted TCP client.
void dropRequests();

}  // namespace fuzzreplies
