#pragma once
// The built-in opening battle: the tutorial's first fight, played before
// the player has a role, as if the server had sent it as reply 40009.
//
// The stored bytes are the battle record (first of three waves, no revives
// bought, seven cards) followed by what 40009 carries after a record:
// chapter 0 (read as the first chapter), kind 1 (campaign, fight mode 0)
// and activity scene 0. AnalyPackange::dealFightInfo (defined with the
// record, in OpeningBattle.cpp) hands it to the dispatcher.
struct CCTcpResponse;

constexpr int kOpeningBattleBytes = 570;
constexpr int kOpeningBattleBuffer = 16384;

// The stored text: 1,140 hexadecimal digits, two per byte, high digit first.
const char* openingBattleHex();
// Decodes `digits` hexadecimal digits (0-9, A-F, a-f) into digits / 2
// bytes; false, with `out` unspecified, on any other character or an odd
// count.
bool decodeHex(const char* text, int digits, unsigned char* out);
// The packet as the dispatcher takes it: RECV_DATA_RES with len 574 over a
// zeroed 16,384-byte buffer holding the command id 40009 and the 570
// bytes. Null when the stored text does not decode. The caller deletes it.
CCTcpResponse* makeOpeningBattleResponse();
