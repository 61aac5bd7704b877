// Every panel of the game, built in one in-game scene (with its status bar
// and bottom bar) with the sample edition's picture sizes (the sizes the
// demo shows), after the reply that fills it, and the card detail popups:
// no two areas that take a touch overlap and none leaves the 720 x 1280
// window, but for the cases accepted below, each with its reason; where the
// bottom bar shows, each of its buttons takes its taps.
#include <gtest/gtest.h>


#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>


#include "cards/CardDetailPage.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "core/FriendRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"
#include "core/UserInfoRecords.h"
#include "hub/BaseScene.h"
#include "net/seams/CardDetailScreens.h"
#include "support/PanelWorldParts.h"
#include "support/PeerBytes.h"
#include "support/SessionPayloads.h"
#include "support/EditionSizes.h"
#include "support/PanelWorld.h"
#include "support/SmallItemTables.h"
#include "support/TouchLayoutCheck.h"
#include "trestle/assets/AssetCatalog.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TouchReach.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/TouchDispatcher.h"
#include "trestle/testing/NodeQuery.h"

namespace {

using testsupport::AcceptedTouchCase;
using testsupport::Bytes;
using testsupport::PayloadWriter;

// A list reply of three records of `size` bytes, numbered 1 to 3 in their
// first four bytes (the rank or id the rows show), after `head`.
Bytes rows(int command, size_t size, const Bytes& head = {}) {
  PayloadWriter w(command);
  w.raw(head);
  for (int n = 1; n <= 3; ++n) w.i32(n).zeros(size - 4);
  return w;
}

// The five stages of an evolution recipe of goods: goods 1 to 5, one each.
std::string goodsStages() {
  std::string out;
  for (int goods = 1; goods <= 5; ++goods) out += "<v>" + std::to_string(goods) + "</v><v>1</v><v>0</v>";
  return out;
}

std::string listed(const std::vector<std::string>& problems) {
  std::string out = std::to_string(problems.size()) + " problems:\n";
  for (const std::string& p : problems) out += "  " + p + "\n";
  return out;
}

// The hand-over a panel shows its screen for: {the panel handing over,
// what it hands} (a card or weapon item id of the world, a material id, a
// mode).
struct HandOver {
  int from;
  intptr_t payload;
};
std::map<int, HandOver> handOvers() {
  return {
      {PanelId::UpWeapon, {PanelId::WeaponDetailLayer, 11}},
      {PanelId::EquGodLayer, {PanelId::WeaponDetailLayer, 11}},
      {PanelId::SuccinctLayer, {PanelId::TeamLayer, 1}},
      {PanelId::ChipResource, {PanelId::CardEvolveChipLayer, 1}},
      {PanelId::ComposeChip, {PanelId::ArticleLayer, 1}},
      {PanelId::SelUpCardLayer, {PanelId::UpLVLayer, 1}},
      {PanelId::SelWeaponLayer, {PanelId::UpWeapon, 3}},
      {PanelId::UpLVLayer, {PanelId::TeamLayer, 1}},
      {PanelId::EvolveLayer, {PanelId::TeamLayer, 1}},
      {PanelId::WeaponDetailLayer, {PanelId::WeaponLayer, 11}},
  };
}

// The reply that fills each list panel whose rows come from the server.
std::map<int, Bytes> mainReplies() {
  return {
      {PanelId::mailLayer, rows(60001, 325, PayloadWriter(0).i32(3).bytes())},
      {PanelId::FriendLayer, rows(50001, sizeof(UserFriendInfoEx))},
      {PanelId::AthleticsListView, rows(80005, 83)},
      {PanelId::RankingListView, rows(80001, 83)},
      {PanelId::CrossRank, rows(160001, 119)},
      {PanelId::CrossRival, rows(160005, 119)},
      {PanelId::RankHeroLayer, rows(18001, 76)},
      {PanelId::CrossScoreRank, rows(160023, 40)},
      {PanelId::FriendAddLayer, rows(50003, sizeof(FriendApplyInfo))},
      {PanelId::CardOutHouse, PayloadWriter(17005)
                                  .raw(testsupport::cardRecord(30, 1001, false, 5))
                                  .raw(testsupport::cardRecord(31, 1001, false, 5))},
      {PanelId::EvolveLayer, PayloadWriter(20047).zeros(160)},  // the collection status
      {PanelId::WeaponOutHouse, PayloadWriter(17011).i32(40).i32(301).i32(0).i32(41).i32(301).i32(0)},
  };
}

const std::vector<AcceptedTouchCase> kAccepted = {
    {"MainMenuLayer", "mainMenu/", nullptr,
     "the hub's panorama is three windows wide and scrolls sideways: the buttons standing in it beyond the "
     "window are reached by scrolling"},
};

class TouchLayoutTest : public testsupport::PanelWorld {
 protected:
  void SetUp() override {
    PanelWorld::SetUp();
    // As the host runs: pictures the edition does not size exist at the
    // default size.
    trestle::AssetCatalog::instance().setLenient();
    testsupport::declareEditionSizes(assets());
    testsupport::loadSmallItemTables(assets());
    enterGame();
    // Cards and weapons for the lists built from the holders; the cards
    // evolve on five goods (the recipe below, found by their star code,
    // top level and upgrade).
    if (!g->ownCardData) g->ownCardData = new OwnCardData(&g->wareHouse);
    for (int id = 1; id <= 3; ++id) {
      UserCard_V5 c{};
      c.nItemID = id;
      c.nCardID = 1001;
      c.cbLevel = 5;
      c.nEquipWeaponID = -1;
      c.cbStarLevel = 30;
      c.cbMaxLevel = 10;
      c.nEvoluteTarget = 1001;
      g->ownCardData->addUserCard(c);
      testsupport::addOwnWeapon(g, 10 + id, 301);
    }
    assets().file("data/CardEvolve.xml", "<t><e max='10' star='30' up='0' kind='2'><v>5000</v><v>2</v>" +
                                             goodsStages() + "</e></t>");
    // The player and the team the card panels show.
    tagUserInfo& player = testsupport::userRecord(g);
    player.cbLevel = 30;
    player.nLeader = 100;
    player.nMaxCard = 100;
    player.nMaxWeapon = 100;
    testsupport::setBattleSlots(g, {1, 2, 3});
    g->team->IniData(g->battleCardId, g->ownCardData);
    runInGameScene();
  }

  // The node is a panel's (not the scene's bars).
  bool inPanels(const trestle::Node* node) const {
    for (const trestle::Node* n = node; n; n = n->parent())
      if (n == panels) return true;
    return false;
  }

  // Shows the panel as its road does: handed what it shows, then the
  // reply that fills it.
  void show(int id) {
    static const std::map<int, HandOver> records = handOvers();
    static const std::map<int, Bytes> replies = mainReplies();
    if (auto r = records.find(id); r != records.end())
      open(id, r->second.from, r->second.payload);
    else
      open(id);
    if (auto reply = replies.find(id); reply != replies.end()) deliver(reply->second);
    frames.advance(1);
  }
};

// Where the in-game scene's bottom bar shows, the panel showing does not
// take the touches before the bar's buttons: a panel that claims every
// touch and is asked first leaves them shown but out of reach (and what
// lies over them the overlap check finds).
std::vector<std::string> bottomBarProblems(const trestle::Node* scene, const trestle::Node* panel,
                                           const std::string& context) {
  const trestle::Node* bar = scene->getChildByTag(BaseScene::kBottomBarTag);
  const auto* menu = dynamic_cast<const trestle::TouchTarget*>(
      bar ? bar->getChildByTag(BaseScene::kBottomMenuTag) : nullptr);
  const auto* claimer = dynamic_cast<const trestle::TouchTarget*>(panel);
  if (!menu || !claimer || !bar->isVisible()) return {};
  const trestle::TouchDispatcher& touches = trestle::Director::instance().touches();
  const int first = touches.askingRank(claimer);
  if (!touches.swallows(claimer) || first < 0 || first >= touches.askingRank(menu)) return {};
  return {context + ": the panel takes every touch before the bottom bar's buttons, which show out of reach"};
}

TEST_F(TouchLayoutTest, NoTwoTouchAreasOverlapAndNoneLeavesTheWindow) {
  std::vector<std::string> problems;
  for (const PanelDesc* d : PanelRegistry::instance().all()) {
    if (d->id == PanelId::MainPageLayer) continue;  // passes straight on to the hub
    show(d->id);
    const std::string context = std::to_string(d->id) + " " + d->className;
    for (const std::string& p : testsupport::touchLayoutProblems(scene, context, kAccepted)) problems.push_back(p);
    for (const std::string& p : bottomBarProblems(scene, panel<trestle::Node>(d->id), context))
      problems.push_back(p);
  }
  EXPECT_TRUE(problems.empty()) << listed(problems);
}

// The card detail popups over the team panel: the player's own card with
// its growth controls, a card of the tables and another player's card.
TEST_F(TouchLayoutTest, NoTwoTouchAreasOfACardPopupOverlapAndNoneLeavesTheWindow) {
  DetailInfo other;
  other.nCardID = 1001;
  other.nLevel = 5;
  other.nUpGrade = 0;
  other.nWeaponID = 301;
  const struct {
    const char* name;
    std::function<void()> open;
  } popups[] = {
      {"own card", [] { CardDetailScreens::current().getShowID(1); }},
      {"card of the tables", [] { CardDetailScreens::current().showBaseCard(1001, 0, 5, 301, -1); }},
      {"another player's card", [&] { CardDetailScreens::current().openCardDetail(other); }},
  };
  std::vector<std::string> problems;
  for (const auto& popup : popups) {
    show(PanelId::TeamLayer);
    popup.open();
    frames.advance(1);
    CardDetailPage* page = trestle::NodeQuery::find<CardDetailPage>(scene);
    ASSERT_NE(page, nullptr) << popup.name;
    for (const std::string& p : testsupport::touchLayoutProblems(scene, popup.name, kAccepted))
      problems.push_back(p);
    page->removeFromParent();
    frames.advance(1);
  }
  EXPECT_TRUE(problems.empty()) << listed(problems);
}

bool shownPlate(const trestle::Sprite* s) {
  for (const trestle::Node* n = s; n; n = n->parent())
    if (!n->isVisible()) return false;
  return s->texture() && s->texture()->name() == PageTableView::kBadgeImage;
}

// Panels whose buttons reach into the corner the plate takes, by their
// own coordinates.
const std::vector<AcceptedTouchCase> kPlateAccepted = {
    {"SellGodsLayer", nullptr, nullptr,
     "the confirm button stands at six sevenths of the frame's width and 0.7 of its own height, its right end "
     "in the lower right corner the list's page plate takes"},
    {"SelWeaponLayer", nullptr, nullptr, "the same layout as the card sale's"},
};

bool plateAccepted(const std::string& className) {
  for (const AcceptedTouchCase& c : kPlateAccepted)
    if (className == c.panel) return true;
  return false;
}

// The page plate of a paged list stands over everything in its corner of
// the panel: the panel's buttons placed near that corner stay clear of it
// (the bottom bar stands over the panels).
TEST_F(TouchLayoutTest, ThePagePlateCoversNoButton) {
  int plates = 0;
  for (const PanelDesc* d : PanelRegistry::instance().all()) {
    if (d->id == PanelId::MainPageLayer) continue;
    show(d->id);
    if (plateAccepted(d->className)) continue;
    std::vector<trestle::TouchArea> areas;
    for (const trestle::TouchArea& a : trestle::touchAreasOf(scene))
      if (inPanels(a.node)) areas.push_back(a);
    for (const trestle::Sprite* plate : trestle::NodeQuery::findAll<trestle::Sprite>(scene)) {
      if (!shownPlate(plate)) continue;
      ++plates;
      const trestle::Rect box = trestle::NodeQuery::worldRect(plate);
      for (const trestle::TouchArea& a : areas) {
        const trestle::Rect shared = box.intersection(a.area);
        EXPECT_FALSE(shared.size.width > 1 && shared.size.height > 1)
            << d->className << ": the page plate over a button at (" << a.area.minX() << ", " << a.area.minY() << ")";
      }
    }
  }
  EXPECT_GT(plates, 0) << "some lists show their plate";
}

}  // namespace
