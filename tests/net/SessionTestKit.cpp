#include "SessionTestKit.h"

#include "PanelScene.h"
#include "core/GlobalUserData.h"
#include "core/UserInfoRecords.h"
#include "net/commands/FightAttempt.h"
#include "net/protocol/AnalyPackange.h"
#include "net/seams/FightFlag.h"
#include "net/commands/SessionFlags.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "net/link/TcpResponse.h"
#include "support/LinkConfigText.h"
#include "support/LinkFrames.h"
#include "support/SessionPayloads.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"

namespace sessiontest {

// The scene borrows the log and note() uses the pointer unchecked, so the log has to outlive the
// last call made on the scene.
InGameSceneStandIn* InGameSceneStandIn::create(CallLog* log) {
  auto* scene = new InGameSceneStandIn;
  scene->log_ = log;
  return paneltest::made(scene);
}

PanelStandIn* PanelStandIn::create(CallLog* log, int id) {
  auto* panel = new PanelStandIn;
  panel->log_ = log;
  panel->id_ = id;
  return paneltest::made(panel);
}

LoginScreenStandIn* LoginScreenStandIn::create(CallLog* log) {
  auto* layer = new LoginScreenStandIn;
  layer->log_ = log;
  return paneltest::made(layer);
}

NameScreenStandIn* NameScreenStandIn::create(CallLog* log) {
  auto* layer = new NameScreenStandIn;
  layer->log_ = log;
  return paneltest::made(layer);
}

ChatStandIn* ChatStandIn::create(CallLog* log) {
  auto* layer = new ChatStandIn;
  layer->log_ = log;
  return paneltest::made(layer);
}

void SessionTest::SetUp() {
  HeadlessTest::SetUp();
  GlobalUserData::distroyInstance();
  SessionFlags::instance().reset();
  isFight = false;
  NetDialogs::install(&dialogs);
  SessionScreens::install(&screens);
  java().setNetworkReachable(true);
  java().setDeviceImei(std::string(kDeviceImei));
  java().setDeviceModel(std::string(kDeviceModel));
}

void SessionTest::TearDown() {
  AnalyPackange::destroyInstance();
  FightAttempt::reset();
  CCTcpClient::destroyInstance();
  GlobalUserData::distroyInstance();
  SessionFlags::instance().reset();
  isFight = false;
  // The installed recorders are members of this fixture, which is destroyed after each test. The
  // seams have to let go of them here or they would keep dangling pointers.
  NetDialogs::install(nullptr);
  SessionScreens::install(nullptr);
  panels = nullptr;
  HeadlessTest::TearDown();
}

// The settings have to be in the assets before the client is first created, because it starts only
// when it finds them. The EXPECT below catches a client made too early, for instance by an earlier
// client() call.
AnalyPackange* SessionTest::startLink(const LinkConfig& config) {
  assets().file(LinkConfig::kAssetName, testsupport::linkConfigText(config));
  AnalyPackange* p = AnalyPackange::getInstance();
  EXPECT_TRUE(CCTcpClient::getInstance()->isStarted());
  trestle::Director::instance().scheduler().schedule(p, trestle::timer(&AnalyPackange::getPackangeAnalysis),
                                                     0, false);
  return p;
}

CCTcpClient& SessionTest::client() {
  return *CCTcpClient::getInstance();
}

AnalyPackange& SessionTest::pump() {
  return *AnalyPackange::getInstance();
}

Bytes SessionTest::loginRequest(int channel) {
  return testsupport::PayloadWriter(10000).u16(6).u16(0).u8(1).u8(0).i32(channel).bytes();
}

// The IMEI is preceded by its length in one byte, 15 here, while the model takes a fixed field of
// 27 bytes whatever its own length.
Bytes SessionTest::gameLoginRequest(int channel) {
  const std::string imei = kDeviceImei;
  return testsupport::PayloadWriter(10002)
      .u8(static_cast<unsigned>(imei.size()))
      .text(imei)
      .u16(720)
      .u16(1280)
      .u16(6)
      .u16(0)
      .raw(testsupport::fixedText(kDeviceModel, 27))
      .u8(1)
      .i32(channel)
      .bytes();
}

void SessionTest::deliver(const Bytes& payload) {
  // An allocation of exactly the payload: a read past it is caught.
  std::unique_ptr<CCTcpResponse> response(CCTcpResponse::makeRecv(
      reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size())));
  pump().packangeAnalysis(*response);
}

std::vector<SessionTest::Sent> SessionTest::sentRequests() {
  std::vector<Sent> out;
  while (CCTcpRequest* r = client().takeRequest()) {
    Sent s{r->type, r->size, {}};
    // The bytes are copied before the request is deleted. A request without data still gives an
    // entry, with its type and size and an empty payload.
    if (r->data && r->size > 0) s.payload.assign(r->data, r->data + r->size);
    out.push_back(std::move(s));
    delete r;
  }
  return out;
}

trestle::Scene* SessionTest::runPlainScene() {
  trestle::Scene* scene = trestle::Scene::create();
  trestle::Director::instance().runWithScene(scene);
  return scene;
}

InGameSceneStandIn* SessionTest::runInGameScene(int showing) {
  InGameSceneStandIn* scene = InGameSceneStandIn::create(&calls);
  panels = paneltest::addPanels(scene, AnalyPackange::kMultiplexerTag,
                               [this](int id) { return PanelStandIn::create(&calls, id); });
  trestle::Director::instance().runWithScene(scene);
  // 0 stands for "switch to nothing", so panel 0 can be asked for only through showPanel(0).
  // showPanel() needs the panels made above.
  if (showing != 0) showPanel(showing);
  return scene;
}

void SessionTest::showPanel(int id) {
  panels->switchTo(static_cast<unsigned>(id));
}

tagUserInfo& SessionTest::userRecord() {
  GlobalUserData* user = GlobalUserData::getInstance();
  if (!user->userData) user->userData = new tagUserInfo();
  return *user->userData;
}

// False means that `ms` ran out, so callers have to check the result. With a count of 0 it waits
// just for the client to become idle.
bool SessionTest::waitPending(int ms, int count) {
  // Only an idle client has no place kept for a write's report, which
  // pendingResponses() counts before the report is in.
  return testsupport::waitUntil([&] { return client().idle() && client().pendingResponses() >= count; }, ms);
}

bool SessionTest::runUntil(const std::function<bool()>& done, double maxSeconds) {
  // The limit is counted in frames, not on the clock: with a dt of 0.05, 2 seconds come to about
  // 40 frames.
  return testsupport::runLinkedFrames(frames, done, trestle::FrameDriver::framesFor(maxSeconds, frames.dt()));
}

}  // namespace sessiontest
