#pragma once
// Work that the life cycle and the Java part's callbacks hand to layers
// above core: the reply pump and the main hub register their handlers here
// (core cannot call them by name). A hook nobody registered does nothing.
// The server link's part, at the end, is defined by net instead. Main
// thread only.
namespace LifecycleHooks {

using SecondsFn = void (*)(int seconds);
using PlainFn = void (*)();

// The reply pump's stamina catch-up: credits `seconds` spent in the
// background (never negative) to the stamina clock. The application object
// calls it once, 0.5 s after each return to the foreground.
void setStaminaCatchUp(SecondsFn fn);
void staminaCatchUp(int seconds);

// The reply pump shows no further network dialog (its "dialog shown" flag
// set), so closing the link on the way back to the log-in screen stays quiet.
void setNetDialogsOff(PlainFn fn);
void netDialogsOff();

// The main hub forgets its drag offset, so a later hub starts unscrolled.
void setHubDragReset(PlainFn fn);
void hubDragReset();

// Forgets every registration.
void resetForTests();

// --- What the Java part's callbacks need of the server link ------------------
// Defined by the server link (net/commands/LifecycleLink.cpp) rather than
// registered: the Java part may report a payment or a receipt, or send the
// player back to the log-in screen, before the reply pump (which registers
// the hooks above) was ever made, and these must work then too. Declared
// here so that core names nothing of net; the one game library links the
// definitions in.

// Closes the game server connection at once; no report follows.
void closeServerLinkNow();
// The payment report (11006), kept for resending after a reconnect.
void reportPayment(int orderId, int fee);
// The store receipt (11010), kept for resending after a reconnect.
void reportStoreReceipt(const char* userId, const char* token);

}  // namespace LifecycleHooks
