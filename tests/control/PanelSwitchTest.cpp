// Finding the panel multiplexer and refusing switches to panels that do not
// exist.
#include <gtest/gtest.h>

#include "ControlWorld.h"
#include "control/PanelSwitch.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/testing/DeathWatch.h"

namespace control_test {
namespace {

class PanelSwitchTest : public ControlWorld {
 protected:
  // The first panel goes in through create(), so the loop starts at 1 and build(3) gives the ids
  // 0, 1 and 2. The tag has to be kPanelMultiplexerTag, the same one problems() uses before it
  // calls switchPanel().
  void build(int panels) {
    first = trestle::Layer::create();
    mux = trestle::LayerMultiplexer::create(first);
    for (int i = 1; i < panels; ++i) mux->addLayer(trestle::Layer::create());
    scene->addChild(mux, 0, kPanelMultiplexerTag);
  }
  trestle::Layer* first = nullptr;
  trestle::LayerMultiplexer* mux = nullptr;
};

TEST_F(PanelSwitchTest, FindsTheMultiplexerAndThePanelShowing) {
  EXPECT_EQ(panelMultiplexer(), nullptr);
  EXPECT_EQ(currentPanel(), nullptr);
  EXPECT_EQ(currentPanelId(), -1);
  build(3);
  EXPECT_EQ(panelMultiplexer(), mux);
  EXPECT_EQ(currentPanel(), first);
  ASSERT_TRUE(switchPanel(2));
  EXPECT_EQ(currentPanelId(), 2);
  EXPECT_EQ(currentPanel(), mux->getNodeById(2));
  EXPECT_TRUE(currentPanel()->isRunning());
  EXPECT_FALSE(first->isRunning());
}

struct BadIdCase {
  const char* what;
  int id;
};

class BadPanelId : public PanelSwitchTest, public ::testing::WithParamInterface<BadIdCase> {};

TEST_P(BadPanelId, IsRefusedLoggedAndChangesNothing) {
  build(3);
  ASSERT_TRUE(switchPanel(1));
  trestle::Node* showing = currentPanel();
  // The two records differ in their payload, 9 here and 5 in the refused switch, so that the check
  // for 9 further down shows which of them the panel still holds.
  showing->setOnEnterTransitionData(newTransitionRecord(1, 9));
  // A record handed to a refused switch is freed (the leak check of the
  // sanitizer build sees it), not left for whatever panel opens next.
  EXPECT_FALSE(switchPanel(GetParam().id, newTransitionRecord(1, 5)));
  EXPECT_TRUE(logs().contains("switchPanel: no panel"));
  EXPECT_EQ(currentPanelId(), 1);
  EXPECT_TRUE(showing->isRunning());
  ASSERT_NE(showing->getOnEnterTransitionData(), nullptr) << "the record stays with its owner";
  EXPECT_EQ(transitionRecordOf(showing->getOnEnterTransitionData())->payload, 9);
  // No switch took the record away, so it is still on the panel and the test has to free it.
  clearTransitionRecord(showing);
}

// With three panels the valid ids are 0..2, so 3 is the nearest one above.
INSTANTIATE_TEST_SUITE_P(Table, BadPanelId,
                         ::testing::Values(BadIdCase{"one past the last", 3}, BadIdCase{"negative", -1},
                                           BadIdCase{"the from id of the hub", 67}),
                         [](const auto& info) { return caseName(info.param.what); });

// build() is not called, so there is no multiplexer and the message counts 0 panels; even id 0 is
// refused.
TEST_F(PanelSwitchTest, NoMultiplexerRefusesTheSwitch) {
  EXPECT_FALSE(switchPanel(0, newTransitionRecord(0, 0)));
  EXPECT_TRUE(logs().contains("switchPanel: no panel 0 (0 panels)"));
}

TEST_F(PanelSwitchTest, EngineSwitchAndLookupCheckTheIndexToo) {
  build(2);
  first->setOnEnterTransitionData(newTransitionRecord(0, 1));
  // Goes to the multiplexer directly, past the check in switchPanel(). Two layers have the ids 0
  // and 1, so 2 must leave layer 0 showing and its record untouched.
  mux->switchTo(2);
  EXPECT_EQ(mux->getCurrentLayerId(), 0u);
  EXPECT_NE(first->getOnEnterTransitionData(), nullptr);
  EXPECT_EQ(mux->getNodeById(2), nullptr);
  clearTransitionRecord(first);
}

}  // namespace
}  // namespace control_test
