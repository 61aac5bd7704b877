/*
 * Runs an httplib server on a background thread and records what it is asked. The constructor
 * binds the port, starts the thread and waits for the accept loop; each request then goes through
 * Impl::serve, which stores a copy, asks the handler and fills in the response. The list of
 * requests is shared between the server's threads and the test under one mutex. A set-up that
 * fails part-way leaves no thread, and the object can still be queried and stopped.
 */
#include "trestle/testing/LoopbackHttpServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

#include "trestle/testing/SelfSignedCertificate.h"

namespace trestle {

struct LoopbackHttpServer::Impl {
  Handler handler;
  Security security;
  std::unique_ptr<SelfSignedCertificate> certificate;
  std::unique_ptr<httplib::Server> server;
  std::string emptyPem;
  int port = -1;
  std::thread thread;
  std::atomic<bool> listenReturned{false};
  mutable std::mutex lock;
  std::vector<Request> received;  // under lock

  void serve(const httplib::Request& in, httplib::Response& out) {
    Request r;
    r.method = in.method;
    r.path = in.path;
    const size_t q = in.target.find('?');
    // The query is cut from the raw target: "/a?x=1&y=2" gives "x=1&y=2", and without a '?' it
    // stays empty.
    if (q != std::string::npos) r.query = in.target.substr(q + 1);
    r.contentType = in.get_header_value("Content-Type");
    r.body = in.body;
    {
      // The lock is dropped before the handler runs, so a handler may call requests() without a
      // deadlock and finds its own request there.
      std::lock_guard<std::mutex> g(lock);
      received.push_back(r);
    }
    Reply reply = handler ? handler(r) : Reply{};
    out.status = reply.status;
    out.set_content(reply.body, reply.contentType.c_str());
  }
};

LoopbackHttpServer::LoopbackHttpServer(Handler handler, Security security) : impl_(new Impl) {
  Impl& m = *impl_;
  m.handler = std::move(handler);
  m.security = security;
  if (security == Security::Tls) {
    m.certificate = std::make_unique<SelfSignedCertificate>();
    if (!m.certificate->valid()) return;
    m.server = std::make_unique<httplib::SSLServer>(m.certificate->certificate(), m.certificate->key());
  } else {
    m.server = std::make_unique<httplib::Server>();
  }
  if (!m.server->is_valid()) return;
  m.server->set_keep_alive_max_count(1);
  auto serve = [&m](const httplib::Request& in, httplib::Response& out) { m.serve(in, out); };
  m.server->Get(".*", serve);
  m.server->Post(".*", serve);
  m.server->Put(".*", serve);
  m.server->Delete(".*", serve);
  // Binding here, not on the thread, makes the port known by the time the constructor returns.
  m.port = m.server->bind_to_any_port("127.0.0.1");
  if (m.port <= 0) {
    m.port = -1;
    return;
  }
  m.thread = std::thread([&m] {
    m.server->listen_after_bind();
    m.listenReturned = true;
  });
  // stop() only reaches a server that runs its accept loop: wait for it
  // (the socket already listens, so clients may connect meanwhile).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!m.server->is_running() && !m.listenReturned && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stop();
}

bool LoopbackHttpServer::listening() const {
  return impl_->port > 0 && !impl_->listenReturned;
}

int LoopbackHttpServer::port() const {
  return impl_->port;
}

std::string LoopbackHttpServer::url(const std::string& path) const {
  const char* scheme = impl_->security == Security::Tls ? "https" : "http";
  return std::string(scheme) + "://127.0.0.1:" + std::to_string(impl_->port) + path;
}

const std::string& LoopbackHttpServer::caCertificatePem() const {
  return impl_->certificate ? impl_->certificate->pem() : impl_->emptyPem;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
  std::lock_guard<std::mutex> g(impl_->lock);
  return impl_->received;
}

size_t LoopbackHttpServer::requestCount() const {
  std::lock_guard<std::mutex> g(impl_->lock);
  return impl_->received.size();
}

void LoopbackHttpServer::stop() {
  Impl& m = *impl_;
  // Not joinable covers both a server that never started and one already stopped, so a second call
  // does nothing.
  if (!m.thread.joinable()) return;
  m.server->stop();
  m.thread.join();
}

}  // namespace trestle
