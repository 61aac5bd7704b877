#pragma once
// AnalyPackange: the main thread's side of the server link.
//
// Once a frame (getPackangeAnalysis, scheduled with interval 0 on the
// director's scheduler, the singleton as target) it takes at most one item
// from the TCP client's response queue:
//   CONNECT_OK_RES    sends the first request of the connection phase
//                     (connectState 1 -> 10000, 2 -> 10002, 3 -> 10005), -> 4;
//   RECV_DATA_RES     the wait overlay goes, the kept requests it answers
//                     are dropped, the command index runs its handler;
//   SEND_DATA_OK_RES  starts the reply watchdog, unless the request written
//                     has no reply (replyOwed false: it changes nothing);
//   DISCONNECT_RES    reason 10000 connects to the player state's host and
//                     port (phase 2), 100000 does nothing, any other shows
//                     the network dialog once;
//   CONNECT_FAIL_RES  shows the network dialog once.
// Then the watchdog: 1 s (wall-clock, whole seconds) after a completed
// write without a reply it adds the wait overlay; 30 s after it, while the
// overlay still shows, it reconnects silently (phase 3: 10005, then the
// kept requests are sent again), without a socket offers the reconnect
// dialog, and while logging in (no user record, nothing to resume) or when
// the silence outlasts the silent reconnect (nothing but its 10006 came),
// closes the connection, so the loss shows the network dialog: a server
// that goes silent gets the player the dialog at most 60 s after the first
// unanswered write (plus the reconnect's connect). While a network dialog
// shows it owes nothing, and no wait overlay covers it: the next
// connection's writes arm the watchdog again.
//
// Once a server has named the next address (10001, 10007) its close of the
// connection is expected and shows no dialog. The "dialog shown" flag that
// a network dialog set goes with that dialog, however it closes.
//
// The same singleton carries the stamina clock of the status bar
// (CaluTireTime, every 1 s) and the credit for time spent in the
// background. Main thread only; it reads the TCP client's socket only to
// test it against -1.
#include <cstdint>

#include "net/seams/NetDialogs.h"
#include "trestle/base/Ref.h"

struct CCTcpResponse;
namespace trestle {
class Node;
class Scene;
}  // namespace trestle

class AnalyPackange : public trestle::Ref {
 public:
  enum ConnectState { kLoginServer = 1, kGameServer = 2, kReconnect = 3, kIdle = 4 };
  static constexpr int kDisconnectUser = 10000;  // redirect to the player state's host
  static constexpr int kDisconnectSilent = 100000;
  static constexpr int kOverlaySeconds = 1;
  static constexpr int kReconnectSeconds = 30;
  // Silent reconnects, since the last reply, before the silence is the
  // player's to judge in the network dialog.
  static constexpr int kSilentReconnects = 1;
  static constexpr int kResumeReply = 10006;
  static constexpr int kTextSize = 128;
  static constexpr int kMultiplexerTag = 0;

  // Creates the singleton on the first call, then starts the TCP client
  // (CCTcpClient::init) and registers the life-cycle hooks (stamina credit,
  // network dialogs off).
  static AnalyPackange* getInstance();
  static bool hasInstance();
  // Unschedules and releases the singleton and clears its hooks and the
  // process-wide watchdog values (tests, shutdown).
  static void destroyInstance();

  // The player state's host and port to the TCP client, connect, and
  // `phase` for the connection: what its CONNECT_OK_RES sends first.
  void connectTo(ConnectState phase);
  // The server named the next address: its close of this connection is
  // expected, not a loss (until the next connect).
  void expectServerClose();
  // The client closes the link itself (a refused log-in, the way back to
  // the log-in screen): no network dialog until the flag is cleared.
  void holdNetDialogs();
  // connectTo(kLoginServer).
  void initConNet();
  // The per-frame pump.
  void getPackangeAnalysis(float dt);
  // Runs the handler of a received packet (the command index); an id
  // without handler is dropped.
  void packangeAnalysis(const CCTcpResponse& response);

  // Panel `id` of the in-game scene's multiplexer (child 0 of the running
  // scene) when it is the one showing; null without running scene or
  // multiplexer, while isFight is set, or when another panel shows.
  static trestle::Node* getcurrLayer(int id);
  // The running scene, null while isFight is set.
  static trestle::Scene* getCurrScene();
  // A written request still waits for its reply and the watchdog will
  // reconnect or close for it (no reply yet, its wait overlay shows, or
  // its reconnect is under way).
  static bool watchesReply();

  // The stamina clock (every 1 s) and the mail timer (600 s, does nothing).
  void CaluTireTime(float dt);
  void CaluMailTime(float dt);
  // The catch-up timer after a return from the background: unschedules
  // itself and credits nAwaySeconds.
  void tiredTime(float dt);
  // Credits whole 300-second stamina points for `seconds` away (a negative
  // time counts as none).
  void autoPuaseAddTired(int seconds);

  // The update prompt (reply 10001 results 12 and 13).
  void updataApk(bool mandatory);
  // The wait overlay unless the running scene has one.
  void addNetPopDialog();
  // The no-network callback: called whenever a network dialog is about to
  // show. The target is not retained: a screen that registers clears it
  // (null, null) before it goes.
  void setNotNetMenuDeleGate(trestle::Ref* target, trestle::ItemFn selector);
  void setNotNetCallBack();

  // The built-in opening battle, played as a start-battle reply (defined
  // with its record, OpeningBattle.cpp).
  void dealFightInfo();

  // The network dialog's buttons.
  void reConnectCallBack(trestle::Ref* sender);
  void menuCallBack(trestle::Ref* sender);

  // --- fields ----------------------------------------------------------
  // A network dialog shows (or the client closed the link itself); holds
  // back further dialogs until that dialog closes, the reconnect button
  // among its ways.
  uint8_t bNetDialogShown = 0;
  char szErrorMsg[kTextSize] = {};  // server text shown instead of the network text (UTF-8)
  char szUpdateUrl[kTextSize] = {};
  int32_t nAwaySeconds = 0;
  NetDialogs::PromptId updatePrompt = 0;
  int32_t tickerIdleSeconds = 0;
  uint8_t bTickerRestart = 1;  // the next system message starts a new ticker batch
  int32_t connectState = kIdle;

  // Process-wide watchdog values.
  static bool s_waitingReply;     // a request was written and no reply came since
  static int32_t s_lastSendTime;  // wall-clock seconds of the last completed write

 private:
  AnalyPackange() = default;
  ~AnalyPackange() override = default;

  void handleResponse(const CCTcpResponse& response);
  void onConnected();
  void onDisconnected(int reason);
  void watchdog();
  static void removeNetPopDialog();
  // One of the three network dialogs (no network / server text / reconnect).
  void showNetDialog();
  void showReconnectDialog();
  // bNetDialogShown := 1 for the dialog about to show.
  void markNetDialogShown();
  // Clears bNetDialogShown once the dialog that set it is gone.
  void releaseClosedNetDialog();

  trestle::Ref* m_notNetTarget = nullptr;
  trestle::ItemFn m_notNetSelector = nullptr;
  int m_reconnectsUnanswered = 0;  // reconnects since the last reply other than 10006
  bool m_closeExpected = false;    // the server named the next address
  bool m_flagOfDialog = false;     // bNetDialogShown was set for a dialog
};
