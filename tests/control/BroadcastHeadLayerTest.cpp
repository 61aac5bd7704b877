// The broadcast banner: texts at least 13 s apart, the switch that keeps
// the queue, the stored switch per player, and how runs are laid out in
// lines (the room rule, splitting by UTF-8 characters).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlWorld.h"
#include "control/BroadcastHeadLayer.h"
#include "core/UserInfoRecords.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/services/KeyValueStore.h"

namespace control_test {
namespace {

using trestle::Point;

constexpr float kStripH = 100;

struct Placed {
  std::string text;
  float x, y;
  bool operator==(const Placed& o) const { return text == o.text && x == o.x && y == o.y; }
};

void PrintTo(const Placed& p, std::ostream* os) {
  *os << "{\"" << p.text << "\" at " << p.x << ", " << p.y << "}";
}

std::string times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

class BannerTest : public ControlWorld {
 protected:
  void SetUp() override {
    ControlWorld::SetUp();
    assets().image(BroadcastHeadLayer::kBackground, 720, kStripH);
    user = GlobalUserData::getInstance();
    user->userData = new tagUserInfo;
    user->userData->nUserID = 7;
  }

  BroadcastHeadLayer* addBanner() {
    banner = BroadcastHeadLayer::create();
    scene->addChild(banner);
    return banner;
  }

  std::vector<Placed> placed() const {
    std::vector<Placed> out;
    for (trestle::Ref* r : banner->background()->children()) {
      auto* label = dynamic_cast<trestle::TextLabel*>(r);
      if (label) out.push_back({label->string(), label->position().x, label->position().y});
    }
    return out;
  }

  GlobalUserData* user = nullptr;
  BroadcastHeadLayer* banner = nullptr;
};

TEST_F(BannerTest, SlidesDownShowsAndSlidesUpWithTextsThirteenSecondsApart) {
  user->broadcastMessages = {"[c=255]first[/c]", "second"};
  addBanner();
  EXPECT_TRUE(user->broadcastOn) << "the stored switch defaults to on";
  trestle::Sprite* strip = banner->background();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->position(), Point(360, 1280));
  EXPECT_EQ(strip->anchorPoint(), Point(0.5f, 0));

  double shownAt[2] = {-1, -1};
  size_t left = user->broadcastMessages.size();
  while (frames.seconds() < 40 && shownAt[1] < 0) {
    frames.step();
    if (user->broadcastMessages.size() < left) shownAt[2 - left--] = frames.seconds();
    if (shownAt[0] >= 0 && shownAt[1] < 0 && frames.seconds() - shownAt[0] > 2.1 &&
        frames.seconds() - shownAt[0] < 2.2) {
      EXPECT_EQ(strip->position(), Point(360, 1280 - kStripH)) << "down after 1 s";
      ASSERT_EQ(placed().size(), 1u);
      EXPECT_EQ(placed()[0].text, "first");
      auto* label = static_cast<trestle::TextLabel*>(strip->children().at(0));
      EXPECT_EQ(label->color(), trestle::Color3(255, 0, 0));
      EXPECT_EQ(label->fontSize(), BroadcastHeadLayer::kFontSize);
      EXPECT_TRUE(banner->isBusy());
    }
  }
  ASSERT_GE(shownAt[1], 0) << "the second text was never shown";
  EXPECT_GE(shownAt[1] - shownAt[0], 13.0);
  EXPECT_LT(shownAt[1] - shownAt[0], 15.0);
  EXPECT_TRUE(strip->isVisible());
  EXPECT_EQ(placed(), (std::vector<Placed>{{"second", 30, 50}})) << "earlier labels are removed";
}

TEST_F(BannerTest, SwitchedOffItHidesAndKeepsTheQueue) {
  trestle::KeyValueStore::instance().setBool("broadcastLock_7", false);
  user->broadcastMessages = {"one", "two"};
  addBanner();
  EXPECT_FALSE(user->broadcastOn);
  frames.advance(5);
  EXPECT_FALSE(banner->background()->isVisible());
  EXPECT_EQ(user->broadcastMessages.size(), 2u);

  user->broadcastOn = true;  // the settings page turned it on again
  frames.advance(1.1);
  EXPECT_TRUE(banner->background()->isVisible());
  EXPECT_EQ(user->broadcastMessages, std::vector<std::string>{"two"});
}

TEST_F(BannerTest, WithoutAUserRecordTheSwitchIsNotRead) {
  delete user->userData;
  user->userData = nullptr;
  trestle::KeyValueStore::instance().setBool("broadcastLock_0", true);
  user->broadcastOn = false;
  user->broadcastMessages = {"waiting"};
  addBanner();
  frames.advance(3);
  EXPECT_FALSE(user->broadcastOn);
  EXPECT_EQ(user->broadcastMessages.size(), 1u);
}

TEST_F(BannerTest, LeavingStopsAndAnEmptyQueueHides) {
  addBanner();
  frames.advance(2);
  EXPECT_FALSE(banner->background()->isVisible());
  trestle::RefPtr<BroadcastHeadLayer> keep(banner);
  banner->removeFromParent();
  EXPECT_EQ(banner->background(), nullptr);
  EXPECT_EQ(banner->childCount(), 0u);
  user->broadcastMessages = {"later"};
  frames.advance(2);
  EXPECT_EQ(user->broadcastMessages.size(), 1u) << "texts wait for the next scene's banner";
}

// Line width 670 (720 - 50), lines from x = 30 at y 50 then 20; "a" is
// 12.5 points wide at size 25, a Chinese character 25.
struct LayoutCase {
  const char* name;
  std::string text;
  std::vector<Placed> labels;
};

const LayoutCase kLayouts[] = {
    // 650 wide leaves 20 > 9 on the line; the next character (25) does
    // not fit, so it goes whole onto the next line.
    {"OneCharacterTooWideMovesToTheNextLine",
     "[c=1]" + times("a", 52) + "[c=2]中",
     {{times("a", 52), 30, 50}, {"中", 30, 20}}},
    {"RoomLeftKeepsTheLine", "[c=1]" + times("a", 52) + "[c=2]b", {{times("a", 52), 30, 50}, {"b", 680, 50}}},
    // 662 wide leaves 8 <= 9: the line is full.
    {"NineOrLessStartsANewLine",
     "[c=1]" + times("a", 53) + "[c=2]b",
     {{times("a", 53), 30, 50}, {"b", 30, 20}}},
    // 637 + 12 + 12 leaves exactly 9: the empty run already starts the next line.
    {"ExactlyNineLeftStartsANewLine",
     "[c=1]" + times("a", 51) + "[c=2]a[c=3]a[c=4][c=5]x",
     {{times("a", 51), 30, 50}, {"a", 667, 50}, {"a", 679, 50}, {"", 30, 20}, {"x", 30, 20}}},
    // 30 characters (750) on 670: the longest piece that fits is 26
    // characters, the other 4 fit nothing of the 20 left and move down.
    {"SplitsByWholeUtf8Characters", times("中", 30), {{times("中", 26), 30, 50}, {times("中", 4), 30, 20}}},
    // Pieces of room / 20 characters, as many as fit: 33 (412), 12 (150),
    // 5 (62), 2 (25), 1 (12, leaving 9: new line), then the rest.
    {"SplitsByTheGuessedCount",
     times("a", 60),
     {{times("a", 33), 30, 50},
      {times("a", 12), 442, 50},
      {times("a", 5), 592, 50},
      {"aa", 654, 50},
      {"a", 679, 50},
      {times("a", 7), 30, 20}}},
    {"EmptyRunTakesNoRoom", "[c=1][c=2]x", {{"", 30, 50}, {"x", 30, 50}}},
};

class BannerLayout : public BannerTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BannerLayout, PlacesTheLabels) {
  user->broadcastMessages = {GetParam().text};
  addBanner();
  frames.advance(1.05);
  EXPECT_EQ(placed(), GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(Lines, BannerLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace control_test
