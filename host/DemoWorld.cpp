// The demo's servers, built on the test kit's loopback HTTP server and
// scripted game server.
#include "DemoWorld.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "core/UserCard_V5.h"
#include "net/link/LinkConfig.h"
#include "net/link/TcpClient.h"
#include "support/LinkFrames.h"
#include "support/BattleRecordBytes.h"
#include "support/ScriptedPeer.h"
#include "trestle/testing/LoopbackHttpServer.h"

using testsupport::Bytes;
using testsupport::PayloadWriter;
using testsupport::PeerScript;
using testsupport::ScriptedPeer;
using trestle::LoopbackHttpServer;

namespace {

constexpr int kDemoUserId = 10001;
constexpr int kScriptMillis = 300000;  // the game server gives up after five minutes

Bytes redirectTo(int port) {
  Bytes address(16, 0);
  const std::string host = "127.0.0.1";
  std::copy(host.begin(), host.end(), address.begin());
  return PayloadWriter(10001).u8(1).raw(address).u16(static_cast<unsigned>(port)).bytes();
}

// Admitted (1), no server text, tutorial finished (255), two speed steps,
// no skip question, the account has a role.
Bytes admitted() {
  return PayloadWriter(10003).u8(1).u8(0).u8(255).u8(2).u8(0).u8(1).bytes();
}

// The 85-byte user record: key, user id, level, stamina, capacity, exp,
// coins, gold, max stamina, ... then the 28-byte name and its colour.
Bytes userRecord() {
  PayloadWriter w(20001);
  w.i32(0x5eed).i32(kDemoUserId).u8(8).i32(40).u16(200).i32(1200).i32(5000).i32(60).u8(100);
  w.i32(1000).u8(3).i32(10).i32(20).i32(60).i32(80).i32(45);
  Bytes name(28, 0);
  const std::string demo = "Demo";
  std::copy(demo.begin(), demo.end(), name.begin());
  return w.raw(name).i32(0xFFFFFF).bytes();
}

// A card of the sample card table, at `level`.
Bytes card(int itemId, int cardId, bool captain, int level = 1) {
  UserCard_V5 c;
  c.nItemID = itemId;
  c.nCardID = cardId;
  c.cbLevel = static_cast<uint8_t>(level);
  c.nEquipWeaponID = -1;
  c.cbCaptain = captain ? 1 : 0;
  const auto* p = reinterpret_cast<const uint8_t*>(&c);
  return Bytes(p, p + sizeof c);
}

// Reply 40001: the first two chapters of the packaged chapter table, open.
Bytes chapters() {
  PayloadWriter w(40001);
  for (int id : {101, 102}) w.i32(id).u8(1).zeros(9).u8(id == 101 ? 1 : 8).u8(0);
  return w.bytes();
}

// Reply 40003: the stages of chapter 101, the first cleared, three tries each.
Bytes stages() {
  PayloadWriter w(40003);
  w.i32(101);
  for (int scene = 10101; scene <= 10103; ++scene) w.i32(scene).u8(scene == 10101 ? 1 : 0).i32(3).u8(0);
  return w.bytes();
}

// Push 20011: the battle slots, the three cards in front and no helper.
Bytes battleSlots() {
  return PayloadWriter(20011).i32(1).i32(2).i32(3).i32(-1).i32(-1).i32(-1).bytes();
}

// Reply 40005: two strangers lend their cards.
Bytes strangers() {
  PayloadWriter w(40005);
  for (int i = 0; i < 2; ++i) {
    const std::string name = i == 0 ? "Helper" : "Stranger";
    w.raw(card(7001 + i, i == 0 ? 40201 : 60101, false, 30 + i)).i32(20001 + i).u8(static_cast<unsigned>(name.size()));
    w.raw(Bytes(name.begin(), name.end()));
  }
  return w.bytes();
}

// Reply 50001: the demo player has no friends yet.
Bytes noFriends() {
  return PayloadWriter(50001).bytes();
}

// Reply 40007: the entry is accepted; the fight's record follows.
Bytes entryAccepted() {
  return PayloadWriter(40007).u8(1).bytes();
}

// The two waves of the stage's fight, made with the test kit's record
// writer: the player's three cards (slots 0-2) against one enemy. In the
// first wave the enemy fells card 2 and survives; in the second (card 2
// revived) card 1 finishes it. Each 40009 carries chapter 101, kind 1 and
// no activity stage after the record.
constexpr int kFelledCard = 2;
Bytes fightWave(int wave) {
  using namespace battletest;
  Tables tables;
  const uint8_t own[6] = {0, 1, 2, 255, 255, 255};
  const uint8_t enemy[6] = {3, 255, 255, 255, 255, 255};
  std::memcpy(tables.myFormation, own, 6);
  std::memcpy(tables.enemyFormation, enemy, 6);
  const std::vector<Bytes> cards = {battletest::card(1, 40101, 3000), battletest::card(kFelledCard, 10101, 2000),
                                    battletest::card(3, 10201, 2000), battletest::card(0, 10101, 5000)};
  std::vector<Bytes> rounds;
  if (wave == 1)
    rounds = {round({action(10, {target(10, -2500)}), action(0, {target(100, -1500)})})};
  else
    rounds = {round({action(0, {target(102, -6000)})})};
  return PayloadWriter(40009).raw(record(cards, rounds, wave, 2, 0, tables, 20, 300)).i32(101).u8(1).i32(0).bytes();
}

// Reply 40013: card 2 is back.
Bytes revived() {
  return PayloadWriter(40013).u8(1).i32(kFelledCard).bytes();
}

// Reply 40011: won, 300 silver, 45 experience, one goods drop, 20 gold.
Bytes fightResult() {
  PayloadWriter w(40011);
  w.u8(1).i32(300).i32(45).u8(0).i32(101).i32(10101).u8(1).i32(0).u16(0).i32(0);
  w.i32(2).i32(1).u8(0).i32(1);
  return w.i32(20).bytes();
}

const char* commandName(int command) {
  switch (command) {
    case 40000:
      return "chapter list (40000)";
    case 40002:
      return "stages of a chapter (40002)";
    case 40004:
      return "helper cards (40004)";
    case 50000:
      return "friend list (50000)";
    case 40006:
      return "stage entry (40006)";
    case 40008:
      return "next wave (40008)";
    case 40010:
      return "end of the fight (40010)";
    case 40012:
      return "revive (40012)";
    case 10000:
      return "log-in (10000)";
    case 10002:
      return "game log-in (10002)";
    case 10005:
      return "resume (10005)";
    default:
      return nullptr;
  }
}

}  // namespace

struct DemoWorld::Impl {
  Impl(const LinkConfig& link, std::string deviceImei, Printer p)
      : peer(link, 2), imei(std::move(deviceImei)), print(std::move(p)) {}

  LoopbackHttpServer::Reply answer(const LoopbackHttpServer::Request& request) {
    {
      std::lock_guard<std::mutex> hold(lock);
      webSeen.push_back(request.method + " " + request.path);
    }
    if (request.path == "/GetPartnerServerList.aspx") {
      const std::string port = std::to_string(peer.port(0));
      return {200,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<list><notice show=\"0\"/>"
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
    return {404, "no such page"};
  }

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
  stop();
}

bool DemoWorld::start(std::string* error) {
  Impl* impl = m_impl.get();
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
  const Bytes cards = PayloadWriter(20003)
                          .raw(card(1, 40101, true, 12))
                          .raw(card(2, 10101, false, 8))
                          .raw(card(3, 10201, false, 5))
                          .bytes();
  impl->peer.run(PeerScript()
                     .accept(0)
                     .expect(10000)
                     .send(redirectTo(impl->peer.port(1)))
                     .waitClientClose()
                     .accept(1)
                     .expect(10002)
                     .send(admitted())
                     .send(userRecord())
                     .send(PayloadWriter(20049).zeros(16).bytes())
                     .send(cards)
                     .send(battleSlots())
                     // The hub asks for the chapters on its own; the player
                     // then opens the first chapter.
                     .skipTo(40000)
                     .send(chapters())
                     .skipTo(40002)
                     .send(stages())
                     // The stage's checks pass: the helper choice asks for
                     // both lists, the line-up's start enters the stage.
                     .skipTo(40004)
                     .send(strangers())
                     .skipTo(50000)
                     .send(noFriends())
                     .skipTo(40006)
                     .send(entryAccepted())
                     .send(fightWave(1))
                     // A revive between the waves, the second wave, the
                     // result, and the stage list again.
                     .skipTo(40012)
                     .send(revived())
                     .skipTo(40008)
                     .send(fightWave(2))
                     .skipTo(40010)
                     .send(fightResult())
                     .skipTo(40002)
                     .send(stages()),
                 kScriptMillis);
  impl->print("demo: web service at " + impl->web->url("") + ", log-in server on port " +
              std::to_string(impl->peer.port(0)) + ", game server on port " +
              std::to_string(impl->peer.port(1)));
  return true;
}

std::string DemoWorld::webBase() const {
  return m_impl->web ? m_impl->web->url("") : "";
}

int DemoWorld::loginPort() const {
  return m_impl->peer.port(0) > 0 ? m_impl->peer.port(0) : 0;
}

void DemoWorld::frame() {
  Impl* impl = m_impl.get();
  std::vector<std::string> seen;
  {
    std::lock_guard<std::mutex> hold(impl->lock);
    seen.assign(impl->webSeen.begin() + static_cast<long>(impl->webPrinted), impl->webSeen.end());
    impl->webPrinted = impl->webSeen.size();
  }
  for (const std::string& line : seen) impl->print("demo web service: " + line);
  const std::vector<int> commands = impl->peer.receivedCommands();
  for (size_t i = impl->commandsPrinted; i < commands.size(); ++i) {
    const char* name = commandName(commands[i]);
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

void DemoWorld::stop() {
  if (!m_impl) return;
  m_impl->peer.stop();
  if (m_impl->web) m_impl->web->stop();
}
