#pragma once
// Calls from the game into the app's Java part: static methods of its game
// class, its web-view dialog and its update helper, reached through the
// platform's Java bridge. Each looks its method up by class path, name and
// JNI signature and does nothing more when the lookup fails (pay, setKXRole
// and yelkoInterface log that). Texts are handed over as Java texts made
// for the call. Main thread only.

// Starts the channel's payment of `fee` for the order the web service gave.
void pay(int orderId, int fee);
// Leaves the game through the channel's own exit.
void exitKX();
// Tells the channel kit who plays: name (UTF-8), user id, level, zone name.
void setKXRole(const char* name, int userId, int level, const char* serverName);
// Commands to the channel kit; 4 starts the channel log-in.
void yelkoInterface(int command);
// Opens the download address of a new version.
void showUpdataURL(const char* url);
// Shows the native web view over a rectangle in device pixels (origin at
// the top left of the screen).
void showWebView(const char* url, int x, int y, int width, int height);
void hideWebView();
// 1 keeps the screen on, 0 lets it sleep.
void wakeLockCloseOrOpen(int flag);

// Device queries, answered by the platform's Java helper (see
// trestle::AudioPlayer). The texts stay valid until the next call of the
// same query; null (or false) when the helper lacks the method.
const char* getTelephonyImei();
const char* getTelephonyModel();
bool isConnectingToInternet();
