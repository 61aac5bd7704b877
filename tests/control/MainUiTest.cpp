// The panel base: header captions and layout, header presses, rebuilding on
// every entry, the refresh after entry and the system button's red dot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlWorld.h"
#include "control/CMenuUi.h"
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelSwitch.h"
#include "core/UserInfoRecords.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/nodes/ImageItem.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/DeathWatch.h"

namespace control_test {
namespace {

using trestle::ImageItem;
using trestle::Point;
using trestle::Sprite;

// A panel with the captions it is given, an optional content picture, and
// a record of its header presses and refreshes.
class CaptionPanel : public MainUi, public MenuDeleGate {
 public:
  // The captions are kept as bare pointers, so the strings must outlive the panel; the tests pass
  // literals or table entries. A null caption means that the panel has none.
  CaptionPanel(const char* left, const char* mid, const char* right, const char* content = nullptr)
      : left_(left), mid_(mid), right_(right), content_(content) {
    // Called from the constructor, so this class's init() runs, not that of a class derived from
    // it. The members it could need are already set by the initialiser list.
    init();
  }
  bool init() override {
    if (!MainUi::init()) return false;
    setTouchEnabled(true);
    // Sends header presses to menuCallBack() below. It is set before the panel is first entered,
    // which is when the header gets built.
    m_headDelegate = this;
    return true;
  }
  const char* getLeftStr() override { return left_; }
  const char* getMidStr() override { return mid_; }
  const char* getRight() override { return right_; }
  void upDataUser() override { ++updates; }
  // The tag arrives packed in a pointer, and menuTagOf() turns it back into the item's number.
  void menuCallBack(trestle::Node*, void* tag) override { presses.push_back(menuTagOf(tag)); }
  void onEnter() override {
    MainUi::onEnter();
    // Must follow MainUi::onEnter(), which creates m_bg anew on each entry. m_bg stays null when
    // the panel frame picture is missing, and the content is then skipped.
    if (content_ && m_bg) m_bg->addChild(Sprite::create(content_));
  }

  std::vector<int> presses;
  int updates = 0;

 private:
  const char *left_, *mid_, *right_, *content_;
};

class MainUiTest : public ControlWorld {
 protected:
  void SetUp() override {
    ControlWorld::SetUp();
    // The two captions are declared as frames but "shop/vipBuy.png" as a plain image, which lets
    // one header case reach the fallback from frame to file.
    assets()
        .frames({"shopTopStr.png", "helpStr.png"}, 120, 40)
        .image("shop/vipBuy.png", 130, 45)
        .image("only/a.png", 10, 10);
  }
  // The panel becomes panel 1 of a multiplexer (panel 0 a plain layer) and
  // is shown.
  CaptionPanel* show(CaptionPanel* panel) {
    // Takes over the caller's reference: once addLayer() holds the panel, release() drops the one
    // from new, and the returned pointer is borrowed. The multiplexer must be in the scene under
    // its tag before switchPanel(), which is given nothing but an index.
    mux = trestle::LayerMultiplexer::create(trestle::Layer::create());
    mux->addLayer(panel);
    panel->release();
    scene->addChild(mux, 0, kPanelMultiplexerTag);
    switchPanel(1);
    return panel;
  }
  // Tags are 0 for left, 1 for middle and 2 for right. The result is null if no ImageItem has the
  // tag.
  static ImageItem* item(MainUi* panel, int tag) {
    return dynamic_cast<ImageItem*>(panel->headMenu()->getItemByTag(tag));
  }
  // The caption sprite centred on a header item's picture, or null.
  static trestle::Node* caption(ImageItem* item) {
    trestle::Node* image = item->normalImage();
    // Returned as a plain Node because the middle item may carry a label instead of a sprite;
    // callers cast to what they expect.
    return image->childCount() ? static_cast<trestle::Node*>(image->children().at(0)) : nullptr;
  }
  trestle::LayerMultiplexer* mux = nullptr;
};

// A null left or right caption hides that item, while the middle item stays visible and disabled
// in every case.
struct HeaderCase {
  // Free text with spaces; caseName() makes the test name from it.
  const char* what;
  const char* left;
  const char* mid;
  const char* right;
  const char* midCaption;  // frame name or image file shown in the middle; null: the empty label
};

class HeaderTable : public MainUiTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderTable, CaptionsGiveItemsTagsVisibilityAndPositions) {
  const HeaderCase& c = GetParam();
  CaptionPanel* panel = show(new CaptionPanel(c.left, c.mid, c.right));

  ASSERT_NE(panel->background(), nullptr);
  // Half of the 720-wide window, and 1280 x 2 / 5 = 512 points up.
  EXPECT_EQ(panel->background()->position(), Point(360, 1280 * 2 / 5.0f));
  ASSERT_NE(panel->headMenu(), nullptr);
  EXPECT_EQ(panel->headMenu()->parent(), panel->background());
  const trestle::RefArray& items = panel->headMenu()->getALLMenuArray();
  ASSERT_EQ(items.count(), 3u);
  // All three items exist whatever the captions are, so a tag always equals its index and hidden
  // items keep their place.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(static_cast<trestle::Node*>(items.at(i))->tag(), i);

  const float y = 947;  // int(0.947 x 1000)
  ImageItem* left = item(panel, 0);
  EXPECT_EQ(left->isVisible(), c.left != nullptr);
  // The centre is at 75 + 37 = 112. Positions are relative to the background, which is the menu's
  // parent.
  EXPECT_EQ(left->position(), Point(kButtonW / 2 + 37, y));
  if (c.left) {
    auto* cap = dynamic_cast<Sprite*>(caption(left));
    ASSERT_NE(cap, nullptr);
    // The panel gives the caption without an extension, and the frame is looked up with ".png"
    // added.
    EXPECT_EQ(cap->displayFrameName(), std::string(c.left) + ".png");
    EXPECT_EQ(cap->position(), Point(kButtonW / 2, kButtonH / 2));
  }

  ImageItem* mid = item(panel, 1);
  EXPECT_TRUE(mid->isVisible());
  EXPECT_FALSE(mid->isEnabled());
  EXPECT_EQ(mid->position(), Point(kPanelW / 2, y));
  // The picture is fully transparent, yet the label or sprite on it must keep opacity 255; if
  // opacity passed down to children, the caption would vanish too.
  EXPECT_EQ(mid->normalImage()->opacity(), 0);
  if (!c.midCaption) {
    ASSERT_NE(panel->middleLabel(), nullptr);
    EXPECT_EQ(panel->middleLabel()->string(), "");
    EXPECT_EQ(panel->middleLabel()->fontName(), "Arial");
    EXPECT_EQ(panel->middleLabel()->fontSize(), 30);
    EXPECT_EQ(panel->middleLabel()->color(), trestle::Color3(255, 255, 255));
    EXPECT_EQ(panel->middleLabel()->parent(), mid->normalImage());
    EXPECT_EQ(mid->contentSize(), trestle::Size(300, 60));  // "ui/CommMenuMid.png"
    EXPECT_EQ(panel->middleLabel()->opacity(), 255);
  } else {
    EXPECT_EQ(panel->middleLabel(), nullptr);
    EXPECT_EQ(mid->contentSize(), trestle::Size(kButtonW, kButtonH));  // "ui/CommMenu.png"
    auto* cap = dynamic_cast<Sprite*>(caption(mid));
    ASSERT_NE(cap, nullptr);
    // A sprite made from a frame reports the frame's name. One made from an image file has an
    // empty frame name, so its texture's name is compared instead, as with "shop/vipBuy.png".
    std::string shown = cap->displayFrameName().empty() ? cap->texture()->name() : cap->displayFrameName();
    EXPECT_EQ(shown, c.midCaption);
    EXPECT_EQ(cap->opacity(), 255) << "only the item's picture is transparent";
  }

  ImageItem* right = item(panel, 2);
  EXPECT_EQ(right->isVisible(), c.right != nullptr);
  // Measured from the 720-wide window, not the 700-wide panel: the centre is at 720 - 75 - 33 =
  // 612.
  EXPECT_EQ(right->position(), Point(720 - kButtonW / 2 - 33, y));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeaderTable,
    ::testing::Values(HeaderCase{"no captions", nullptr, nullptr, nullptr, nullptr},
                      HeaderCase{"back button only", "returnBtnStr", nullptr, nullptr, nullptr},
                      HeaderCase{"middle caption from a frame", "returnBtnStr", "shopTopStr", nullptr,
                                 "shopTopStr.png"},
                      HeaderCase{"middle caption falls back to the image file", "returnBtnStr",
                                 "shop/vipBuy.png", nullptr, "shop/vipBuy.png"},
                      HeaderCase{"all three", "returnBtnStr", "shopTopStr", "helpStr", "shopTopStr.png"}),
    [](const auto& info) { return caseName(info.param.what); });

// Empty lists mean that the tap must reach no delegate and play no sound.
struct PressCase {
  const char* what;
  int tag;
  std::vector<int> presses;
  std::vector<std::string> sounds;
};

class HeaderPresses : public MainUiTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(HeaderPresses, ReachTheHeaderDelegateWithTheirTag) {
  const PressCase& c = GetParam();
  // All three captions are given so that no item is hidden; a middle tap can then fail only
  // because the item is disabled.
  CaptionPanel* panel = show(new CaptionPanel("returnBtnStr", "shopTopStr", "helpStr"));
  touch.tapNode(item(panel, c.tag));
  // Whole lists are compared, so a press delivered twice or an extra sound fails as well.
  EXPECT_EQ(panel->presses, c.presses);
  EXPECT_EQ(audio.effects(), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Table, HeaderPresses,
                         ::testing::Values(PressCase{"back button", 0, {0}, {CMenuUi::kBackSound}},
                                           PressCase{"middle is disabled", 1, {}, {}},
                                           PressCase{"right button", 2, {2}, {CMenuUi::kPressSound}}),
                         [](const auto& info) { return caseName(info.param.what); });

TEST_F(MainUiTest, LeavingThrowsTheScreenAwayAndEnteringBuildsItAnew) {
  CaptionPanel* panel = show(new CaptionPanel("returnBtnStr", nullptr, nullptr, "only/a.png"));
  frames.step();
  // Proves the texture was loaded; without this, the later check that it is gone would pass even
  // if it had never been there.
  ASSERT_NE(trestle::TextureCache::instance().textureForKey("only/a.png"), nullptr);
  trestle::DeathWatch oldHeader(panel->headMenu());
  // The id is kept because a new menu may be allocated at the old one's address, so comparing
  // pointers would prove nothing.
  uint64_t oldId = panel->headMenu()->objectId();

  switchPanel(0);
  EXPECT_EQ(panel->childCount(), 0u);
  EXPECT_EQ(panel->background(), nullptr);
  EXPECT_EQ(panel->headMenu(), nullptr);
  EXPECT_EQ(trestle::TextureCache::instance().textureForKey("only/a.png"), nullptr)
      << "a texture only the panel used is dropped";
  // The panel lets go of its header at once, but destruction is checked only after another frame,
  // when delayed releases have run.
  frames.step();
  EXPECT_TRUE(oldHeader.destroyed());

  switchPanel(1);
  ASSERT_NE(panel->headMenu(), nullptr);
  EXPECT_NE(panel->headMenu()->objectId(), oldId);
  EXPECT_EQ(panel->headMenu()->getALLMenuArray().count(), 3u);
  // onEnter() adds the content on each entry, so a background kept from the first visit would have
  // more than two children.
  EXPECT_EQ(panel->background()->childCount(), 2u);  // header and content, once each
}

TEST_F(MainUiTest, RefreshesOnceAtTheEndOfEachEntry) {
  CaptionPanel* panel = show(new CaptionPanel(nullptr, nullptr, nullptr));
  EXPECT_EQ(panel->updates, 1);
  switchPanel(0);
  switchPanel(1);
  // One from show() and one from the second entry; leaving for panel 0 must not add to the count.
  EXPECT_EQ(panel->updates, 2);
}

TEST_F(MainUiTest, BaseMessageAnswerOnlyLogs) {
  // The panel is never put in a scene or entered, so the answer must work without a background or
  // header.
  CaptionPanel panel(nullptr, nullptr, nullptr);
  panel.MessageCallBak(1);
  EXPECT_TRUE(logs().contains("void MainUi::MessageCallBak(int tag)"));
}

TEST_F(MainUiTest, MissingPanelFrameBuildsNothingAndDoesNotCrash) {
  // Has to come before show(), since the panel builds its screen on entry.
  assets().missingImage("ui/MainMid.png");
  CaptionPanel* panel = show(new CaptionPanel("returnBtnStr", nullptr, nullptr));
  EXPECT_EQ(panel->background(), nullptr);
  EXPECT_EQ(panel->headMenu(), nullptr);
  EXPECT_TRUE(logs().contains("MainUi: no panel frame ui/MainMid.png"));
}

// --- the red dot -------------------------------------------------------------

class RedDotTest : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    // The bottom bar's chain 888 -> 889 -> 5 (the system button).
    trestle::Node* bar = trestle::Node::create();
    // The button is reached through its two tagged parents, so each link needs its own tag; the
    // last test removes the chain to cover its absence.
    trestle::Node* barMenu = trestle::Node::create();
    button = trestle::Node::create();
    // The dot's expected position is worked out from this size.
    button->setContentSize(trestle::Size(100, 80));
    barMenu->addChild(button, 0, MainUi::kSystemButtonTag);
    bar->addChild(barMenu, 0, MainUi::kBottomMenuTag);
    scene->addChild(bar, 0, MainUi::kBottomBarTag);
    extra = new tagUserExtraInfo;
    GlobalUserData::getInstance()->userExtraInfo = extra;
  }
  // Counts the dots instead of looking one up by tag, because a lookup would not reveal a second
  // dot.
  size_t dots() const {
    size_t n = 0;
    for (trestle::Ref* r : button->children())
      n += static_cast<trestle::Node*>(r)->tag() == MainUi::kRedDotTag;
    return n;
  }
  trestle::Node* button = nullptr;
  tagUserExtraInfo* extra = nullptr;
};

struct DotCase {
  const char* what;
  uint8_t newFriend, newMail, newTask;
  bool dot;
};

class RedDotTable : public RedDotTest, public ::testing::WithParamInterface<DotCase> {};

TEST_P(RedDotTable, FollowsFriendAndMailNews) {
  const DotCase& c = GetParam();
  // The news flags are set before show(), because the dot is decided when a panel is entered.
  extra->cbNewFriend = c.newFriend;
  extra->cbNewMail = c.newMail;
  extra->cbNewTask = c.newTask;
  show(new CaptionPanel(nullptr, nullptr, nullptr));
  ASSERT_EQ(dots(), c.dot ? 1u : 0u);
  // Cases without a dot end here, as the lookup below would give null.
  if (!c.dot) return;
  trestle::Node* dot = button->getChildByTag(MainUi::kRedDotTag);
  EXPECT_EQ(dot->anchorPoint(), Point(0, 0));
  // Gives (70, 60) on the 100 by 80 button. From its lower-left corner, a 30 by 30 dot then ends
  // level with the button's right edge and rises 10 points above its top.
  EXPECT_EQ(dot->position(), Point(100 - 30, 80 - 2 * 30 / 3.0f));
  EXPECT_NE(dot->getActionByTag(10), nullptr) << "the badge bobs";
}

INSTANTIATE_TEST_SUITE_P(Table, RedDotTable,
                         ::testing::Values(DotCase{"friend request", 1, 0, 0, true},
                                           DotCase{"new mail", 0, 1, 0, true}, DotCase{"both", 1, 1, 0, true},
                                           DotCase{"task news does not count", 0, 0, 1, false},
                                           DotCase{"only the value 1 counts", 2, 0, 0, false}),
                         [](const auto& info) { return caseName(info.param.what); });

TEST_F(RedDotTest, AppearsOnceAndGoesWhenCleared) {
  extra->cbNewMail = 1;
  CaptionPanel* panel = show(new CaptionPanel(nullptr, nullptr, nullptr));
  ASSERT_EQ(dots(), 1u);
  switchPanel(0);
  // The button belongs to the bottom bar and not to the panel, so its dot survives the switch and
  // the new entry has to notice it.
  switchPanel(1);  // entering again (any panel) adds no second dot
  EXPECT_EQ(dots(), 1u);
  // Clearing the flag is followed by a new entry, and only then is the dot expected to be gone.
  extra->cbNewMail = 0;
  switchPanel(0);
  switchPanel(1);
  EXPECT_EQ(dots(), 0u);
  EXPECT_NE(panel->headMenu(), nullptr);
}

TEST_F(RedDotTest, SkippedWithoutTheRecordOrTheButtonChain) {
  // The shared pointer is cleared before the delete, so the user data never points to a freed
  // record.
  GlobalUserData::getInstance()->userExtraInfo = nullptr;
  delete extra;
  show(new CaptionPanel(nullptr, nullptr, nullptr));
  EXPECT_EQ(dots(), 0u);

  // A record with news is put back, so only the missing chain can keep the dot away.
  GlobalUserData::getInstance()->userExtraInfo = extra = new tagUserExtraInfo;
  extra->cbNewFriend = 1;
  // The scene owned the bar, so button may dangle from here on and dots() must not be called
  // again.
  scene->removeChildByTag(MainUi::kBottomBarTag);
  switchPanel(0);
  switchPanel(1);  // no chain: nothing, and no crash
}

}  // namespace
}  // namespace control_test
