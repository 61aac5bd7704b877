#include "net/commands/OpeningBattle.h"

#include <cstring>

#include "net/protocol/AnalyPackange.h"
#include "net/link/TcpResponse.h"
#include "trestle/base/Log.h"

namespace {

// Wave 1 of 3, seven cards: the player's four (item ids 9001-9004 in
// positions 0-3, two of them shown at full scale) against three enemies
// (positions 0-2, the first carrying a treasure box). Two rounds: every card
// strikes once (a miss and a critical hit among them), then the first card's
// skill hits all three enemies, binding them and shielding two of the
// player's cards, and the second card finishes the last enemy. Gold 100,
// silver 500; then chapter 0, kind 1, activity scene 0.
const char kOpeningBattleHex[] =
    "0103000729230000C5EA00004B01031E0100800C00003403000058020000FFFFFFFF2A23000029EB00004B02021E0100"
    "F00A0000F802000080020000FFFFFFFF2B2300006D9D00002903011900003408000008020000E0010000FFFFFFFF2C23"
    "0000A59C0000290101190000FC0800001C020000A4010000FFFFFFFF000000003D2800001E03000A0000B00400000401"
    "0000C8000000FFFFFFFF00000000752700001E01000A0000E8030000F0000000B4000000FFFFFFFF00000000D9270000"
    "1E02000A0000E8030000FA000000BE000000FFFFFFFF00010203FFFF040506FFFFFF4B32323200001414140000000207"
    "00190000000000000000000000016470FEFFFF0A01000000000000000A190000000000000000000000010088FFFFFF0A"
    "000000000000000001190000000000000000000000016EA2FEFFFF0A02000000000000000B1900000000000000000000"
    "00010B00000000000000000000000000021900000000000000000000000178D4FEFFFF0A00000000000000000C190000"
    "0000000000000000000114A6FFFFFF0A000000000000000003190000000000000000000000016606FFFFFF0A00000132"
    "0000000002009C01010000000000000000000364DAFDFFFF00030000000000006E0CFEFFFF00030000000000007A44FD"
    "FFFF00030000000000000581009100A1000800140001190000000000000000000000016E6AFFFFFF0000000000000000"
    "0001000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF64000000F4010000000000000100000000";

static_assert(sizeof kOpeningBattleHex == 2 * kOpeningBattleBytes + 1, "570 bytes as 1,140 digits");

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

const char* openingBattleHex() {
  return kOpeningBattleHex;
}

bool decodeHex(const char* text, int digits, unsigned char* out) {
  if (!text || !out || digits < 0 || digits % 2 != 0) return false;
  for (int i = 0; i < digits; i += 2) {
    const int high = digitValue(text[i]);
    const int low = high < 0 ? -1 : digitValue(text[i + 1]);
    if (low < 0) return false;
    out[i / 2] = static_cast<unsigned char>(high << 4 | low);
  }
  return true;
}

CCTcpResponse* makeOpeningBattleResponse() {
  char* buffer = new char[kOpeningBattleBuffer];
  std::memset(buffer, 0, kOpeningBattleBuffer);
  const int command = 40009;
  std::memcpy(buffer, &command, 4);  // little-endian, as on the wire
  if (!decodeHex(kOpeningBattleHex, 2 * kOpeningBattleBytes, reinterpret_cast<unsigned char*>(buffer + 4))) {
    trestle::log("opening battle: stored record does not decode");
    delete[] buffer;
    return nullptr;
  }
  return new CCTcpResponse(CCTcpResponse::RECV_DATA_RES, 4 + kOpeningBattleBytes, buffer);
}

// Handed straight to the dispatcher: not through the response queue, and
// no kept request is pruned.
void AnalyPackange::dealFightInfo() {
  CCTcpResponse* response = makeOpeningBattleResponse();
  if (!response) return;
  packangeAnalysis(*response);
  delete response;
}
