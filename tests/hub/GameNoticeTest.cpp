// The game description page: the address it opens (the stored zone in its
// query, encoded), the web view's rectangle in device pixels with the
// letterbox margins, and the view going when the panel is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusWorld.h"
#include "control/MenuDeleGate.h"
#include "control/PanelIds.h"
#include "control/WebViewPlacement.h"
#include "hub/GameNotice.h"
#include "net/web/WebServiceConfig.h"
#include "support/WebViewCalls.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DisplaySurface.h"
#include "trestle/services/KeyValueStore.h"

namespace menustest {
namespace {

using trestle::Rect;
using trestle::Size;

class NoticeTest : public MenusWorld {
 protected:
  void SetUp() override {
    MenusWorld::SetUp();
    WebServiceConfig::shared().setBase(WebServiceConfig::kWebService, "https://ws.test/api");
    store().seed({{"IPAddress", "10.0.0.1"}, {"Port", "9001"}});
    g->screenWidth = 720;
    g->screenHeight = 1280;
  }
  std::vector<testsupport::ShownWebView> webViews() { return testsupport::shownWebViews(java()); }
};

TEST_F(NoticeTest, OpensThePageOverThePanelAndClosesItOnLeaving) {
  show(PanelId::GameNotice);
  const auto shown = webViews();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].url, "https://ws.test/api/GameDesc.aspx?ip=10.0.0.1&p=9001");
  // Placeholder 640 x 800 at (350, 450) in the frame, whose corner is at
  // (10, 12): the page from (70, 92), 580 x 750; from the top 1280 - 750 - 92.
  EXPECT_EQ(shown[0].rect, (std::vector<int>{70, 438, 580, 750}));
  EXPECT_EQ(java().callCount("reMoveWebView"), 0u);
  panel<GameNotice>(PanelId::GameNotice)->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  EXPECT_EQ(showing(), 5);
  EXPECT_EQ(java().callCount("reMoveWebView"), 1u);
}

TEST_F(NoticeTest, TheStoredAddressIsEncodedInTheQuery) {
  store().setString("IPAddress", "1.2.3.4&p=1#x");
  EXPECT_EQ(GameNotice::pageAddress(), "https://ws.test/api/GameDesc.aspx?ip=1.2.3.4%26p%3D1%23x&p=9001");
}

TEST_F(NoticeTest, OnALetterboxedScreenTheViewShiftsByHalfTheMargin) {
  trestle::DisplaySurface& surface = trestle::DisplaySurface::shared();
  surface.setFrameSize(1080, 1800);
  surface.setDesignResolutionSize(720, 1280, trestle::ResolutionPolicy::ShowAll);
  g->screenWidth = 1080;
  g->screenHeight = 1800;
  show(PanelId::GameNotice);
  const auto shown = webViews();
  ASSERT_EQ(shown.size(), 1u);
  // Scale 1800 / 1280; the picture is 1012.5 wide, so 33.75 pixels each side.
  EXPECT_EQ(shown[0].rect, (std::vector<int>{132, 615, 815, 1054}));
}

struct PixelCase {
  const char* name;
  Size frame;
  float sx, sy;
  std::vector<int> rect;
};

class NoticePixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(NoticePixels, FromDesignPointsToDevicePixels) {
  const PixelCase& c = GetParam();
  const WebViewPixels r =
      webViewPixels(Rect(70, 92, 580, 750), Size(720, 1280), c.sx, c.sy, c.frame);
  EXPECT_EQ((std::vector<int>{r.x, r.y, r.width, r.height}), c.rect);
}

INSTANTIATE_TEST_SUITE_P(
    Notice, NoticePixels,
    ::testing::Values(PixelCase{"design_size", Size(720, 1280), 1, 1, {70, 438, 580, 750}},
                      // Exact fit: each axis its own scale, no margins.
                      PixelCase{
                          "exact_fit", Size(480, 800), 480.0f / 720, 800.0f / 1280, {46, 273, 386, 468}},
                      // A wide frame: margins left and right only.
                      PixelCase{"wide_frame", Size(1200, 1280), 1, 1, {310, 438, 580, 750}},
                      // A tall frame: margins above and below only.
                      PixelCase{"tall_frame", Size(720, 1480), 1, 1, {70, 538, 580, 750}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menustest
