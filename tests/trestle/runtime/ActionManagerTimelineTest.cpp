// The running-action count under a long fight-style timeline: one action
// for the whole timeline however many steps it has, plus whatever its
// calls start on the node, on every frame; stopping the timeline by tag
// leaves those running.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../actions/ActionTestWorld.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/testing/ActionTrace.h"

namespace trestle {
namespace {

class ActionManagerTimelineTest : public ActionTestWorld {
 protected:
  static constexpr int kTimelineTag = 77;

  // `steps` groups of: a pause of 0.05 s, a call that starts a 0.12 s
  // side move on the layer (counted in `inFlight` until it ends), and
  // every tenth group a 0.1 s spawn inside the timeline itself.
  Action* buildTimeline(Node* layer, int steps) {
    std::vector<Action*> parts;
    for (int i = 0; i < steps; ++i) {
      parts.push_back(Delay::create(0.05f));
      parts.push_back(Call::create([this](Node* n) {
        ++inFlight;
        ++started;
        n->runAction(Sequence::create(MoveBy::create(0.12f, Point(0, 1)),
                                      Call::create([this](Node*) { --inFlight; })));
      }));
      if (i % 10 == 0) parts.push_back(Parallel::create(ScaleTo::create(0.1f, 1.1f), FadeOut::create(0.1f)));
    }
    Action* timeline = Sequence::createFromVector(parts);
    timeline->setTag(kTimelineTag);
    return layer->runAction(timeline);
  }

  int inFlight = 0;
  int started = 0;
};

TEST_F(ActionManagerTimelineTest, CountFollowsTheSideActionsOnEveryFrame) {
  Node* layer = addNode();
  ActionTrace trace;
  Action* timeline = buildTimeline(layer, 600);
  const double duration = 600 * 0.05 + 60 * 0.1;
  EXPECT_NEAR(timeline->duration(), duration, 1e-3);  // a float sum
  bool timelineDone = false;
  int frame = 0;
  int maxCount = 0;
  while (!timelineDone || inFlight > 0) {
    ASSERT_LT(++frame, 40 * 60) << "the timeline does not end";
    frames.step(1);
    timelineDone = layer->getActionByTag(kTimelineTag) == nullptr;
    unsigned expected = (timelineDone ? 0u : 1u) + static_cast<unsigned>(inFlight);
    ASSERT_EQ(layer->runningActionCount(), expected) << "frame " << frame;
    maxCount = std::max(maxCount, static_cast<int>(expected));
  }
  EXPECT_EQ(started, 600);
  // The timeline and two or three side moves of 0.12 s started 0.05 s apart.
  EXPECT_GE(maxCount, 3);
  EXPECT_LE(maxCount, 4);
  EXPECT_EQ(layer->runningActionCount(), 0u);
  // No drift over 1,300 parts: the timeline ends on its summed duration.
  ASSERT_TRUE(trace.endOf("Sequence"));
  EXPECT_NEAR(*trace.endOf(timeline), duration, 1e-4);
}

TEST_F(ActionManagerTimelineTest, StoppingTheTimelineByTagLeavesItsSideActions) {
  Node* layer = addNode();
  buildTimeline(layer, 100);
  frames.step(61);  // a little past 1 s: side moves are in flight
  ASSERT_GT(inFlight, 0);
  EXPECT_EQ(layer->runningActionCount(), 1u + static_cast<unsigned>(inFlight));
  layer->stopActionByTag(kTimelineTag);
  EXPECT_EQ(layer->runningActionCount(), static_cast<unsigned>(inFlight));
  int startedBefore = started;
  frames.step(30);
  EXPECT_EQ(started, startedBefore);
  EXPECT_EQ(inFlight, 0);
  EXPECT_EQ(layer->runningActionCount(), 0u);
}

}  // namespace
}  // namespace trestle
