// The panel registry: its refusals, its listing, and the invariant check of
// PanelRegistryCheck.h against sound and faulty test panels (the panel
// map's test runs the same check over every panel of the game).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PanelRegistryCheck.h"
#include "control/MainUi.h"
#include "control/PanelRegistry.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/Sprite.h"

namespace control_test {
namespace {

using trestle::Sprite;

// --- panels for the registry's own tests --------------------------------------

class ListPanel : public MainUi {
 public:
  // Called in the constructor, init() resolves to the version of this class, so the panel has
  // touch switched on before anyone holds it. A class derived from this one would need its own
  // init() call, since its override is not reached from here.
  ListPanel() { init(); }
  bool init() override {
    if (!MainUi::init()) return false;
    setTouchEnabled(true);
    return true;
  }
  const char* getLeftStr() override { return "returnBtnStr"; }
  const char* getMidStr() override { return "shopTopStr"; }
  void onEnter() override {
    MainUi::onEnter();
    // The row hangs below m_bg and not directly below the panel. problems() reports a panel that
    // still has children after leaving, so whatever is added on entering has to go away with the
    // screen of the base class.
    if (m_bg) m_bg->addChild(Sprite::create("list/row.png"));
  }
};

class FilePanel : public MainUi {
 public:
  FilePanel() { init(); }
  const char* getLeftStr() override { return "returnBtnStr"; }
  // The slash and the ending make isFileName() true, so declare() provides this caption as an
  // image and the header must show exactly "shop/vipBuy.png". The two side captions are frame
  // names instead: "returnBtnStr" is expected in the header as "returnBtnStr.png".
  const char* getMidStr() override { return "shop/vipBuy.png"; }
  const char* getRight() override { return "helpStr"; }
};

class PlainPanel : public trestle::Layer {
 public:
  PlainPanel() { init(); }
};

// A panel whose captions differ from what it is registered with.
class MislabelledPanel : public MainUi {
 public:
  MislabelledPanel() { init(); }
  // Differs from the registered "returnBtnStr" in the case of one letter, which is enough because
  // sameCaption() compares with strcmp.
  const char* getLeftStr() override { return "returnBtnstr"; }
};

// A panel registered under one id that names another as its own.
class WrongIdPanel : public MainUi {
 public:
  // RegistryCatches registers its panel under id 20, so the 21 given here is neither that id nor
  // the -1 which problems() accepts as "names no id".
  WrongIdPanel() : MainUi(21) { init(); }
};

// A panel that keeps something alive after it left (the test frees it
// afterwards, so the sanitizer's leak check stays quiet).
class LeakingPanel : public MainUi {
 public:
  LeakingPanel() { init(); }
  const char* getLeftStr() override { return "returnBtnStr"; }
  void onEnter() override {
    MainUi::onEnter();
    kept = Sprite::createEmpty();
    // The extra reference outlives the panel and the draining of the autorelease pools, so the
    // live count at the end of problems() is higher than at its start and the "leaks" message
    // appears.
    kept->retain();
  }
  // Static, because the panel is already gone when problems() returns and the test still has to
  // reach the sprite to release it.
  static Sprite* kept;
};
Sprite* LeakingPanel::kept = nullptr;

// The ids cover both ends of the range 0..66. Id 0 takes its own path in problems(): the panel
// becomes the first layer of the multiplexer, and a second layer is added so that there is
// something to switch to on leaving. Id 66 needs a multiplexer of 67 layers.
TEST_F(PanelRegistryTest, SoundTestPanelsHoldTheInvariants) {
  PanelRegistry registry;
  ASSERT_TRUE(registry.add(desc(0, "PlainPanel", makePanel<PlainPanel>, true, nullptr, nullptr, nullptr)));
  ASSERT_TRUE(registry.add(desc(12, "ListPanel", makePanel<ListPanel>, false, "returnBtnStr", "shopTopStr",
                                nullptr, {"list/row.png"})));
  ASSERT_TRUE(registry.add(
      desc(66, "FilePanel", makePanel<FilePanel>, false, "returnBtnStr", "shop/vipBuy.png", "helpStr")));
  checkRegistry(registry);
}

struct FaultCase {
  const char* what;
  PanelDesc::Factory make;
  bool plain;
  const char* left;
  // A part of the expected message, not the whole of it.
  std::string problem;
};

class RegistryCatches : public PanelRegistryTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(RegistryCatches, AFaultyPanel) {
  const FaultCase& c = GetParam();
  // The middle and right captions are null for each case, so a row of the table describes its
  // fault with the class, the plain flag and the left caption alone.
  std::vector<std::string> found = problems(desc(20, "Faulty", c.make, c.plain, c.left, nullptr, nullptr));
  // This comes before the assertions because a failing ASSERT leaves the test at once; the sprite
  // would then stay alive and kept would still point at it in the next case.
  if (LeakingPanel::kept) {
    LeakingPanel::kept->release();
    LeakingPanel::kept = nullptr;
  }
  ASSERT_FALSE(found.empty());
  // One fault can give several messages, so the expected one may stand anywhere in the list.
  // FilePanel registered with "ui/x.png" on the left, for example, is reported for the file name
  // and also for captions that differ, as the panel itself returns "returnBtnStr".
  EXPECT_NE(std::find_if(found.begin(), found.end(),
                         [&](const std::string& p) { return p.find(c.problem) != std::string::npos; }),
            found.end())
      << found.front();
}

INSTANTIATE_TEST_SUITE_P(Table, RegistryCatches,
                         ::testing::Values(FaultCase{"captions that differ", makePanel<MislabelledPanel>,
                                                     false, "returnBtnStr", "captions differ"},
                                           FaultCase{"a panel base registered as plain", makePanel<ListPanel>,
                                                     true, nullptr, "registered plain"},
                                           FaultCase{"a plain layer registered as a panel",
                                                     makePanel<PlainPanel>, false, nullptr, "not a MainUi"},
                                           FaultCase{"a file name as side caption", makePanel<FilePanel>,
                                                     false, "ui/x.png", "not a frame name"},
                                           FaultCase{"another panel's id", makePanel<WrongIdPanel>, false,
                                                     nullptr, "knows itself as panel 21"},
                                           FaultCase{"a leak", makePanel<LeakingPanel>, false, "returnBtnStr",
                                                     "leaks "}),
                         [](const auto& info) { return caseName(info.param.what); });

struct RefusalCase {
  const char* what;
  int id;
  // False registers a null factory.
  bool factory;
  std::string reason;
};

class RegistryRefuses : public PanelRegistryTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RegistryRefuses, AndKeepsTheRefusal) {
  const RefusalCase& c = GetParam();
  PanelRegistry registry;
  // Id 5 is occupied first so that the case "id taken" collides with it; the other cases use ids
  // that are free or out of range. The checks below then show that a refusal leaves this first
  // entry in place.
  ASSERT_TRUE(registry.add(desc(5, "SystemLayer", makePanel<ListPanel>, false, nullptr, nullptr, nullptr)));
  EXPECT_FALSE(registry.add(
      desc(c.id, "Other", c.factory ? makePanel<ListPanel> : nullptr, false, nullptr, nullptr, nullptr)));
  ASSERT_EQ(registry.refusals().size(), 1u);
  EXPECT_EQ(registry.refusals()[0].className, "Other");
  EXPECT_EQ(registry.refusals()[0].reason, c.reason);
  EXPECT_EQ(registry.size(), 1u);
  EXPECT_STREQ(registry.find(5)->className, "SystemLayer");
  EXPECT_TRUE(logs().contains("PanelRegistry: Other"));
}

// Valid ids end at 66, so 67 is the first one too high and -1 the first one too low.
INSTANTIATE_TEST_SUITE_P(Table, RegistryRefuses,
                         ::testing::Values(RefusalCase{"id taken", 5, true, "id taken by SystemLayer"},
                                           RefusalCase{"id 67", 67, true, "id outside 0..66"},
                                           RefusalCase{"negative id", -1, true, "id outside 0..66"},
                                           RefusalCase{"no factory", 7, false, "no factory"}),
                         [](const auto& info) { return caseName(info.param.what); });

// The values in the braces go by position, unlike in desc(), which assigns each field by name. A
// change in the order of the fields of PanelDesc therefore has to be followed here.
TEST_F(PanelRegistryTest, PanelsDescribeThemselvesInOneBraceList) {
  // The form a panel's source file uses with PanelRegistration.
  PanelDesc d{35,           "MaketLayer", makePanel<ListPanel>, false, "returnBtnStr",
              "shopTopStr", nullptr,      {"list/row.png"},     {}};
  PanelRegistry registry;
  ASSERT_TRUE(registry.add(d));
  EXPECT_EQ(registry.find(35)->images, (std::vector<std::string>{"list/row.png"}));
  checkRegistry(registry);
}

TEST_F(PanelRegistryTest, ListsByIdAndNamesTheIdsStillMissing) {
  PanelRegistry registry;
  // Registered with the higher id first, so that the order 3, 40 below can come from sorting by id
  // and not from the order of adding.
  registry.add(desc(40, "B", makePanel<PlainPanel>, true, nullptr, nullptr, nullptr));
  registry.add(desc(3, "A", makePanel<PlainPanel>, true, nullptr, nullptr, nullptr));
  std::vector<const PanelDesc*> all = registry.all();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->id, 3);
  EXPECT_EQ(all[1]->id, 40);
  EXPECT_EQ(registry.find(4), nullptr);
  // Of the 67 ids 0..66 two are taken, which leaves 65. Removing panel 40 makes it 66, and
  // removing it a second time returns false.
  EXPECT_EQ(registry.missingIds().size(), 65u);
  EXPECT_TRUE(registry.remove(40));
  EXPECT_FALSE(registry.remove(40));
  EXPECT_EQ(registry.missingIds().size(), 66u);
}

}  // namespace
}  // namespace control_test
