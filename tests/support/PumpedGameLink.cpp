/*
 * Hooks the reply pump up to the real TCP client and points that client at a scripted peer on
 * loopback. The calls go start, connect, runUntil, stop: start schedules the pump that later
 * frames run, and connect and runUntil then advance those frames. The pump, the client and the
 * player state are process-wide singletons, so a test's settings stay in them after this object is
 * gone.
 */
#include "support/PumpedGameLink.h"

#include <gtest/gtest.h>

#include "core/GlobalUserData.h"
#include "core/WireField.h"
#include "net/link/TcpClient.h"
#include "net/protocol/AnalyPackange.h"
#include "support/LinkConfigText.h"
#include "support/LinkFrames.h"
#include "support/TestLinkConfig.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/testing/AssetFixture.h"
#include "trestle/testing/FakeJava.h"
#include "trestle/testing/FrameDriver.h"

namespace testsupport {

PumpedGameLink::PumpedGameLink(uint32_t seed) : config(shuffledLinkConfig(seed)) {}

void PumpedGameLink::start(trestle::AssetFixture& assets, trestle::FakeJava& java) {
  assets.file(LinkConfig::kAssetName, linkConfigText(config));
  AnalyPackange* pump = AnalyPackange::getInstance();
  // A failed ASSERT returns from start() alone: the pump stays unscheduled while the caller
  // carries on.
  ASSERT_TRUE(CCTcpClient::getInstance()->isStarted());
  trestle::Director::instance().scheduler().schedule(
      pump, trestle::timer(&AnalyPackange::getPackangeAnalysis), 0, false);
  wire::copyText(GlobalUserData::getInstance()->host, "127.0.0.1");
  java.setNetworkReachable(true);
}

bool PumpedGameLink::connect(trestle::FrameDriver& frames) {
  GlobalUserData* g = GlobalUserData::getInstance();
  // The peer's port is picked by the kernel when the peer is built, so it is known here and not
  // before.
  g->port = peer.port();
  CCTcpClient::getInstance()->set_host_port(g->host, g->port);
  CCTcpClient::getInstance()->connect();
  return runUntil(frames, [] { return CCTcpClient::getInstance()->isConnected(); });
}

bool PumpedGameLink::runUntil(trestle::FrameDriver& frames, const std::function<bool()>& done,
                              double seconds) {
  return runLinkedFrames(frames, done, trestle::FrameDriver::framesFor(seconds, frames.dt()));
}

std::string PumpedGameLink::failures() const {
  return ::testing::PrintToString(peer.failures());
}

void PumpedGameLink::stop() {
  // The peer's thread is joined before the pump instance goes.
  peer.stop();
  AnalyPackange::destroyInstance();
}

}  // namespace testsupport
