// Assembly of the in-game scene: the 67 panels of the panel map, each the
// class or the placeholder registered under its id; which panel shows after
// the log-in and after a fight; and that a replaced scene frees every panel
// it held.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "SceneWorld.h"
#include "control/PanelRegistry.h"
#include "core/ArenaRecords.h"
#include "core/GameCopyData.h"
#include "hub/EveryDayLayer.h"
#include "hub/MainPageLayer.h"
#include "net/link/TcpResponse.h"
#include "support/PeerBytes.h"
#include "trestle/testing/DeathWatch.h"
#include "trestle/testing/NodeQuery.h"

namespace scenetest {
namespace {

// What is wrong with the panel at `id` of the multiplexer; "" when it is
// what the panel registry holds for the id: a placeholder standing for the
// class registered as "<class> (placeholder)", or a panel of the type its
// registered factory makes. (The panel map's own test checks the registry
// against the map written out again.)
std::string checkPanel(trestle::LayerMultiplexer* mux, int id) {
  trestle::Node* panel = mux->getNodeById(static_cast<unsigned>(id));
  if (!panel) return "no layer";
  const PanelDesc* desc = PanelRegistry::instance().find(id);
  if (!desc) return "not registered";
  if (auto* standIn = dynamic_cast<PanelPlaceholder*>(panel)) {
    if (standIn->panelId() != id) return "placeholder with id " + std::to_string(standIn->panelId());
    if (std::string(desc->className) != standIn->standsFor() + " (placeholder)")
      return "placeholder for " + standIn->standsFor() + ", registered as " + desc->className;
    return "";
  }
  trestle::Layer* fresh = desc->make();
  const bool same = typeid(*fresh) == typeid(*panel);
  fresh->release();
  return same ? "" : "not the registered class";
}

class InGameSceneTest : public SceneWorld {};

TEST_F(InGameSceneTest, SixtySevenPanelsInTheOrderOfThePanelMap) {
  BaseScene* scene = InGameScene::assemble(-1);
  auto* mux = dynamic_cast<trestle::LayerMultiplexer*>(scene->getChildByTag(0));
  ASSERT_NE(mux, nullptr);
  EXPECT_EQ(mux->zOrder(), 0);
  EXPECT_EQ(mux->layerCount(), 67u);
  EXPECT_EQ(mux->getCurrentLayerId(), 0u);
  EXPECT_NE(dynamic_cast<MainPageLayer*>(mux->getNodeById(0)), nullptr);
  for (int id = 0; id < 67; ++id) EXPECT_EQ(checkPanel(mux, id), "") << "panel " << id;
  // The multiplexer holds the only reference of every panel.
  for (int id = 0; id < 67; ++id) {
    trestle::Node* panel = mux->getNodeById(static_cast<unsigned>(id));
    EXPECT_EQ(panel->refCount(), id == 0 ? 2u : 1u) << "panel " << id;  // panel 0 is also a child
  }
  EXPECT_EQ(PanelRegistry::instance().size(), 67u);
  EXPECT_TRUE(PanelRegistry::instance().refusals().empty());
  EXPECT_TRUE(PanelRegistry::instance().missingIds().empty());
  scene->release();
}

TEST_F(InGameSceneTest, SwitchingToEachIdShowsThatPanel) {
  user();
  player().gameCopyData = nullptr;
  openFromLogin();
  trestle::LayerMultiplexer* mux = panels();
  for (int id = 0; id < 67; ++id) {
    showPanel(id);
    // Panel 0 passes on to the hub within the same frame.
    const int shown = id == 0 ? 65 : id;
    EXPECT_EQ(currentPanelId(), shown) << "panel " << id;
    EXPECT_EQ(currentPanel(), mux->getNodeById(static_cast<unsigned>(shown)));
    EXPECT_TRUE(currentPanel()->isRunning()) << "panel " << id;
    EXPECT_EQ(checkPanel(mux, shown), "") << "panel " << id;
  }
}

TEST_F(InGameSceneTest, TheLogInLeavesPanelZeroWhichPassesOnToTheHub) {
  user();
  openFromLogin();
  EXPECT_EQ(currentPanelId(), 65);
  EXPECT_NE(hub(), nullptr);
  EXPECT_FALSE(panels()->getNodeById(0)->isRunning());
}

TEST_F(InGameSceneTest, AFightsSceneShowsThePanelTheFightNamesAtOnce) {
  user();
  for (int panel : {29, 57, 0}) {
    openAfterFight(panel);
    EXPECT_EQ(currentPanelId(), panel == 0 ? 65 : panel) << "panel " << panel;
  }
  // The fight's panel was current before the scene entered: it entered once
  // (the battle records ask their kept owner's list once per entry).
  player().battleListPage = new RankInfo;
  player().battleListPage->nUserID = 3003;
  player().battleListPageFrom = 37;
  sent();
  openAfterFight(57);
  const std::vector<int> asked = commands(sent());
  EXPECT_EQ(std::count(asked.begin(), asked.end(), 160010), 1);
  EXPECT_EQ(placeholder(0), nullptr);
}

TEST_F(InGameSceneTest, ReplacingTheSceneTwiceFreesEveryPanelOfTheFirst) {
  user();
  openFromLogin();
  trestle::DeathWatch first;
  first.watch(running());
  first.watch(panels());
  for (unsigned id = 0; id < 67; ++id) first.watch(panels()->getNodeById(id));

  BaseScene* second = openAfterFight(29);
  EXPECT_TRUE(first.destroyed()) << first.destroyedCount() << " of " << first.watchedCount();
  EXPECT_EQ(BaseScene::bs, second);

  trestle::DeathWatch secondWatch;
  for (unsigned id = 0; id < 67; ++id) secondWatch.watch(panels()->getNodeById(id));
  BaseScene* third = openAfterFight(57);
  EXPECT_TRUE(secondWatch.destroyed())
      << secondWatch.destroyedCount() << " of " << secondWatch.watchedCount();
  // The old scene died after the new one was made, and left the new one
  // recorded.
  EXPECT_EQ(BaseScene::bs, third);
  EXPECT_EQ(running(), third);
}

TEST_F(InGameSceneTest, TheSceneInstallsTheCalendarThatTheSignInReplyOpens) {
  user();
  player().gameCopyData = new GameCopyData();
  player().bGuideOver = true;  // the calendar waits for the end of the tutorial
  openFromLogin();
  // Reply 14001: the 134-byte header with one day entry of 84 bytes.
  testsupport::PayloadWriter reply(14001);
  reply.u16(1).u16(0).u16(1).raw(testsupport::Bytes(128, 0));
  reply.u16(0).u16(1).i32(1).raw(testsupport::Bytes(6, 0)).i32(100).u16(0).raw(testsupport::Bytes(64, 0));
  const testsupport::Bytes payload = reply.bytes();
  std::unique_ptr<CCTcpResponse> response(CCTcpResponse::makeRecv(
      reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size())));
  AnalyPackange::getInstance()->packangeAnalysis(*response);
  EXPECT_NE(trestle::NodeQuery::find<EveryDayLayer>(running()), nullptr);
  EXPECT_EQ(currentPanelId(), 65);
}

TEST_F(InGameSceneTest, TheRecordedSceneIsForgottenOnlyWithItself) {
  auto* a = new BaseScene();
  auto* b = new BaseScene();
  EXPECT_EQ(BaseScene::bs, b);
  a->release();
  EXPECT_EQ(BaseScene::bs, b);
  b->release();
  EXPECT_EQ(BaseScene::bs, nullptr);
}

}  // namespace
}  // namespace scenetest
