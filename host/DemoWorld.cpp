// The demo's servers, built on the test kit's loopback HTTP server and
// scripted game server.
#include "DemoWorld.h"

#include <mutex>

#include "net/link/LinkConfig.h"
#include "net/link/TcpClient.h"
#include "support/DemoGameServer.h"
#include "support/LinkFrames.h"
#include "support/ScriptedPeer.h"
#include "trestle/testing/LoopbackHttpServer.h"

using testsupport::DemoGameServer;
using testsupport::ScriptedPeer;
using trestle::LoopbackHttpServer;

namespace {

constexpr int kScriptMillis = 300000;  // the game server gives up after five minutes

}  // namespace

// webSeen is written by answer() on the web server's threads and read by frame(), so both take the
// lock; imei is set before that server exists and does not change afterwards.
struct DemoWorld::Impl {
  Impl(const LinkConfig& link, std::string deviceImei, Printer p)
      : peer(link, 2), imei(std::move(deviceImei)), print(std::move(p)) {}

  LoopbackHttpServer::Reply answer(const LoopbackHttpServer::Request& request) {
    {
      std::lock_guard<std::mutex> hold(lock);
      webSeen.push_back(request.method + " " + request.path);
    }
    if (request.path == "/GetPartnerServerList.aspx") {
      // Both zones carry the port of listener 0, so either choice reaches the same log-in server.
      const std::string port = std::to_string(peer.port(0));
      return {200,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<list><notice show=\"1\"/>"
              "<zone name=\"演示一区\" ip=\"127.0.0.1\" port=\"" +
                  port +
                  "\" status=\"1\"/>"
                  "<zone name=\"演示二区\" ip=\"127.0.0.1\" port=\"" +
                  port + "\" status=\"2\"/></list>",
              "text/xml"};
    }
    if (request.path == "/sidInfo.aspx") {
      return {200, "<r><result value=\"1\"/><account imei=\"" + imei + "\" id=\"demo-1\" name=\"demo\"/></r>",
              "text/xml"};
    }
    if (request.path == "/Giftbag.aspx") return {200, "1", "text/plain"};  // every code delivers
    return {404, "no such page"};
  }

  DemoGameServer server;  // outlives the peer that runs its script
  ScriptedPeer peer;
  std::unique_ptr<LoopbackHttpServer> web;
  std::string imei;
  Printer print;
  std::mutex lock;
  std::vector<std::string> webSeen;  // filled on the server's threads
  size_t webPrinted = 0;
  size_t commandsPrinted = 0;
};

bool DemoWorld::available() {
  return true;
}

DemoWorld::DemoWorld(const LinkConfig& link, std::string imei, Printer print)
    : m_impl(std::make_unique<Impl>(link, std::move(imei), std::move(print))) {}

DemoWorld::~DemoWorld() {
  // Needed before the members go: lock and webSeen are declared after web and so destroyed ahead
  // of it, while its handler still uses them.
  stop();
}

bool DemoWorld::start(std::string* error) {
  Impl* impl = m_impl.get();
  // The handler keeps a raw pointer to the Impl, which stays at one heap address for as long as
  // the DemoWorld owns it.
  impl->web = std::make_unique<LoopbackHttpServer>(
      [impl](const LoopbackHttpServer::Request& request) { return impl->answer(request); });
  if (!impl->web->listening()) {
    *error = "the demo web service cannot listen on 127.0.0.1";
    return false;
  }
  if (impl->peer.port(0) <= 0 || impl->peer.port(1) <= 0) {
    *error = "the demo game server cannot listen on 127.0.0.1";
    return false;
  }
  // The script is built with the port of listener 1, so both ports are checked before this point.
  impl->peer.run(impl->server.script(impl->peer.port(1)), kScriptMillis);
  impl->print("demo: web service at " + impl->web->url("") + ", log-in server on port " +
              std::to_string(impl->peer.port(0)) + ", game server on port " +
              std::to_string(impl->peer.port(1)));
  return true;
}

std::string DemoWorld::webBase() const {
  return m_impl->web ? m_impl->web->url("") : "";
}

int DemoWorld::loginPort() const {
  // A port that is not positive is reported as 0.
  return m_impl->peer.port(0) > 0 ? m_impl->peer.port(0) : 0;
}

void DemoWorld::frame() {
  Impl* impl = m_impl.get();
  std::vector<std::string> seen;
  {
    // New lines are copied under the lock and printed after it is released, so a slow printer does
    // not hold up the web server's threads. With 2 printed and 5 seen, entries 2 to 4 are copied
    // and webPrinted becomes 5.
    std::lock_guard<std::mutex> hold(impl->lock);
    seen.assign(impl->webSeen.begin() + static_cast<long>(impl->webPrinted), impl->webSeen.end());
    impl->webPrinted = impl->webSeen.size();
  }
  for (const std::string& line : seen) impl->print("demo web service: " + line);
  const std::vector<int> commands = impl->peer.receivedCommands();
  for (size_t i = impl->commandsPrinted; i < commands.size(); ++i) {
    const char* name = testsupport::demoRequestName(commands[i]);
    // The text made for a command without a name lives until the end of this full expression, so
    // its c_str() is still valid when appended.
    impl->print(std::string("demo game server: received ") +
                (name ? name : std::to_string(commands[i]).c_str()));
  }
  impl->commandsPrinted = commands.size();
}

bool DemoWorld::linkSettled() const {
  return testsupport::linkSettled(*CCTcpClient::getInstance());
}

bool DemoWorld::scriptDone() const {
  return m_impl->peer.waitDone(0);
}

std::vector<int> DemoWorld::receivedCommands() const {
  return m_impl->peer.receivedCommands();
}

void DemoWorld::stop() {
  // Can run twice, since the destructor calls it again after an explicit stop; web is null when
  // start() was never called.
  if (!m_impl) return;
  m_impl->peer.stop();
  if (m_impl->web) m_impl->web->stop();
}
