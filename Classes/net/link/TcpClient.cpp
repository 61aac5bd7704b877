#include "net/link/TcpClient.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>

#include "net/link/Network.h"
#include "net/link/TcpSocket.h"
#include "trestle/base/Log.h"

namespace {

std::mutex g_instanceLock;
CCTcpClient* g_instance = nullptr;

constexpr int kTutorialStepCommand = 10011;  // commitNewGuideSetp
constexpr int kGameMasterCommand = 100000;   // GMMessageUp
constexpr int kRegisterCommand = 10004;
constexpr int kRegisterReply = 10015;

}  // namespace

// [SECTION] life cycle

CCTcpClient* CCTcpClient::getInstance() {
  std::lock_guard<std::mutex> lock(g_instanceLock);
  if (!g_instance) g_instance = new CCTcpClient();
  return g_instance;
}

void CCTcpClient::destroyInstance() {
  CCTcpClient* client;
  {
    std::lock_guard<std::mutex> lock(g_instanceLock);
    client = g_instance;
    g_instance = nullptr;
  }
  delete client;
}

CCTcpClient::CCTcpClient() = default;

CCTcpClient::CCTcpClient(const LinkConfig& config) : CDataLink(config) {}

CCTcpClient::~CCTcpClient() {
  {
    std::lock_guard<std::mutex> lock(g_instanceLock);
    if (g_instance == this) g_instance = nullptr;
  }
  m_stop = true;
  m_requestQueue.close();
  {
    std::lock_guard<std::mutex> lock(m_lock);
    closeLocked();
  }
  m_stateChanged.notify_all();
  if (m_requestThread.joinable()) m_requestThread.join();
  if (m_responseThread.joinable()) m_responseThread.join();
  deleteAllNetData();
}

bool CCTcpClient::init() {
  if (m_started) return true;
  if (m_initFailed) return false;
  if (!hasConfig()) {
    LinkConfig config;
    if (!LinkConfig::loadAsset(LinkConfig::kAssetName, config)) {
      trestle::log("Init TCPCLIENT link settings failed");
      m_initFailed = true;
      return false;
    }
    setConfig(config);
  }
  m_connected = false;
  m_started = true;
  m_requestThread = std::thread(&CCTcpClient::requestThread, this);
  m_responseThread = std::thread(&CCTcpClient::responseThread, this);
  return true;
}

void CCTcpClient::set_host_port(const char* host, int port) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_host = host ? host : "";
  m_port = port;
}

void CCTcpClient::setConnectTimeoutMs(int ms) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_connectTimeoutMs = ms > 0 ? ms : kDefaultConnectTimeoutMs;
}

// [SECTION] main thread

void CCTcpClient::connect() {
  {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_connected || m_socket) closeLocked();
  }
  m_stateChanged.notify_all();
  put(new CCTcpRequest(CCTcpRequest::CONNECT_REQ, 0), false);
}

void CCTcpClient::disconnect(bool now) {
  if (!now) {
    put(new CCTcpRequest(CCTcpRequest::DISCONNECT_REQ, 0), false);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(m_lock);
    closeLocked();
  }
  m_stateChanged.notify_all();
  m_connected = false;
  m_reading = false;
}

bool CCTcpClient::put(CCTcpRequest* request, bool keep) {
  if (!request) return false;
  if (request->type == CCTcpRequest::SEND_DATA_REQ && request->size > kMaxPayload) {
    trestle::log("CCTcpClient::put refused command %d: payload of %d bytes, at most %d fit a packet",
                 request->commandId(), request->size, kMaxPayload);
    delete request;
    return false;
  }
  if (request->type == CCTcpRequest::SEND_DATA_REQ && keep) {
    trestle::log("CCTcpClient::put");
    std::lock_guard<std::mutex> lock(m_keptLock);
    request->keptId = ++m_nextKeptId;
    m_resendList.push_back(request->copy());
  }
  enqueue(request);
  return true;
}

void CCTcpClient::enqueue(CCTcpRequest* request) {
  ++m_unfinished;
  m_requestQueue.put_msg(request);
}

CCTcpRequest* CCTcpClient::takeRequest() {
  CCTcpRequest* request = m_requestQueue.pop_msg();
  if (request) --m_unfinished;
  return request;
}

CCTcpResponse* CCTcpClient::get() {
  CCTcpResponse* response = m_responseQueue.pop_msg();
  if (response) trestle::log("get s_responseQueue is ok");
  return response;
}

CCTcpResponse* CCTcpClient::waitResponse(int timeoutMs) {
  return m_responseQueue.wait_msg(timeoutMs);
}

// [SECTION] kept requests

bool CCTcpClient::hasNoReply(int commandId) {
  return commandId == kTutorialStepCommand || commandId == kGameMasterCommand;
}

void CCTcpClient::send_netData() {
  std::vector<CCTcpRequest*> copies;
  {
    std::lock_guard<std::mutex> lock(m_keptLock);
    for (const CCTcpRequest* kept : m_resendList) copies.push_back(kept->copy());
  }
  for (CCTcpRequest* copy : copies) enqueue(copy);
}

void CCTcpClient::deleteNetData(const CCTcpResponse* response) {
  const int reply = response ? response->commandId() : -1;
  if (reply < 0) return;
  std::lock_guard<std::mutex> lock(m_keptLock);
  for (auto it = m_resendList.begin(); it != m_resendList.end();) {
    const int request = (*it)->commandId();
    trestle::log("commandUp=%d,commandDown=%d", request, reply);
    if (request >= 0 && (reply == request + 1 || (request == kRegisterCommand && reply == kRegisterReply))) {
      delete *it;
      it = m_resendList.erase(it);
    } else {
      ++it;
    }
  }
}

void CCTcpClient::deleteAllNetData() {
  std::list<CCTcpRequest*> list;
  {
    std::lock_guard<std::mutex> lock(m_keptLock);
    list.swap(m_resendList);
  }
  for (CCTcpRequest* kept : list) delete kept;
}

int CCTcpClient::keptCount() const {
  std::lock_guard<std::mutex> lock(m_keptLock);
  return static_cast<int>(m_resendList.size());
}

std::vector<int> CCTcpClient::keptCommands() const {
  std::lock_guard<std::mutex> lock(m_keptLock);
  std::vector<int> ids;
  for (const CCTcpRequest* kept : m_resendList) ids.push_back(kept->commandId());
  return ids;
}

void CCTcpClient::dropKept(uint64_t keptId) {
  std::lock_guard<std::mutex> lock(m_keptLock);
  for (auto it = m_resendList.begin(); it != m_resendList.end(); ++it) {
    if ((*it)->keptId == keptId) {
      delete *it;
      m_resendList.erase(it);
      return;
    }
  }
}

// [SECTION] shared helpers

void CCTcpClient::closeLocked() {
  if (m_socket) {
    m_socket->shutdownBoth();
    m_socket.reset();
  }
  m_fd = -1;
  m_reading = false;
  m_connected = false;
}

bool CCTcpClient::closeIfCurrent(const std::shared_ptr<TcpSocket>& socket) {
  bool current;
  {
    std::lock_guard<std::mutex> lock(m_lock);
    current = socket && m_socket == socket;
    if (current) {
      closeLocked();
      m_lossReported = true;  // every caller reports it at once
    }
  }
  if (current) m_stateChanged.notify_all();
  return current;
}

void CCTcpClient::respond(int kind, int len) {
  m_responseQueue.push_msg(new CCTcpResponse(kind, len));
}

// [SECTION] request thread

void CCTcpClient::requestThread() {
  while (CCTcpRequest* request = m_requestQueue.get_msg()) {
    switch (request->type) {
      case CCTcpRequest::CONNECT_REQ:
        connect_req();
        break;
      case CCTcpRequest::DISCONNECT_REQ:
        disconnect_req(request->size);
        break;
      case CCTcpRequest::SEND_DATA_REQ:
        data_req(request);
        break;
      default:
        break;
    }
    delete request;
    --m_unfinished;
  }
}

void CCTcpClient::connect_req() {
  std::string host;
  int port;
  int timeoutMs;
  {
    std::unique_lock<std::mutex> lock(m_lock);
    if (m_socket) closeLocked();
    // The link is about to be reset: wait until the response thread has left
    // its read loop on the old socket (the shutdown above or the one that
    // closed it woke it), so no decode of the old stream runs during clear.
    m_stateChanged.notify_all();
    m_stateChanged.wait(lock, [this] { return !m_readerBusy || m_stop; });
    if (m_stop) return;
    host = m_host;
    port = m_port;
    timeoutMs = m_connectTimeoutMs;
  }
  clear(this);
  int fd = Network::tcp_connect(host.c_str(), port, timeoutMs, &m_stop);
  if (fd < 0) {
    trestle::log("connect is false");
    {
      std::lock_guard<std::mutex> lock(m_lock);
      m_lossReported = true;
    }
    respond(CCTcpResponse::CONNECT_FAIL_RES);
    return;
  }
  // The connect's report keeps its place ahead of whatever the response
  // thread reports on the new socket: a server that closes right after the
  // accept can be read as closed before this thread gets to queue the
  // report, and the pump must hear of the connection before its loss.
  const uint64_t slot = m_responseQueue.reserve();
  {
    std::lock_guard<std::mutex> lock(m_lock);
    m_socket = std::make_shared<TcpSocket>(fd);
    m_fd = fd;
    m_connected = true;
    m_lossReported = false;
  }
  m_stateChanged.notify_all();
  m_responseQueue.fill(slot, new CCTcpResponse(CCTcpResponse::CONNECT_OK_RES, 0));
  trestle::log("connect is ok fd is [%d].", fd);
}

void CCTcpClient::disconnect_req(int reason) {
  {
    std::lock_guard<std::mutex> lock(m_lock);
    closeLocked();
    m_lossReported = true;
  }
  m_stateChanged.notify_all();
  m_connected = false;
  m_reading = false;
  respond(CCTcpResponse::DISCONNECT_RES, reason);
}

void CCTcpClient::data_req(CCTcpRequest* request) {
  // The write's report keeps its place ahead of anything the response
  // thread queues meanwhile: a fast server can answer before send() has
  // returned, and the pump must see "written" before the reply, or it arms
  // its reply watchdog again after the answer is already in.
  m_writeSlot = m_responseQueue.reserve();
  m_writing = request;
  sendData(request->data, request->size);
  m_writing = nullptr;
  if (m_writeSlot != 0) m_responseQueue.cancel(m_writeSlot);  // the link sent nothing
  m_writeSlot = 0;
}

void CCTcpClient::reportWrite(CCTcpResponse* report) {
  if (m_writeSlot == 0) {
    m_responseQueue.push_msg(report);
    return;
  }
  m_responseQueue.fill(m_writeSlot, report);
  m_writeSlot = 0;
}

void CCTcpClient::onDataLinkSendData(const char* packet, int length) {
  std::shared_ptr<TcpSocket> socket;
  bool unreported = false;
  {
    std::lock_guard<std::mutex> lock(m_lock);
    socket = m_socket;
    if (!socket) {
      unreported = !m_lossReported;
      m_lossReported = true;
    }
  }
  if (!socket) {
    trestle::log("write_from_string fd[%d] errno[%d]", -1, EBADF);
    // The connection's end was reported by whoever closed it (or its
    // connect failed): one connection, one report.
    if (unreported) reportWrite(new CCTcpResponse(CCTcpResponse::DISCONNECT_RES, 0));
    return;
  }
  int written = 0;
  while (written < length) {
    ssize_t n = ::send(socket->fd(), packet + written, static_cast<size_t>(length - written), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      trestle::log("write_from_string fd[%d] errno[%d]", socket->fd(), n < 0 ? errno : 0);
      // A connection that cannot be written is closed here, so that the read
      // side does not report the same loss a second time. A socket someone
      // else already closed was reported (or deliberately not) by them.
      if (closeIfCurrent(socket)) reportWrite(new CCTcpResponse(CCTcpResponse::DISCONNECT_RES, 0));
      return;
    }
    written += static_cast<int>(n);
  }
  const bool replyless = m_writing && hasNoReply(m_writing->commandId());
  if (replyless && m_writing->keptId != 0) dropKept(m_writing->keptId);
  trestle::log("SEND_DATA_OK_RES ok");
  reportWrite(CCTcpResponse::makeWritten(!replyless));
}

// [SECTION] response thread

void CCTcpClient::responseThread() {
  while (!m_stop) {
    std::shared_ptr<TcpSocket> socket;
    {
      std::unique_lock<std::mutex> lock(m_lock);
      // Idle until a connection is up (at most 1 s per round).
      m_stateChanged.wait_for(lock, std::chrono::seconds(1),
                              [this] { return m_stop || (m_connected && m_socket); });
      if (m_stop) break;
      if (!m_connected || !m_socket) continue;
      socket = m_socket;
      m_reading = true;
      m_readerBusy = true;
    }
    trestle::log("begin to read phase in responseThread");
    read_res(socket);
    socket.reset();
    {
      std::lock_guard<std::mutex> lock(m_lock);
      m_readerBusy = false;
    }
    m_stateChanged.notify_all();
    trestle::log("read end");
  }
}

void CCTcpClient::read_res(const std::shared_ptr<TcpSocket>& socket) {
  m_readSocket = socket;
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(m_lock);
      if (!m_reading || m_socket != socket) {
        trestle::log("close");
        break;
      }
    }
    pollfd p{socket->fd(), POLLIN, 0};
    int ready = ::poll(&p, 1, 1000);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) continue;
    // Bytes leave the socket here; until they are responses the client is
    // not idle.
    m_decoding = true;
    ssize_t n = ready < 0 ? -1 : ::recv(socket->fd(), m_readBuffer, sizeof m_readBuffer, 0);
    if (n < 0 && errno == EINTR) {
      m_decoding = false;
      continue;
    }
    if (n <= 0) {
      if (closeIfCurrent(socket)) {
        trestle::log("4close");
        respond(CCTcpResponse::DISCONNECT_RES, 0);
      }
      m_decoding = false;
      break;
    }
    onDataArrive(m_readBuffer, static_cast<int>(n));
    m_decoding = false;
    if (!m_reading) {
      trestle::log("close");
      break;
    }
  }
  m_readSocket.reset();
}

void CCTcpClient::onDataLinkRecvData(const char* payload, int length) {
  m_responseQueue.push_msg(CCTcpResponse::makeRecv(payload, length));
}

void CCTcpClient::onDataLinkError() {
  // The stream cannot go on (a packet too large for the receive buffer):
  // close the connection; the reply pump sees a lost connection.
  trestle::log("write_from_string fd[%d] errno[%d]", m_readSocket ? m_readSocket->fd() : -1, EMSGSIZE);
  if (closeIfCurrent(m_readSocket)) respond(CCTcpResponse::DISCONNECT_RES, 0);
}
