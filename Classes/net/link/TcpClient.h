#pragma once
// CCTcpClient: the one TCP connection to the game server, with its request
// thread (connects, disconnects, writes) and response thread (reads, decodes).
// The main thread only queues requests and polls outcomes:
//
//   main thread            request queue            request thread
//   put / connect /  --->  CCTcpRequest*   --->     connect_req / disconnect_req /
//   disconnect(false)      (lock + signal)          data_req -> CDataLink::sendData -> write
//
//   main thread            response queue           request + response threads
//   get() once a frame <-- CCTcpResponse*  <---     CONNECT_OK/FAIL, SEND_DATA_OK,
//                          (lock, polled)           RECV_DATA (read -> onDataArrive), DISCONNECT
//
// The socket is a shared TcpSocket: whoever closes the connection (the main
// thread's connect() or disconnect(true), a disconnect request, a failed read
// or write, a broken packet stream) shuts it down under the client lock and
// drops it; the descriptor itself is closed by the last thread holding it, so
// a descriptor is never closed under a thread that may still use it. Only the
// thread that actually closed the current socket reports DISCONNECT_RES, so a
// connection ends with exactly one report (none for an immediate close). A
// write that finds no connection reports the loss only when nobody has yet:
// a server that closes right after the accept is reported by the reader, and
// the first request, written a moment later, adds no second report. The
// connect's report and a write's report keep their places in the response
// queue ahead of what the reader queues on that socket meanwhile.
//
// Kept requests: put(request, true) remembers a copy; send_netData() queues
// the copies again after a resumed session; deleteNetData(reply) drops the
// copies a reply answers. Commands that have no reply (hasNoReply) are
// dropped from the list as soon as one of their writes completes, and the
// report of that write says that no reply is owed (replyOwed false).
//
// Locks: the client lock (socket, flags, address), one per queue and one for
// the kept list; a thread holds at most one at a time and never while it
// waits on the socket or a queue.
#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/link/DataLink.h"
#include "net/link/IDataLinkSink.h"
#include "net/link/Queue.h"
#include "net/link/TcpRequest.h"
#include "net/link/TcpResponse.h"

class TcpSocket;

class CCTcpClient : public CDataLink, public IDataLinkSink {
 public:
  static constexpr int kReadBlock = 2048;
  static constexpr int kDefaultConnectTimeoutMs = 10000;
  static constexpr int kDisconnectUser = 10000;  // the redirect reason

  // The process-wide client, created on first use (not started).
  static CCTcpClient* getInstance();
  // Stops and frees the process-wide client (tests, shutdown).
  static void destroyInstance();

  // Without settings: init() loads them from LinkConfig::kAssetName.
  CCTcpClient();
  explicit CCTcpClient(const LinkConfig& config);
  // Stops both threads (joins them), closes the connection, frees queued
  // items and kept copies.
  ~CCTcpClient() override;

  // Loads the link settings when none were given and starts the two threads.
  // False (and no threads) when the settings cannot be loaded. Once only;
  // later calls return whether the first succeeded.
  bool init();
  bool isStarted() const { return m_started; }

  void set_host_port(const char* host, int port);
  // Fault guard: a connect that has not completed by then fails.
  void setConnectTimeoutMs(int ms);

  // Closes an open connection at once (no report), then queues CONNECT_REQ.
  void connect();
  // now: close at once, queue nothing, no report follows. Else queue
  // DISCONNECT_REQ with reason 0 (reported as DISCONNECT_RES(0)).
  void disconnect(bool now);
  // Queues a request (taking ownership); a SEND_DATA_REQ with keep also
  // leaves a copy in the kept list. A payload the link could never write
  // (more than kMaxPayload bytes) is refused here, before anything is
  // queued or kept, so no reconnect tries it again: false, request freed.
  bool put(CCTcpRequest* request, bool keep);
  // One response without waiting (the caller deletes it); null when none.
  CCTcpResponse* get();
  // Waits up to timeoutMs for a response. For tests; the game polls get().
  CCTcpResponse* waitResponse(int timeoutMs);

  // Queues a fresh copy of every kept request (they stay kept).
  void send_netData();
  // Drops the kept requests that `response` (a received packet) answers:
  // reply id = request id + 1, and 10015 answers 10004.
  void deleteNetData(const CCTcpResponse* response);
  void deleteAllNetData();
  int keptCount() const;
  std::vector<int> keptCommands() const;
  // Requests the server never answers (the tutorial step, the message to
  // the game masters): kept copies of them are dropped once written, since
  // no reply would ever drop them, and their writes owe no reply.
  static bool hasNoReply(int commandId);

  // The connection's descriptor, -1 when there is none (the reply pump only
  // tests it against -1).
  int getSocket() const { return m_fd.load(); }
  bool isConnected() const { return m_connected.load(); }
  int pendingRequests() const { return m_requestQueue.count(); }
  int pendingResponses() const { return m_responseQueue.count(); }
  // A response can be taken now (pendingResponses() also counts the place
  // kept for the report of a write in progress).
  bool hasResponse() const { return m_responseQueue.ready(); }
  // Neither thread has work in hand: every request queued was carried out,
  // and no bytes read are still being turned into responses. What the
  // network tests wait for (with the socket's own queues and the peer's)
  // before they step a frame, so that frames never run ahead of the link.
  bool idle() const { return m_unfinished.load() == 0 && !m_decoding.load(); }
  // Takes a queued request without sending it (tests of request builders
  // use an unstarted client this way).
  CCTcpRequest* takeRequest();

  // IDataLinkSink, called on the worker threads.
  void onDataLinkSendData(const char* packet, int length) override;
  void onDataLinkRecvData(const char* payload, int length) override;
  void onDataLinkError() override;

 private:
  void requestThread();
  void responseThread();
  void connect_req();
  void disconnect_req(int reason);
  void data_req(CCTcpRequest* request);
  void read_res(const std::shared_ptr<TcpSocket>& socket);
  // Under m_lock: shuts the current socket down and forgets it.
  void closeLocked();
  // Closes `socket` if it is still the current one; true when it was.
  bool closeIfCurrent(const std::shared_ptr<TcpSocket>& socket);
  void respond(int kind, int len = 0);
  // The report of the write in progress (taking ownership), in the place
  // reserved for it.
  void reportWrite(CCTcpResponse* report);
  void dropKept(uint64_t keptId);
  // Queues a request for the request thread, counted until carried out.
  void enqueue(CCTcpRequest* request);

  // Client lock: socket, flags, address, reader state.
  mutable std::mutex m_lock;
  std::condition_variable m_stateChanged;
  std::shared_ptr<TcpSocket> m_socket;
  std::atomic<int> m_fd{-1};
  std::string m_host;
  int m_port = 0;
  int m_connectTimeoutMs = kDefaultConnectTimeoutMs;
  std::atomic<bool> m_connected{false};
  std::atomic<bool> m_reading{false};
  bool m_readerBusy = false;  // the response thread is inside its read loop
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_unfinished{0};     // requests queued or being carried out
  std::atomic<bool> m_decoding{false};  // the response thread holds bytes read
  // The end of the last connection (or its failed connect) was reported;
  // cleared by the next connection. A deliberate close of a live connection
  // reports nothing and leaves it clear, so the next write reports the loss.
  bool m_lossReported = false;

  Queue<CCTcpRequest> m_requestQueue;
  Queue<CCTcpResponse> m_responseQueue;

  mutable std::mutex m_keptLock;
  std::list<CCTcpRequest*> m_resendList;
  uint64_t m_nextKeptId = 0;

  // Request thread only.
  const CCTcpRequest* m_writing = nullptr;
  uint64_t m_writeSlot = 0;  // response-queue place of the write's report
  // Response thread only.
  std::shared_ptr<TcpSocket> m_readSocket;
  char m_readBuffer[kReadBlock];

  bool m_started = false;
  bool m_initFailed = false;
  std::thread m_requestThread;
  std::thread m_responseThread;
};
