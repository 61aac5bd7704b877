#pragma once
// What the app's Java part calls back, as plain functions. The exported JNI
// functions (jni/) copy their arguments and post these to the main thread,
// where they run between frames. The channel's log-in code and the store
// receipt are secrets of the player's account: they are never logged, only
// that they arrived and how long they are.
namespace JavaCallbacks {

// The channel's payment ended: result 0 (paid) reports the payment to the
// game server (11006 with the order id and fee); other results are only
// logged.
void ChargeCallBack(int result, int orderId, int fee);

// The channel asks the game to quit (see quitGame()).
void exitGame();

// The channel's log-in code: replaces the player state's copy (the old one
// is freed). A null code leaves no code.
void UpCode(const char* code);

// A store receipt: its user id and token go to the game server (11010).
void UpString(const char* userId, const char* token);

// Back to the log-in screen: the channel code is forgotten, the hub's drag
// offset reset, network dialogs silenced, the connection closed at once
// (no report follows), the mail list emptied (if one was ever received),
// the server address cleared, the pump told to drop what still arrives,
// and a new scene with a new log-in screen (tag 10000) replaces the
// running one at the next frame.
void returnLoginGame();

// The log-in screen's tag in the scene returnLoginGame() makes.
constexpr int kLoginScreenTag = 10000;

}  // namespace JavaCallbacks
