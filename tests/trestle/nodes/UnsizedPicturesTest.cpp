// The check of a frame's pictures for sizes the edition does not give: an
// image made at the default size and a stand-in frame are named, once
// each, when they are drawn; a declared image, a frame of its own size, a
// rectangle cut from a sheet and a texture made from data are not, and
// neither is what a frame does not draw.
#include "trestle/nodes/UnsizedPictures.h"

#include <gtest/gtest.h>

#include <vector>

#include "trestle/assets/AssetCatalog.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/nodes/ProgressBar.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

using Names = std::vector<std::string>;

class UnsizedPicturesTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    assets().image("card.png", 200, 40).frame("codeFrame.png", 200, 40);
    AssetCatalog::instance().setLenient(Size(100, 100));
    scene = Scene::create();
  }

  Sprite* add(Sprite* sprite, Node* parent = nullptr) {
    EXPECT_NE(sprite, nullptr);
    if (sprite) (parent ? parent : scene)->addChild(sprite);
    return sprite;
  }

  Scene* scene = nullptr;
};

TEST_F(UnsizedPicturesTest, NamesEveryDrawnPictureWithoutASizeOnce) {
  add(Sprite::create("card.png"));
  add(Sprite::create("ui/unknown.png"));
  add(Sprite::create("ui/unknown.png"));
  add(Sprite::createWithFrameName("codeFrame.png"));
  add(Sprite::createWithFrameName("noSuchFrame.png"));
  add(Sprite::createWithFrameName("noSuchFrame.png"));
  const uint8_t white[4] = {255, 255, 255, 255};
  add(Sprite::createWithTexture(Texture::createWithData(white, sizeof white, PixelFormat::RGBA8888, 1, 1)));
  // A rectangle cut from an image has the size it was cut at.
  add(Sprite::createWithTexture(TextureCache::instance().addImage("ui/sheet.png"), Rect(0, 0, 20, 20)));
  // A bar shows its sprite's picture.
  scene->addChild(ProgressBar::create(Sprite::create("ui/bar.png")));
  // Not drawn: hidden, or under a hidden parent.
  add(Sprite::create("ui/hidden.png"))->setVisible(false);
  Sprite* hiddenParent = add(Sprite::create("card.png"));
  hiddenParent->setVisible(false);
  add(Sprite::create("ui/underHidden.png"), hiddenParent);

  const UnsizedPictures found = findUnsizedPictures(scene);
  EXPECT_EQ(found.defaultSized, (Names{"ui/unknown.png", "ui/bar.png"}));
  EXPECT_EQ(found.missingFrames, (Names{"noSuchFrame.png"}));
  EXPECT_FALSE(found.empty());
}

TEST_F(UnsizedPicturesTest, ASceneOfSizedPicturesHasNone) {
  add(Sprite::create("card.png"));
  add(Sprite::createWithFrameName("codeFrame.png"));
  EXPECT_TRUE(findUnsizedPictures(scene).empty());
  EXPECT_TRUE(findUnsizedPictures(nullptr).empty());
}

}  // namespace
}  // namespace trestle
