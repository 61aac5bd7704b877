#pragma once
// The sign-in calendar's data.
//
//   14000 getSignInfoUp    nothing                                        kept
//   14001 getSignInfoDown  134-byte UserSignInInfo, then its day count x 84-byte
//                          SignInInfo (no more than the payload holds)
// With no activity (flag and days both 0) the player is told so and the
// stored calendar stays; otherwise it is replaced, and once the tutorial is
// over a calendar with at least one day opens on the running scene.
class CommandUtilDown;
struct CCTcpResponse;
struct ReplyFamily;

void getSignInfoUp();
void getSignInfoDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The reply above, for the command index.
const ReplyFamily& signInReplies();
