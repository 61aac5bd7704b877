// The scripted player's bottom-bar tap: a finger on the bar's button where
// the bar shows, none while the hub hides the bar (its chat line lies where
// the bar's buttons would be).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/PanelIds.h"
#include "hub/MainMenuLayer.h"
#include "roads/RoadPlay.h"
#include "support/EditionSizes.h"
#include "support/PanelWorld.h"
#include "trestle/assets/AssetCatalog.h"

namespace {

constexpr int kSystemButton = 5;

class RoadPlayTest : public testsupport::PanelWorld {
 protected:
  void SetUp() override {
    PanelWorld::SetUp();
    trestle::AssetCatalog::instance().setLenient();
    testsupport::declareEditionSizes(assets());
    enterGame();
    runInGameScene();
  }
  // The tap, and a frame after it.
  bool tapSystemButton() {
    const bool tapped = play.tapBottomBar(kSystemButton, "opens the system menu");
    frames.advance(1);
    return tapped;
  }
  std::vector<std::string> said;
  RoadPlay play{[this](const std::string& line) { said.push_back(line); }, nullptr};
};

TEST_F(RoadPlayTest, TheBottomBarIsTappedWhereItShowsAndNotOnTheHub) {
  open(PanelId::MainMenuLayer);
  EXPECT_FALSE(tapSystemButton());
  EXPECT_EQ(showing(), PanelId::MainMenuLayer);
  const MainMenuLayer* hub = panel<MainMenuLayer>(PanelId::MainMenuLayer);
  EXPECT_EQ(hub->getChildByTag(MainMenuLayer::kChatPopupTag), nullptr) << "the chat line took the tap";
  EXPECT_TRUE(said.empty());

  open(PanelId::ShopLayer);
  EXPECT_TRUE(tapSystemButton());
  EXPECT_EQ(showing(), PanelId::SystemLayer);
}

}  // namespace
