// The server link's part of core/LifecycleHooks: what the Java part's
// callbacks (core/JavaCallbacks) ask of the TCP client and the charge
// commands.
#include "core/LifecycleHooks.h"
#include "net/commands/ChargeUp.h"
#include "net/commands/PelgarChargeUp.h"
#include "net/link/TcpClient.h"

namespace LifecycleHooks {

void closeServerLinkNow() {
  CCTcpClient::getInstance()->disconnect(true);
}

void reportPayment(int orderId, int fee) {
  ChargeUp(orderId, fee);
}

void reportStoreReceipt(const char* userId, const char* token) {
  PelgarChargeUp(userId, token);
}

}  // namespace LifecycleHooks
