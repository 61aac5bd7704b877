// The sample edition (assets/) gives every picture the screens use a size
// and every sprite frame they name a rectangle in its frame sheet: an image
// without a size is made at the default one and lays its screen out wrong
// (buttons piled in one spot, a header or a dialogue box squeezed), and a
// missing frame leaves a header or a button blank.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cards/CardDetailPage.h"
#include "control/MainUi.h"
#include "control/PanelRegistry.h"
#include "core/CardLooks.h"
#include "entry/LogoLayer.h"
#include "hub/BaseScene.h"
#include "hub/MainMenuLayer.h"
#include "hub/TitleLayer.h"
#include "social/ChatLayer.h"
#include "social/ChatListLayer.h"
#include "trestle/assets/AssetCatalog.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/assets/SpriteFrameCache.h"
#include "trestle/testing/HeadlessTest.h"

namespace {

bool isFileName(const std::string& name) {
  return name.find('/') != std::string::npos;
}

class EditionAssetsTest : public trestle::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    trestle::FileSystem::instance().setAssetRoots({GAME_REPO_ASSETS});
    trestle::AssetCatalog::instance().reloadManifests();
    trestle::SpriteFrameCache::instance().addFramesFromFile(LogoLayer::kTextSheet);
  }

  static bool sized(const std::string& image) {
    return trestle::AssetCatalog::instance().imageSize(image).has_value();
  }
  // The start screen registers the hub panorama as a frame of its own name.
  static bool framed(const std::string& frame) {
    if (frame == MainMenuLayer::kBackgroundFrame) return sized(frame);
    return trestle::SpriteFrameCache::instance().frame(frame) != nullptr;
  }
};

// Screens outside the panel registry: the in-game scene's bars, the status
// bar, the panel frame every panel stands in, the story dialogue, the
// hub's chat popup and the card detail popup (its boards, buttons and
// class plates; the card portraits are the cards' own pictures).
std::vector<std::string> sharedImages() {
  std::vector<std::string> out = {BaseScene::kIconBandImage, BaseScene::kBarImage,  BaseScene::kBadgeImage,
                                  TitleLayer::kHeaderImage,  TitleLayer::kGoldImage, TitleLayer::kSilverImage,
                                  TitleLayer::kExpImage,     TitleLayer::kStaminaImage, TitleLayer::kPopupImage,
                                  MainUi::kBackground,       MainUi::kButtonImage,  MainUi::kMiddleImage,
                                  MainUi::kNewInfoImage,     "ui/talkbg.png",       "ui/talkFiger.png"};
  for (const char* button : BaseScene::kButtonImages) out.push_back(button);
  for (const char* chat : {ChatLayer::kBackground, ChatLayer::kCloseImage, ChatLayer::kSendImage,
                           ChatLayer::kInputImage, ChatListLayer::kRowImage, ChatListLayer::kSystemIcon,
                           ChatListLayer::kLevelBadge, ChatListLayer::kBubble})
    out.push_back(chat);
  for (const char* popup :
       {CardDetailPage::kTopImage, CardDetailPage::kBackImage, CardDetailPage::kBannerImage,
        CardDetailPage::kDropImage, CardDetailPage::kUnionImage, CardDetailPage::kButtonImage,
        CardDetailPage::kIntroImage, CardDetailPage::kRefineImage, CardDetailPage::kShowIntroIcon,
        CardDetailPage::kShowPropertyIcon})
    out.push_back(popup);
  for (int attackType = 1; attackType <= 3; ++attackType) out.push_back(attackTypeIcon(attackType, true));
  return out;
}

std::vector<std::string> sharedFrames() {
  return {ChatLayer::kSendCaption, ChatLayer::kRechargeCaption, ChatLayer::kCancelCaption};
}

TEST_F(EditionAssetsTest, EveryPanelsPicturesAndFramesAreInTheEdition) {
  std::set<std::string> unsized, unframed;
  for (const std::string& image : sharedImages())
    if (!sized(image)) unsized.insert(image);
  for (const std::string& frame : sharedFrames())
    if (!framed(frame)) unframed.insert(frame);
  for (const PanelDesc* d : PanelRegistry::instance().all()) {
    for (const std::string& image : d->images)
      if (!sized(image)) unsized.insert(image + " (" + d->className + ")");
    for (const std::string& frame : d->frames)
      if (!framed(frame)) unframed.insert(frame + " (" + d->className + ")");
    for (const char* caption : {d->left, d->right})
      if (caption && !framed(std::string(caption) + ".png")) unframed.insert(std::string(caption) + ".png");
    if (d->mid) {
      const std::string mid = d->mid;
      if (isFileName(mid) ? !sized(mid) : !framed(mid + ".png"))
        (isFileName(mid) ? unsized : unframed).insert(isFileName(mid) ? mid : mid + ".png");
    }
  }
  std::string list;
  for (const std::string& n : unsized) list += "  image " + n + "\n";
  for (const std::string& n : unframed) list += "  frame " + n + "\n";
  EXPECT_TRUE(unsized.empty() && unframed.empty()) << list;
}

}  // namespace
