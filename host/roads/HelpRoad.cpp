// The help road: from the strategy menu the help topics, the first
// topic's page read, back to the topics and the second topic's page.
#include "control/PanelIds.h"
#include "hub/ExplainLayer.h"
#include "hub/gameExplainLayer.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"

namespace {

// Pairs two step makers, one that opens a topic and one that waits for its page, and runs the pair
// for index 0 and again for index 1. The return to the topics between them is needed because the
// second topic is tapped on that panel.
constexpr int kStrategyButton = 8;
constexpr int kHelpIcon = 3;

RoadStep topic(int index, const char* says) {
  return {[index, says](RoadPlay& p) {
    // Topic tags follow one another from kFirstTag, so index 1 gives kFirstTag + 1.
    auto* topics = p.panel<gameExplainLayer>(PanelId::gameExplainLayer);
    return topics && p.tapItem(topics->topicMenu(), gameExplainLayer::kFirstTag + index, says);
  }};
}

RoadStep pageRead(int index, const char* says) {
  return {[index, says](RoadPlay& p) {
    auto* page = p.panel<ExplainLayer>(PanelId::ExplainLayer);
    // The page's topic is compared as well as its content, so the first topic's page cannot pass
    // for the second.
    if (!page || page->topicId() != gameExplainLayer::kFirstTag + index || !page->content()) return false;
    p.say(says);
    return true;
  }};
}

}  // namespace

Road helpRoad() {
  Road road;
  road.steps = {
      roadsteps::hubButton(kStrategyButton, "opens the strategy menu"),
      roadsteps::menuIcon(PanelId::SteategyLayer, kHelpIcon, "opens the help topics"),
      topic(0, "opens the first topic"),
      pageRead(0, "reads the first topic's page"),
      roadsteps::returnTo(PanelId::gameExplainLayer),
      topic(1, "opens the second topic"),
      pageRead(1, "reads the second topic's page"),
  };
  return road;
}
