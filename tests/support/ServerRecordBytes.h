#pragma once
// Server bytes that several test suites feed to the reply handlers: a GBK
// name that fills its field without a closing 0, and the smallest battle
// record the reader accepts.
#include <string>

#include "support/PeerBytes.h"

namespace testsupport {

// A 28-byte GBK name field filled to the last byte, without a closing 0:
// fourteen two-byte characters "测" (0xB2 0xE2).
Bytes fullGbkName();
// The UTF-8 of fullGbkName() cut to 27 bytes at a character boundary:
// nine "测" (3 bytes each).
std::string fullNameAsUtf8();

// A minimal battle record the reader accepts: wave 1 of 1, no cards, no
// rounds, `gold` gold. Its wire size is kBattleRecordBytes.
constexpr int kBattleRecordBytes = 4 + 24 + 1 + 32;
Bytes battleRecord(int gold = 0);

}  // namespace testsupport
