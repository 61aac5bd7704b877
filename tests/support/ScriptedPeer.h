#pragma once
// A scripted game server on 127.0.0.1 for driving the real TCP client.
//
//   ScriptedPeer peer(config);                 // one listener, ephemeral port
//   peer.run(PeerScript()
//       .accept()
//       .expect(10002).send(PayloadWriter(10003).u8(1))
//       .send(pushPayload)                      // unsolicited push
//       .waitClientClose());
//   client.set_host_port("127.0.0.1", peer.port());
//   ...
//   EXPECT_TRUE(peer.waitDone(5000));           // every step ran, none failed
//
// It speaks the wire format through its own PeerCodec and records every
// payload it received. A script runs on the peer's own thread, one
// connection at a time; `accept(i)` takes the next connection on listener i
// (give the constructor two listeners for the log-in server's redirect).
// Everything is bounded: the whole run ends at its deadline (the steps left
// count as failed), and after the last step the peer keeps reading (and
// recording) until the deadline, the client's close or the peer's
// destruction, whichever comes first, then closes by itself. A script with
// thenServe() answers each packet of that time by its responder instead of
// only recording it (a game server for a whole session).
//
// quiet() tells a frame loop whether the peer still has something on its
// way to the client (support/LinkFrames.h waits for it before each frame,
// so the manual clock never runs while a reply is being made).
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/link/LinkConfig.h"
#include "support/PeerBytes.h"
#include "support/PeerCodec.h"

namespace testsupport {

class PeerScript {
 public:
  struct Step {
    enum Kind {
      Accept,
      Expect,
      SkipTo,
      Send,
      SendSplit,
      SendCut,
      SendMerged,
      SendCorrupt,
      SendRaw,
      Silent,
      WaitClose,
      Close
    };
    Kind kind = Accept;
    int number = 0;  // listener, command, split point, body index, milliseconds
    bool exact = false;
    Bytes first;
    Bytes second;
  };
  static Step make(Step::Kind kind, int number = 0, Bytes first = {}, Bytes second = {}, bool exact = false) {
    Step s;
    s.kind = kind;
    s.number = number;
    s.exact = exact;
    s.first = std::move(first);
    s.second = std::move(second);
    return s;
  }

  // Waits for the client to connect on `listener` (a new stream: the codec
  // starts over). A connection still open from an earlier step is closed.
  PeerScript& accept(int listener = 0) { return add(make(Step::Accept, listener)); }
  // Reads the next packet; its command id must be `command`.
  PeerScript& expect(int command) { return add(make(Step::Expect, command)); }
  // Reads (and records) packets until one with command id `command` has
  // come; what comes before it, in any order, is not checked.
  PeerScript& skipTo(int command) { return add(make(Step::SkipTo, command)); }
  // Reads the next packet; its payload must be exactly `payload`.
  PeerScript& expectExact(const Bytes& payload) {
    return add(make(Step::Expect, commandOf(payload), payload, {}, true));
  }
  // One packet in one write.
  PeerScript& send(const Bytes& payload) { return add(make(Step::Send, 0, payload)); }
  // One packet over two writes, the first of `firstBytes` bytes (the peer
  // waits until the first part has left its send queue).
  PeerScript& sendSplit(const Bytes& payload, int firstBytes) {
    return add(make(Step::SendSplit, firstBytes, payload));
  }
  // Only the first `firstBytes` bytes of one packet: a connection lost in
  // the middle of it (a close step follows).
  PeerScript& sendCut(const Bytes& payload, int firstBytes) {
    return add(make(Step::SendCut, firstBytes, payload));
  }
  // Two packets in one write.
  PeerScript& sendMerged(const Bytes& first, const Bytes& second) {
    return add(make(Step::SendMerged, 0, first, second));
  }
  // One packet whose scrambled body byte `bodyIndex` is flipped in transit.
  PeerScript& sendCorrupt(const Bytes& payload, int bodyIndex) {
    return add(make(Step::SendCorrupt, bodyIndex, payload));
  }
  // Bytes written as they are, bypassing the codec (framing tests).
  PeerScript& sendRaw(const Bytes& bytes) { return add(make(Step::SendRaw, 0, bytes)); }
  // Sends nothing for `ms`, still recording what arrives; ends early when
  // the client closes.
  PeerScript& silent(int ms) { return add(make(Step::Silent, ms)); }
  // Reads (and records) until the client closes the connection.
  PeerScript& waitClientClose() { return add(make(Step::WaitClose)); }
  // Closes the connection.
  PeerScript& close() { return add(make(Step::Close)); }

  // The payloads sent back for a packet (none for a request that has no
  // reply); runs on the peer's thread.
  using Responder = std::function<std::vector<Bytes>(const Bytes& request)>;
  // After the last step, every packet that comes is answered by
  // `responder`, one after another, until the client closes or the
  // deadline.
  PeerScript& thenServe(Responder responder) {
    responder_ = std::move(responder);
    return *this;
  }

  const std::vector<Step>& steps() const { return steps_; }
  const Responder& responder() const { return responder_; }

 private:
  PeerScript& add(Step s) {
    steps_.push_back(std::move(s));
    return *this;
  }
  std::vector<Step> steps_;
  Responder responder_;
};

struct PeerPacket {
  int connection;  // 0 for the first accepted connection, and so on
  int listener;
  Bytes payload;
};

class ScriptedPeer {
 public:
  explicit ScriptedPeer(const LinkConfig& config, int listeners = 1);
  ~ScriptedPeer();
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;

  int port(int listener = 0) const;
  // Starts the script on the peer's thread; the whole run ends after
  // deadlineMs at the latest. One run per peer.
  void run(PeerScript script, int deadlineMs = 10000);
  // Waits until every step has run; true when they all ran without failure.
  bool waitDone(int timeoutMs);
  // Waits until at least `count` payloads were received.
  bool waitReceived(size_t count, int timeoutMs);
  // Waits until the client closed the current connection.
  bool waitClientClosed(int timeoutMs);
  // Stops at once and closes everything (the destructor does this too).
  void stop();

  // Nothing on its way to the client: the script has not started or has
  // ended, or it waits for the client (its next connection, packet or
  // close) with nothing unread and every byte it wrote acknowledged by the
  // client's side. A pause (silent) or a step still running is not quiet.
  bool quiet() const;
  // quiet() of every peer whose script was started and not stopped.
  static bool allQuiet();

  std::vector<std::string> failures() const;
  std::vector<PeerPacket> received() const;
  std::vector<int> receivedCommands() const;
  int connectionsAccepted() const;
  int badPackets() const;

 private:
  enum class ReadResult { Packet, Closed, TimedOut };
  // What the script thread does, for quiet(); changed under lock_ in the
  // same breath as the accept or read that ends a wait, so that a byte
  // taken off a socket is never unaccounted for.
  enum class Phase { Idle, Busy, AwaitAccept, AwaitPacket, Draining, Finished };
  void main(PeerScript script);
  bool runStep(const PeerScript::Step& step);
  // Reads until a payload is decoded, the client closes, or the time is up.
  ReadResult readPacket(Bytes& payload, long long untilMs);
  // One bounded poll + read; false when the client closed.
  bool readOnce();
  // Reads and records until the client closes or the time is up; true when
  // the client closed. `phase` says whether the peer waits for the client
  // meanwhile (Draining) or for its own time (Busy: a pause).
  bool drainUntil(long long untilMs, Phase phase);
  // Answers each packet by `responder` until the client closes or the
  // deadline.
  void serve(const PeerScript::Responder& responder);
  void setPhase(Phase phase);
  bool writeAll(const Bytes& bytes);
  void closeConnection();
  void fail(const std::string& why);
  long long nowMs() const;
  bool stopping() const;

  PeerCodec codec_;
  std::vector<int> listeners_;
  std::vector<int> ports_;
  int conn_ = -1;              // written under lock_ (quiet() looks at it)
  int connListener_ = -1;
  int acceptListener_ = -1;   // the listener of the Accept step waiting
  long long deadlineMs_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};

  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::vector<std::string> failures_;
  std::vector<PeerPacket> received_;
  int accepted_ = 0;
  int bad_ = 0;
  bool done_ = false;
  bool clientClosed_ = false;
  std::deque<Bytes> unread_;  // decoded, recorded, not yet consumed by a step
  Phase phase_ = Phase::Idle;
};

// A listener that never completes a connection: its accept queue (backlog
// 0) is filled by one connection of its own and nobody accepts, so the
// kernel drops further connection attempts and a client's connect hangs
// until its own time-out.
class BlackholeListener {
 public:
  BlackholeListener();
  ~BlackholeListener();
  BlackholeListener(const BlackholeListener&) = delete;
  BlackholeListener& operator=(const BlackholeListener&) = delete;
  int port() const { return port_; }

 private:
  int listener_ = -1;
  int filler_ = -1;
  int port_ = 0;
};

// A server that accepts and never answers: a listener that nobody accepts
// from but with room in its accept queue, so the kernel completes each
// connection and takes what the client writes, and no byte ever comes back.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  int port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by `path`.
  std::string url(const std::string& path) const;

 private:
  int listener_ = -1;
  int port_ = 0;
};

// A port on 127.0.0.1 with nobody listening (bound once, then released).
int closedPort();

}  // namespace testsupport
