/*
 * Sends one store receipt as request 11010, kept for resending.
 */
#include "net/commands/PelgarChargeUp.h"

#include <cstring>

#include "net/protocol/CommandUtilUp.h"
#include "trestle/base/Log.h"

void PelgarChargeUp(const char* userId, const char* token) {
  const size_t idLength = userId ? strlen(userId) : 0;
  // Checked before the 16-bit cast below, which would turn 65,536 into 0.
  if (idLength > 0xFFFF) {
    trestle::log("PelgarChargeUp: user id of %zu bytes refused", idLength);
    return;
  }
  CommandUtilUp up;
  up.appendInt(11010);
  up.appendByte(0);
  up.appendShort(static_cast<unsigned short>(idLength));
  up.appendStr(userId);
  up.appendStr(token);
  up.appendSendData(true);
}
