#pragma once
// 11010, the store receipt: the store's user id and receipt token, handed in
// by the Java part, go to the game server to be checked. Kept for resending
// after a reconnect.
//
//   int32 11010 | uint8 0 | uint16 n | n bytes of the user id | the token's
//   bytes up to the end of the payload (no length, no closing 0)
//
// The id's length travels in 16 bits: an id longer than 65,535 bytes is not
// a store id, and the request is not sent.
void PelgarChargeUp(const char* userId, const char* token);
