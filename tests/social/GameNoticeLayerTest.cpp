// The notice board: the web view over its background, in device pixels
// with the letterbox margins, and gone when the popup leaves.
#include "social/GameNoticeLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialWorld.h"
#include "control/SocialPopupSeams.h"
#include "net/web/WebServiceConfig.h"
#include "support/WebViewCalls.h"
#include "trestle/runtime/DisplaySurface.h"

namespace socialtest {
namespace {

class GameNoticeLayerTest : public SocialWorld {
 protected:
  void SetUp() override {
    SocialWorld::SetUp();
    WebServiceConfig::shared().setBase(WebServiceConfig::kWebService, "https://ws.test/api");
    testsupport::defineWebView(java());
  }
  void TearDown() override {
    WebServiceConfig::resetShared();
    SocialWorld::TearDown();
  }
  std::vector<testsupport::ShownWebView> webViews() { return testsupport::shownWebViews(java()); }
};

TEST_F(GameNoticeLayerTest, ThePageOverTheBackgroundAndHiddenOnExit) {
  g->screenWidth = 720;
  g->screenHeight = 1280;
  trestle::Node* notice = newGameNoticeLayer();
  scene->addChild(notice);
  const auto shown = webViews();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].url, "https://ws.test/api/GameAd.aspx");
  // Background 600 x 900 centred on 720 x 1280: corner (60, 190); the page
  // from (120, 310), 480 x 660; from the top 1280 - 660 - 310.
  EXPECT_EQ(shown[0].rect, (std::vector<int>{120, 310, 480, 660}));
  EXPECT_EQ(java().callCount("reMoveWebView"), 0u);
  static_cast<GameNoticeLayer*>(notice)->action(nullptr);
  EXPECT_EQ(java().callCount("reMoveWebView"), 1u);
}

TEST_F(GameNoticeLayerTest, OnALetterboxedScreenTheViewShiftsByHalfTheMargin) {
  trestle::DisplaySurface& surface = trestle::DisplaySurface::shared();
  surface.setFrameSize(1080, 1800);
  surface.setDesignResolutionSize(720, 1280, trestle::ResolutionPolicy::ShowAll);
  g->screenWidth = 1080;
  g->screenHeight = 1800;
  scene->addChild(newGameNoticeLayer());
  const auto shown = webViews();
  ASSERT_EQ(shown.size(), 1u);
  // Scale 1800 / 1280 = 1.40625 on both axes; the picture is 1012.5 wide on
  // the 1080 frame, 33.75 pixels each side: x 120 x 1.40625 + 33.75.
  EXPECT_EQ(shown[0].rect, (std::vector<int>{202, 435, 675, 928}));
}

TEST_F(GameNoticeLayerTest, LeavingAnyWayHidesTheView) {
  scene->addChild(newGameNoticeLayer(), 0, 77);
  scene->removeChildByTag(77, true);
  EXPECT_EQ(java().callCount("reMoveWebView"), 1u);
}

}  // namespace
}  // namespace socialtest
