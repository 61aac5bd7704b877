/*
 * Plays a game server on loopback sockets: a script thread runs the steps in order, while the test
 * thread waits on results and asks whether anything is still in flight. Bytes read from the client
 * go through the codec into received_, a lasting record, and unread_, a queue that steps and the
 * responder consume. lock_ guards what both threads look at, and changed_ wakes the waiting test.
 * The smaller servers at the end give clients a connect that hangs, a connection without an
 * answer, or a refused port.
 */
#include "support/ScriptedPeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

#include "support/SocketProbe.h"

namespace testsupport {

namespace {

// The longest single poll while waiting for the client, so stop_ and the deadline are looked at
// again about every 20 ms.
constexpr int kSliceMs = 20;

int listenLoopback(int backlog, int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("peer: socket failed");
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port; getsockname below reads back which one it was.
  a.sin_port = 0;
  socklen_t len = sizeof a;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, backlog) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    ::close(fd);
    throw std::runtime_error("peer: cannot listen on 127.0.0.1");
  }
  port = ntohs(a.sin_port);
  return fd;
}

// The script threads of the peers running now, for allQuiet().
std::mutex g_runningLock;
std::vector<const ScriptedPeer*> g_running;

}  // namespace

// [SECTION] ScriptedPeer

ScriptedPeer::ScriptedPeer(const LinkConfig& config, int listeners) : codec_(config) {
  for (int i = 0; i < listeners; ++i) {
    int port = 0;
    const int fd = listenLoopback(8, port);
    // Non-blocking, so that an accept under the lock never waits.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    listeners_.push_back(fd);
    ports_.push_back(port);
  }
}

ScriptedPeer::~ScriptedPeer() {
  stop();
  for (int fd : listeners_) ::close(fd);
}

int ScriptedPeer::port(int listener) const {
  // at() throws std::out_of_range for a listener that does not exist; a negative index becomes a
  // huge one and throws too.
  return ports_.at(static_cast<size_t>(listener));
}

void ScriptedPeer::run(PeerScript script, int deadlineMs) {
  // The deadline and the Busy phase are set before the peer is registered and its thread starts,
  // so allQuiet() cannot take a freshly started script for an idle one.
  deadlineMs_ = nowMs() + deadlineMs;
  setPhase(Phase::Busy);
  {
    std::lock_guard<std::mutex> lock(g_runningLock);
    g_running.push_back(this);
  }
  thread_ = std::thread(&ScriptedPeer::main, this, std::move(script));
}

// May be called again, or without a run: the erase finds nothing, the thread is not joinable and
// the connection is already -1. The socket is closed after the join, when the script thread can no
// longer be using it.
void ScriptedPeer::stop() {
  {
    std::lock_guard<std::mutex> lock(g_runningLock);
    g_running.erase(std::remove(g_running.begin(), g_running.end(), this), g_running.end());
  }
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  closeConnection();
}

bool ScriptedPeer::waitDone(int timeoutMs) {
  std::unique_lock<std::mutex> lock(lock_);
  changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return done_; });
  // done_ is also set when a step fails and ends the script, so the failure list decides the
  // result.
  return done_ && failures_.empty();
}

bool ScriptedPeer::waitReceived(size_t count, int timeoutMs) {
  std::unique_lock<std::mutex> lock(lock_);
  // Counts payloads over all connections of the run, since received_ is not cleared by a new
  // accept.
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [&] { return received_.size() >= count; });
}

bool ScriptedPeer::waitClientClosed(int timeoutMs) {
  std::unique_lock<std::mutex> lock(lock_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return clientClosed_; });
}

bool ScriptedPeer::quiet() const {
  std::lock_guard<std::mutex> lock(lock_);
  switch (phase_) {
    case Phase::Idle:
    case Phase::Finished:
      return true;
    case Phase::Busy:
      return false;
    case Phase::AwaitAccept:
      // A connection waiting to be accepted makes the listener readable, so the peer is about to
      // act.
      return !hasUnread(listeners_[static_cast<size_t>(acceptListener_)]);
    case Phase::AwaitPacket:
      // A decoded packet that no step has taken yet will still set the script going.
      if (!unread_.empty()) return false;
      return !hasUnread(conn_) && !hasUnacknowledged(conn_);
    case Phase::Draining:
      return !hasUnread(conn_) && !hasUnacknowledged(conn_);
  }
  return false;
}

bool ScriptedPeer::allQuiet() {
  // Lock order: g_runningLock first, then each peer's lock_ inside quiet(). Code holding lock_
  // must not take g_runningLock.
  std::lock_guard<std::mutex> lock(g_runningLock);
  return std::all_of(g_running.begin(), g_running.end(), [](const ScriptedPeer* p) { return p->quiet(); });
}

void ScriptedPeer::setPhase(Phase phase) {
  {
    std::lock_guard<std::mutex> lock(lock_);
    phase_ = phase;
  }
  changed_.notify_all();
}

std::vector<std::string> ScriptedPeer::failures() const {
  std::lock_guard<std::mutex> lock(lock_);
  return failures_;
}

std::vector<PeerPacket> ScriptedPeer::received() const {
  std::lock_guard<std::mutex> lock(lock_);
  return received_;
}

std::vector<int> ScriptedPeer::receivedCommands() const {
  std::lock_guard<std::mutex> lock(lock_);
  std::vector<int> ids;
  for (const PeerPacket& p : received_) ids.push_back(commandOf(p.payload));
  return ids;
}

int ScriptedPeer::connectionsAccepted() const {
  std::lock_guard<std::mutex> lock(lock_);
  return accepted_;
}

int ScriptedPeer::badPackets() const {
  std::lock_guard<std::mutex> lock(lock_);
  return bad_;
}

long long ScriptedPeer::nowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool ScriptedPeer::stopping() const {
  // deadlineMs_ is on the steady clock of nowMs() and is written before the thread starts, so it
  // is read without the lock.
  return stop_ || nowMs() >= deadlineMs_;
}

void ScriptedPeer::fail(const std::string& why) {
  std::lock_guard<std::mutex> lock(lock_);
  failures_.push_back(why);
}

// A failed step breaks out with i below steps.size(), which keeps the responder from serving after
// a broken script; the peer then just drains until the deadline, a stop or the client's close.
void ScriptedPeer::main(PeerScript script) {
  const std::vector<PeerScript::Step>& steps = script.steps();
  size_t i = 0;
  for (; i < steps.size(); ++i) {
    setPhase(Phase::Busy);
    if (stopping()) {
      fail("deadline reached before step " + std::to_string(i));
      break;
    }
    if (!runStep(steps[i])) {
      fail("step " + std::to_string(i) + " failed");
      break;
    }
  }
  {
    std::lock_guard<std::mutex> lock(lock_);
    // Set before the linger, so waitDone() returns while the connection is still open.
    done_ = true;
  }
  changed_.notify_all();
  // Linger: keep the connection and record (or answer) what still arrives.
  if (conn_ >= 0 && script.responder() && i == steps.size())
    serve(script.responder());
  else if (conn_ >= 0)
    drainUntil(deadlineMs_, Phase::Draining);
  closeConnection();
  setPhase(Phase::Finished);
}

bool ScriptedPeer::runStep(const PeerScript::Step& step) {
  using Step = PeerScript::Step;
  // conn_ stays set after the client closes, until closeConnection() runs. An expect after the
  // client's close therefore passes this check and fails in its read, while a second close step in
  // a row fails here.
  if (step.kind != Step::Accept && conn_ < 0) {
    fail("no connection for this step");
    return false;
  }
  switch (step.kind) {
    case Step::Accept: {
      closeConnection();
      if (step.number < 0 || step.number >= static_cast<int>(listeners_.size())) {
        fail("no such listener");
        return false;
      }
      const int listener = listeners_[static_cast<size_t>(step.number)];
      {
        std::lock_guard<std::mutex> lock(lock_);
        // Set together with the phase, so quiet() never probes the listener of an earlier accept.
        acceptListener_ = step.number;
        phase_ = Phase::AwaitAccept;
      }
      while (!stopping()) {
        pollfd p{listener, POLLIN, 0};
        if (::poll(&p, 1, kSliceMs) <= 0) continue;
        {
          std::lock_guard<std::mutex> lock(lock_);
          // Accept, new conn_ and Busy happen under one lock. Otherwise quiet() could find the
          // listener's queue empty while the phase still says AwaitAccept, and report quiet with a
          // step about to run.
          int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
          // The client may have given up between the poll and the accept; wait for the next one.
          if (fd < 0) continue;
          conn_ = fd;
          connListener_ = step.number;
          codec_.reset();
          ++accepted_;
          clientClosed_ = false;
          phase_ = Phase::Busy;
        }
        changed_.notify_all();
        return true;
      }
      fail("no connection came");
      return false;
    }
    case Step::Expect:
    case Step::SkipTo: {
      Bytes payload;
      for (;;) {
        ReadResult r = readPacket(payload, deadlineMs_);
        if (r != ReadResult::Packet) {
          fail(std::string("expected command ") + std::to_string(step.number) +
               (r == ReadResult::Closed ? ", the client closed" : ", nothing came"));
          return false;
        }
        // Skipping: what comes before the command is recorded and passed over.
        if (step.kind != Step::SkipTo || commandOf(payload) == step.number) break;
      }
      // Reached with a different command by Expect alone, since SkipTo leaves the loop on a match.
      if (commandOf(payload) != step.number) {
        fail("expected command " + std::to_string(step.number) + ", got " +
             std::to_string(commandOf(payload)));
        return false;
      }
      if (step.exact && payload != step.first) {
        fail("command " + std::to_string(step.number) + " came with other bytes");
        return false;
      }
      return true;
    }
    case Step::Send:
      return writeAll(codec_.encode(step.first));
    case Step::SendSplit: {
      Bytes packet = codec_.encode(step.first);
      size_t at = static_cast<size_t>(step.number);
      // A negative split point turns into a huge size_t and is refused by the second test.
      if (at == 0 || at >= packet.size()) {
        fail("split point outside the packet");
        return false;
      }
      if (!writeAll(Bytes(packet.begin(), packet.begin() + static_cast<long>(at)))) return false;
      // Let the first part leave before the second (best effort: the client
      // may still read both at once; the link's own tests split exactly).
      for (int waited = 0; waited < 1000 && !stopping() && hasUnacknowledged(conn_); ++waited) {
        pollfd p{conn_, 0, 0};
        ::poll(&p, 1, 1);
      }
      return writeAll(Bytes(packet.begin() + static_cast<long>(at), packet.end()));
    }
    case Step::SendCut: {
      Bytes packet = codec_.encode(step.first);
      const size_t at = static_cast<size_t>(step.number);
      if (step.number <= 0 || at >= packet.size()) {
        fail("cut point outside the packet");
        return false;
      }
      return writeAll(Bytes(packet.begin(), packet.begin() + static_cast<long>(at)));
    }
    case Step::SendMerged: {
      // Encoded in the order they travel, because encode() works on the connection's running send
      // state.
      Bytes both = codec_.encode(step.first);
      Bytes second = codec_.encode(step.second);
      both.insert(both.end(), second.begin(), second.end());
      return writeAll(both);
    }
    case Step::SendCorrupt: {
      Bytes packet = codec_.encode(step.first);
      // Body index 0 is packet byte 3, so index 4 flips packet[7]. An index of -1 would wrap round
      // to byte 2, hence the separate test for negative numbers.
      size_t at = 3 + static_cast<size_t>(step.number);
      if (step.number < 0 || at >= packet.size()) {
        fail("corrupt index outside the body");
        return false;
      }
      packet[at] ^= 0x5A;
      return writeAll(packet);
    }
    case Step::SendRaw:
      // The codec's send state is not touched, so a later encoded packet continues from the last
      // encoded one.
      return writeAll(step.first);
    case Step::Silent:
      // The result is dropped: a client that closes during the pause is no failure. Packets that
      // arrive meanwhile stay in unread_ for the next expect.
      drainUntil(std::min(deadlineMs_, nowMs() + step.number), Phase::Busy);
      return true;
    case Step::WaitClose:
      if (!drainUntil(deadlineMs_, Phase::Draining)) {
        fail("the client did not close");
        return false;
      }
      return true;
    case Step::Close:
      closeConnection();
      return true;
  }
  return false;
}

bool ScriptedPeer::readOnce() {
  uint8_t buffer[4096];
  pollfd p{conn_, POLLIN, 0};
  // A slice without data counts as still open; the callers check the time and call again.
  if (::poll(&p, 1, kSliceMs) <= 0) return true;
  bool open = true;
  {
    // The bytes leave the socket and turn up as packets (or as the close)
    // under one lock, so quiet() sees them in one place or the other.
    std::lock_guard<std::mutex> lock(lock_);
    // MSG_DONTWAIT because lock_ is held: a blocking read here would hang quiet() and the test's
    // getters.
    ssize_t n = ::recv(conn_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    // Zero is an orderly close; other errors, such as a reset, are treated as a close too.
    if (n <= 0) {
      clientClosed_ = true;
      phase_ = Phase::Busy;  // the step that waited goes on
      open = false;
    } else {
      const int badBefore = codec_.badPackets();
      codec_.feed(buffer, static_cast<size_t>(n));
      // Adds the difference, so bad_ is a total over all connections whatever a reset does to the
      // codec's own count.
      bad_ += codec_.badPackets() - badBefore;
      Bytes next;
      // One read may hold several packets, or part of one, in which case the loop yields nothing
      // yet.
      while (codec_.next(next)) {
        // accepted_ was raised at the accept, so the first connection gets index 0.
        received_.push_back({accepted_ - 1, connListener_, next});
        unread_.push_back(next);
      }
    }
  }
  changed_.notify_all();
  return open;
}

ScriptedPeer::ReadResult ScriptedPeer::readPacket(Bytes& payload, long long untilMs) {
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(lock_);
      // Looked at before the time, so a packet already decoded is handed out even after the
      // deadline.
      if (!unread_.empty()) {
        payload = unread_.front();
        unread_.pop_front();
        phase_ = Phase::Busy;
        return ReadResult::Packet;
      }
      phase_ = Phase::AwaitPacket;
    }
    if (stop_ || nowMs() >= untilMs) return ReadResult::TimedOut;
    if (!readOnce()) return ReadResult::Closed;
  }
}

bool ScriptedPeer::drainUntil(long long untilMs, Phase phase) {
  setPhase(phase);
  while (!stop_ && nowMs() < untilMs) {
    if (!readOnce()) return true;
  }
  return false;
}

void ScriptedPeer::serve(const PeerScript::Responder& responder) {
  Bytes request;
  // Starts with packets the script left in unread_. The responder runs without lock_ held and in
  // phase Busy, so the frame loop waits while a reply is made.
  while (readPacket(request, deadlineMs_) == ReadResult::Packet) {
    for (const Bytes& reply : responder(request))
      if (!writeAll(codec_.encode(reply))) return;
  }
}

bool ScriptedPeer::writeAll(const Bytes& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; a SIGPIPE would end
    // the test process. send() may take part of the data: if 6 of 10 bytes go, the next round
    // sends the last 4.
    ssize_t n = ::send(conn_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fail("write to the client failed");
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

void ScriptedPeer::closeConnection() {
  std::lock_guard<std::mutex> lock(lock_);
  if (conn_ >= 0) ::close(conn_);
  conn_ = -1;
  // Leftover packets belong to the old connection and must not satisfy a step of the next one;
  // received_ keeps them.
  unread_.clear();
}

// [SECTION] BlackholeListener, SilentServer, closedPort

BlackholeListener::BlackholeListener() {
  listener_ = listenLoopback(0, port_);
  // With backlog 0 the kernel queues one connection; fill that place so
  // that later attempts get no answer at all.
  filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port_));
  if (::connect(filler_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
    throw std::runtime_error("blackhole: filler did not connect");
}

BlackholeListener::~BlackholeListener() {
  if (filler_ >= 0) ::close(filler_);
  if (listener_ >= 0) ::close(listener_);
}

SilentServer::SilentServer() {
  // The backlog leaves room for clients to connect though nobody accepts.
  listener_ = listenLoopback(16, port_);
}

SilentServer::~SilentServer() {
  if (listener_ >= 0) ::close(listener_);
}

std::string SilentServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Nothing reserves the port once the socket is closed, so ask for it shortly before use.
int closedPort() {
  int port = 0;
  int fd = listenLoopback(1, port);
  ::close(fd);
  return port;
}

}  // namespace testsupport
