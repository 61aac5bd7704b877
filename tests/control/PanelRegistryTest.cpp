// The panel registry: its refusals, and one data-driven check of every
// registered panel (id range, captions agree with the panel and show as
// frames in its header, it enters and leaves and frees everything).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ControlWorld.h"
#include "control/CMenuUi.h"
#include "control/MainUi.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/nodes/ImageItem.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Sprite.h"

namespace control_test {
namespace {

using trestle::Sprite;

// --- panels for the registry's own tests --------------------------------------

class ListPanel : public MainUi {
 public:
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
    if (m_bg) m_bg->addChild(Sprite::create("list/row.png"));
  }
};

class FilePanel : public MainUi {
 public:
  FilePanel() { init(); }
  const char* getLeftStr() override { return "returnBtnStr"; }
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
  const char* getLeftStr() override { return "returnBtnstr"; }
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
    kept->retain();
  }
  static Sprite* kept;
};
Sprite* LeakingPanel::kept = nullptr;

// --- the invariant check -------------------------------------------------------

bool sameCaption(const char* a, const char* b) {
  return (a == nullptr) == (b == nullptr) && (!a || std::strcmp(a, b) == 0);
}

bool isFileName(const char* caption) {
  return std::strchr(caption, '/') || std::strstr(caption, ".png") || std::strstr(caption, ".jpg");
}

class PanelRegistryTest : public ControlWorld {
 protected:
  // Declares what the panel's screen uses: its pictures and its captions
  // as frames (a middle caption naming a file as that image).
  void declare(const PanelDesc& d) {
    for (const std::string& image : d.images) assets().image(image, 64, 64);
    for (const std::string& frame : d.frames) assets().frame(frame, 64, 64);
    for (const char* c : {d.left, d.right})
      if (c) assets().frame(std::string(c) + ".png", 100, 40);
    if (d.mid) {
      if (isFileName(d.mid))
        assets().image(d.mid, 120, 40);
      else
        assets().frame(std::string(d.mid) + ".png", 100, 40);
    }
  }

  // The caption a header item shows: a frame name, an image file, or "".
  static std::string shownCaption(MainUi* ui, int tag) {
    auto* item = dynamic_cast<trestle::ImageItem*>(ui->headMenu()->getItemByTag(tag));
    if (!item || !item->normalImage()->childCount()) return "";
    auto* s = dynamic_cast<Sprite*>(item->normalImage()->children().at(0));
    if (!s) return "";
    if (!s->displayFrameName().empty()) return s->displayFrameName();
    return s->texture() ? s->texture()->name() : "";
  }
  static std::string expectedCaption(const char* c, bool middle) {
    if (!c) return "";
    return middle && isFileName(c) ? c : std::string(c) + ".png";
  }

  // Everything wrong with one registered panel; empty when it is sound.
  std::vector<std::string> problems(const PanelDesc& d) {
    std::vector<std::string> out;
    if (d.id < 0 || d.id >= PanelRegistry::kPanelCount) out.push_back("id outside 0..66");
    if (!d.className || !*d.className) out.push_back("no class name");
    if (!d.make) {
      out.push_back("no factory");
      return out;
    }
    for (const char* c : {d.left, d.right})
      if (c && isFileName(c)) out.push_back(std::string("side caption is not a frame name: ") + c);
    declare(d);
    trestle::AutoreleasePool::drainAll();
    long liveBefore = trestle::Ref::liveCount();
    {
      trestle::Layer* panel = d.make();
      if (!panel) {
        out.push_back("factory made nothing");
        return out;
      }
      auto* ui = dynamic_cast<MainUi*>(panel);
      if ((ui == nullptr) != d.plain)
        out.push_back(d.plain ? "registered plain but is a MainUi" : "not a MainUi");
      if (ui && (!sameCaption(ui->getLeftStr(), d.left) || !sameCaption(ui->getMidStr(), d.mid) ||
                 !sameCaption(ui->getRight(), d.right)))
        out.push_back("captions differ from the registry");

      // The panel at its id in a multiplexer; the other ids are stand-ins.
      int layers = std::max(d.id + 1, 2);
      auto* mux = trestle::LayerMultiplexer::create(d.id == 0 ? panel : trestle::Layer::create());
      for (int i = 1; i < layers; ++i) mux->addLayer(i == d.id ? panel : trestle::Layer::create());
      panel->release();
      scene->addChild(mux, 0, kPanelMultiplexerTag);
      switchPanel(d.id);
      frames.advance(0.1);
      if (!panel->isRunning()) out.push_back("did not enter");
      if (ui && !d.plain) {
        if (!ui->headMenu()) {
          out.push_back("no header");
        } else {
          const char* captions[3] = {d.left, d.mid, d.right};
          for (int tag = 0; tag < 3; ++tag) {
            bool middleLabel = tag == 1 && !d.mid;
            if (!middleLabel && shownCaption(ui, tag) != expectedCaption(captions[tag], tag == 1))
              out.push_back("header item " + std::to_string(tag) + " shows " + shownCaption(ui, tag));
          }
        }
      }
      switchPanel(d.id == 0 ? 1 : 0);
      frames.step();
      if (ui && panel->childCount()) out.push_back("screen kept after leaving");
      scene->removeChild(mux, true);
    }
    frames.step();
    trestle::AutoreleasePool::drainAll();
    trestle::TextureCache::instance().removeUnusedTextures();
    if (trestle::Ref::liveCount() != liveBefore)
      out.push_back("leaks " + std::to_string(trestle::Ref::liveCount() - liveBefore) + " object(s)");
    return out;
  }

  // The invariants over a whole registry, as test failures.
  void checkRegistry(const PanelRegistry& registry) {
    for (const PanelRegistry::Refusal& r : registry.refusals())
      ADD_FAILURE() << "panel " << r.id << " (" << r.className << ") refused: " << r.reason;
    std::vector<int> seen;
    for (const PanelDesc* d : registry.all()) {
      SCOPED_TRACE(std::string(d->className) + " (panel " + std::to_string(d->id) + ")");
      EXPECT_EQ(std::count(seen.begin(), seen.end(), d->id), 0);
      seen.push_back(d->id);
      for (const std::string& p : problems(*d)) ADD_FAILURE() << p;
    }
  }

  static PanelDesc desc(int id, const char* name, PanelDesc::Factory make, bool plain, const char* left,
                        const char* mid, const char* right, std::vector<std::string> images = {}) {
    PanelDesc d;
    d.id = id;
    d.className = name;
    d.make = make;
    d.plain = plain;
    d.left = left;
    d.mid = mid;
    d.right = right;
    d.images = std::move(images);
    return d;
  }
};

// The game's own registry: every panel class linked into this program.
TEST_F(PanelRegistryTest, EveryRegisteredPanelHoldsTheInvariants) {
  checkRegistry(PanelRegistry::instance());
}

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
  std::string problem;
};

class RegistryCatches : public PanelRegistryTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(RegistryCatches, AFaultyPanel) {
  const FaultCase& c = GetParam();
  std::vector<std::string> found = problems(desc(20, "Faulty", c.make, c.plain, c.left, nullptr, nullptr));
  if (LeakingPanel::kept) {
    LeakingPanel::kept->release();
    LeakingPanel::kept = nullptr;
  }
  ASSERT_FALSE(found.empty());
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
                                           FaultCase{"a leak", makePanel<LeakingPanel>, false, "returnBtnStr",
                                                     "leaks "}),
                         [](const auto& info) { return caseName(info.param.what); });

struct RefusalCase {
  const char* what;
  int id;
  bool factory;
  std::string reason;
};

class RegistryRefuses : public PanelRegistryTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RegistryRefuses, AndKeepsTheRefusal) {
  const RefusalCase& c = GetParam();
  PanelRegistry registry;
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

INSTANTIATE_TEST_SUITE_P(Table, RegistryRefuses,
                         ::testing::Values(RefusalCase{"id taken", 5, true, "id taken by SystemLayer"},
                                           RefusalCase{"id 67", 67, true, "id outside 0..66"},
                                           RefusalCase{"negative id", -1, true, "id outside 0..66"},
                                           RefusalCase{"no factory", 7, false, "no factory"}),
                         [](const auto& info) { return caseName(info.param.what); });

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
  registry.add(desc(40, "B", makePanel<PlainPanel>, true, nullptr, nullptr, nullptr));
  registry.add(desc(3, "A", makePanel<PlainPanel>, true, nullptr, nullptr, nullptr));
  std::vector<const PanelDesc*> all = registry.all();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->id, 3);
  EXPECT_EQ(all[1]->id, 40);
  EXPECT_EQ(registry.find(4), nullptr);
  EXPECT_EQ(registry.missingIds().size(), 65u);
  EXPECT_TRUE(registry.remove(40));
  EXPECT_FALSE(registry.remove(40));
  EXPECT_EQ(registry.missingIds().size(), 66u);
}

}  // namespace
}  // namespace control_test
