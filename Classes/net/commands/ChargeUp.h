#pragma once
// 11006, the payment report: after the channel's payment succeeded the
// client tells the game server, which then credits the gold. Kept for
// resending after a reconnect; its reply 11007 carries nothing the client
// reads.
//
//   int32 11006 | int32 order id | int32 fee | int32 charge type
void ChargeUp(int orderId, int fee);
