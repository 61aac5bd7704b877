#pragma once
// An HTTP server inside the test process, for integration tests of the real
// transport and of what is built on it: it listens on 127.0.0.1 on a port
// the system picks, answers every request (any method, any path) through
// the test's handler on the server's own threads, and keeps a copy of each
// request it received.
//
//   LoopbackHttpServer server([](const LoopbackHttpServer::Request& r) {
//     return LoopbackHttpServer::Reply{200, "<r><a v=\"1\"/></r>"};
//   });
//   std::string url = server.url("/GetPartnerServerList.aspx");
//
// The TLS form serves https with a fresh self-signed certificate; a client
// trusts it through caCertificatePem(). Each connection serves one request
// and is closed, so stop() (also run by the destructor) returns at once and
// leaves no thread behind.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trestle {

class LoopbackHttpServer {
 public:
  struct Request {
    std::string method;
    std::string path;  // without the query
    std::string query;
    std::string contentType;
    std::string body;  // every byte, zero bytes included
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
  };
  using Handler = std::function<Reply(const Request&)>;
  enum class Security { Plain, Tls };

  explicit LoopbackHttpServer(Handler handler, Security security = Security::Plain);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // False when the server could not be set up (no port, no certificate).
  bool listening() const;
  int port() const;
  // "http://127.0.0.1:<port>" (or https) followed by `path`.
  std::string url(const std::string& path) const;
  // The certificate the TLS form presents, "" for the plain form.
  const std::string& caCertificatePem() const;

  // Copies of the requests received so far, in arrival order (any thread).
  std::vector<Request> requests() const;
  size_t requestCount() const;

  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace trestle
