/*
 * Sends the payment report; the order of the appends is the wire order.
 */
#include "net/commands/ChargeUp.h"

#include "core/ChargeType.h"
#include "net/protocol/CommandUtilUp.h"

void ChargeUp(int orderId, int fee) {
  CommandUtilUp up;
  up.appendInt(11006);
  up.appendInt(orderId);
  up.appendInt(fee);
  up.appendInt(getChargeType());
  up.appendSendData(true);
}
