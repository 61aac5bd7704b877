// The battle result panel in an in-game multiplexer (panel 29 real, the
// others placeholders that keep what they are handed): its paths by fight
// id, the count-up, drops, experience and level-up, the taps, the header,
// trusteeship and the refusals; requests read from the unstarted TCP
// client, replies dispatched through the game's index.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "battle/BalanceUILayer.h"
#include "control/CMenuUi.h"
#include "control/IGuideOverlay.h"
#include "control/LockLayer.h"
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "core/AssistCardData.h"
#include "core/AttackResult.h"
#include "core/BattleCardID.h"
#include "core/BattleEntryRecords.h"
#include "core/CapacityInfo.h"
#include "core/FriendRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"
#include "core/UserFriendData.h"
#include "core/UserInfoRecords.h"
#include "game/PanelPlaceholder.h"
#include "net/commands/FightAttempt.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "net/link/TcpResponse.h"
#include "net/protocol/ReplyIndex.h"
#include "net/seams/FightFlag.h"
#include "support/BattleRecordBytes.h"
#include "support/GameWorldReset.h"
#include "support/PeerBytes.h"
#include "support/RecordingGuide.h"
#include "trestle/assets/AssetCatalog.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/ProgressBar.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/CaseName.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/NodeQuery.h"
#include "trestle/testing/TouchInjector.h"

namespace balancetest {
namespace {

using testsupport::Bytes;
using testsupport::PayloadWriter;
using trestle::Point;

// The stage and chapter ids must match the rows of Scene.xml and Copy.xml in SetUp, and the sweep
// request relies on scene / 100 being the chapter: 10102 / 100 = 101.
constexpr int kScene = 10102;
constexpr int kChapter = 101;
// The helpers' cards are item ids, like 501 to 503 of the player's own cards, so they can stand in
// the same battle slots. The stranger's card 9001 starts out in the fourth slot.
constexpr int kHelperCard = 9001;
constexpr int kStranger = 21;
constexpr int kFriend = 12;
constexpr int kFriendCard = 8801;

// A request as it left the client: the first four bytes are the command, the rest is read as
// 32-bit words, and a tail shorter than four bytes is dropped.
struct Request {
  int command;
  std::vector<int32_t> words;
};

struct Drop {
  int type, id, count;
};

// What the server says about a finished fight. The defaults are a plain win without drops, gift or
// level-up, so a test sets just the fields it is about.
struct Result {
  int won = 1;
  int silver = 30;
  int exp = 40;
  int levelUp = 0;
  int gift = 0;
  int giftKind = 0;
  int giftAmount = 0;
  std::vector<Drop> drops;
  int gold = 4000;
  int scene = kScene;
};

// Writes the fields in the order the client reads them. The number of drops stands in one byte
// ahead of the gift, while the drops themselves follow it. The chapter is fixed, so a test that
// changes the scene leaves the two out of step.
Bytes endReply(const Result& r) {
  PayloadWriter w(40011);
  w.u8(r.won).i32(r.silver).i32(r.exp).u8(r.levelUp).i32(kChapter).i32(r.scene);
  w.u8(static_cast<int>(r.drops.size())).i32(r.gift).u16(static_cast<unsigned>(r.giftKind)).i32(r.giftAmount);
  for (const Drop& d : r.drops) w.i32(d.type).i32(d.id).u8(0).i32(d.count);
  return w.i32(r.gold);
}

// The fixture builds the whole world a result screen reads: picture sizes, the tables, the
// player's globals and a running scene with the panels. The helpers then do what the game does
// around the panel: enter it, hand it replies, tap it and collect what it sent.
class BalanceTest : public trestle::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    trestle::AssetCatalog::instance().setLenient();
    assets()
        .image("ui/MainMid.png", 700, 1000)
        .image("ui/CommMenu.png", 150, 70)
        .image(BalanceUILayer::kBarFrame, 300, 30)
        .image(BalanceUILayer::kLevelUpPanel, 600, 800)
        .image(ToastLayer::kBackground, 500, 300)
        .frames({"SweepStr.png", "againChallengeBtnStr.png", "fightEndStr.png", "returnBtnStr.png"}, 100, 40);
    // The tables are parsed from these files by the set...Map calls further down, so the files
    // have to be registered first.
    assets().file("data/Copy.xml", "<root><c id='101'><n>第1章</n><m>1</m><l>1</l></c></root>");
    assets().file("data/Scene.xml", "<root><s id='10102'><n>关2</n><t>5</t><d>0</d></s></root>");
    std::string levels = "<root>";
    // Each level gets ten values: its need first, then the bonuses. Level 13 has a need of 0,
    // which ANeedOfZeroGivesAFullBar relies on. The eighth value, level * 200, is 2200 at level 11
    // and shows as 22% on the level-up panel.
    for (auto [level, need] : {std::pair{10, 100}, {11, 200}, {12, 400}, {13, 0}}) {
      levels += "<l lv='" + std::to_string(level) + "'><v>" + std::to_string(need) + "</v>";
      for (int v : {0, 0, 0, 0, level * 2, level * 100, level * 200, level * 300, level})
        levels += "<v>" + std::to_string(v) + "</v>";
      levels += "</l>";
    }
    assets().file("data/GradeInfo.xml", levels + "</root>");
    LMMemData* tables = LMMemData::GetInstance();
    tables->setFBMap();
    tables->setSceneMap();
    tables->setGradeInfoMap();

    isFight = false;
    g = GlobalUserData::getInstance();
    // With the tutorial over, no guide covers the panel and no guide request joins the ones the
    // tests count; the tutorial test turns both values back.
    g->bGuideOver = true;
    g->newStep = 255;
    auto* u = new tagUserInfo();
    u->nUserID = 4711;
    // Level 10 with 60 of 100 experience is the starting point of the bar tests, and the limits of
    // 50 are what the bag refusals compare against.
    u->cbLevel = 10;
    u->nExp = 60;
    u->nGold = 500;
    u->nMaxCard = 50;
    u->nMaxWeapon = 50;
    u->nMaxFriend = 20;
    u->nLeader = 40;
    g->userData = u;
    g->ownCardData = new OwnCardData(&g->wareHouse);
    // Three cards owned: the refusal test later lowers the limit to 3 to make the bag full.
    for (int id : {501, 502, 503}) {
      UserCard_V5 c;
      c.nItemID = id;
      c.nCardID = 10101;
      g->ownCardData->addUserCard(c);
    }
    g->battleCardId = new BattleCardID();
    // The same six slots go into the stored formation and into the started battle: three own
    // cards, the stranger's card, and -1 for an empty slot.
    const int32_t slots[6] = {501, 502, 503, kHelperCard, -1, -1};
    std::memcpy(g->battleCardId->battleCard, slots, sizeof slots);
    g->startBattle->nSceneID = kScene;
    g->startBattle->nAssistUserID = kStranger;
    for (int i = 0; i < 6; ++i) g->startBattle->nCardItemID[i] = slots[i];
    g->assistCardData = new AssistCardData();
    // The stranger's card carries the item id of the fourth slot, which is how a repeat without a
    // helper can tell which card to take out.
    AssistCardInfo stranger;
    stranger.nUserID = kStranger;
    stranger.card.nItemID = kHelperCard;
    g->assistCardData->addAssistCard(stranger);
    g->fightMode = 0;
    g->copyType = 1;
    // An id of -1 stands for a campaign fight whose result must be asked for; INT_MAX marks a
    // sweep, and the arena tests put a rank here.
    g->m_nFightID = -1;

    scene = trestle::Scene::create();
    panels = trestle::LayerMultiplexer::create(trestle::Layer::create());
    // The multiplexer's first layer already has id 0, so the panels are added from 1 upwards and
    // each id meets its own place. The release gives up the creating reference; the multiplexer
    // holds the panel from then on.
    for (int id = 1; id < PanelId::kCount; ++id) {
      trestle::Layer* panel = id == PanelId::BalanceUILayer ? static_cast<trestle::Layer*>(new BalanceUILayer)
                                                            : PanelPlaceholder::make(id, "stand-in");
      panels->addLayer(panel);
      panel->release();
    }
    scene->addChild(panels, 0, kPanelMultiplexerTag);
    trestle::Director::instance().runWithScene(scene);
    frames.step();
  }
  void TearDown() override {
    // The result panel has to leave while the globals still exist, since its exit works on them
    // (it frees the result); only then is the game world reset.
    switchPanel(0);
    frames.step();
    testsupport::resetGameWorld();
    HeadlessTest::TearDown();
  }

  BalanceUILayer* panel() const {
    return dynamic_cast<BalanceUILayer*>(panels->getNodeById(PanelId::BalanceUILayer));
  }
  // Gives null for the real panel and for the first layer, as neither is a placeholder.
  PanelPlaceholder* placeholder(int id) const {
    return dynamic_cast<PanelPlaceholder*>(panels->getNodeById(static_cast<unsigned>(id)));
  }
  int showing() const { return static_cast<int>(panels->getCurrentLayerId()); }

  // A switch alone is not enough: the frames after it let the panel run its entry work before a
  // test looks at it.
  void enter() {
    switchPanel(PanelId::BalanceUILayer);
    frames.step(2);
  }
  // Wraps the bytes as if they came from the network and tells whether the game's index had a
  // handler that took them.
  bool deliver(const Bytes& payload) {
    std::unique_ptr<CCTcpResponse> response(CCTcpResponse::makeRecv(
        reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size())));
    return ReplyIndex::game().dispatch(*response);
  }
  // Empties the client's queue and frees each request, so a second call returns only what was sent
  // in between. Tests call it without using the answer to drop the request made on entry.
  // Connection requests and ones too short for a command are skipped.
  std::vector<Request> sent() {
    std::vector<Request> out;
    while (CCTcpRequest* r = CCTcpClient::getInstance()->takeRequest()) {
      std::unique_ptr<CCTcpRequest> owned(r);
      if (r->type != CCTcpRequest::SEND_DATA_REQ || !r->data || r->size < 4) continue;
      Request q;
      std::memcpy(&q.command, r->data, 4);
      for (int at = 4; at + 4 <= r->size; at += 4) {
        int32_t w;
        std::memcpy(&w, r->data + at, 4);
        q.words.push_back(w);
      }
      out.push_back(q);
    }
    return out;
  }
  static std::vector<int> commands(const std::vector<Request>& requests) {
    std::vector<int> out;
    for (const Request& r : requests) out.push_back(r.command);
    return out;
  }
  // Looks for a label whose whole text matches, not a part of it; a missing node counts as not
  // saying it, so a prompt that never came fails the expectation instead of crashing.
  static bool says(const trestle::Node* node, const std::string& text) {
    if (!node) return false;
    for (const std::string& t : trestle::NodeQuery::texts(node))
      if (t == text) return true;
    return false;
  }
  void tapAt(Point p) { touch.tap(p); }
  // A point of the right header button's parent in world (touch) space.
  Point headerPoint(float dx, float dy) {
    // The offsets count from the origin of the button's box, so negative ones lie outside the
    // button. They are added in the parent's space, where the box is measured, before the
    // conversion.
    trestle::MenuItem* again = panel()->headMenu()->getItemByTag(2);
    const trestle::Rect box = again->boundingBox();
    return again->parent()->convertToWorldSpace(Point(box.origin.x + dx, box.origin.y + dy));
  }

  GlobalUserData* g = nullptr;
  trestle::Scene* scene = nullptr;
  trestle::LayerMultiplexer* panels = nullptr;
  trestle::TouchInjector touch{&frames};
};

// --- paths ---------------------------------------------------------------------

struct ArenaCase {
  const char* name;
  int mode;
  // The rival list the tap has to lead back to.
  int rivals;
};

class ArenaTest : public BalanceTest, public ::testing::WithParamInterface<ArenaCase> {};

TEST_P(ArenaTest, ShowsThePointsAndAnyTapGoesBackToTheRivals) {
  g->m_nFightID = 3;  // the rival's rank
  g->fightMode = GetParam().mode;
  g->arenaScore = 25;
  g->bFightWin = 1;
  enter();
  // The arena screen needs no request: its points and the outcome are already in the globals set
  // above.
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(panel()->titleLabel()->string(), "竞技场");
  EXPECT_EQ(panel()->scoreLabel()->string(), "25");
  ASSERT_NE(panel()->winPicture(), nullptr);
  EXPECT_EQ(panel()->winPicture()->texture()->name(), BalanceUILayer::kWinPicture);
  // The arena path builds no experience bar, so code shared with the campaign path has to cope
  // with a null one.
  EXPECT_EQ(panel()->expBar(), nullptr);
  tapAt(Point(360, 300));
  EXPECT_EQ(showing(), GetParam().rivals);
  // The rival list is opened bare, without the record that tells a panel where the player came
  // from.
  EXPECT_FALSE(placeholder(GetParam().rivals)->hadRecord());
}

INSTANTIATE_TEST_SUITE_P(Arena, ArenaTest,
                         ::testing::Values(ArenaCase{"Arena", 2, PanelId::AthleticsListView},
                                           ArenaCase{"CrossServer", 3, PanelId::CrossRival}),
                         [](const auto& info) { return trestle::caseName(info.param.name); });

TEST_F(BalanceTest, CampaignFightAsksForTheResultSweepDoesNot) {
  // Damage is kept as a negative number and shown without its sign.
  g->totalDamage = -350;
  enter();
  EXPECT_EQ(panel()->scoreLabel()->string(), "350");  // the damage total
  const std::vector<Request> asked = sent();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].command, 40010);
  EXPECT_TRUE(asked[0].words.empty());
  switchPanel(0);
  frames.step();
  // Leaving and entering again runs the entry code anew, now with the sweep's id. The old damage
  // of -900 must not reach the label, as a sweep has no fight behind it.
  g->m_nFightID = INT_MAX;
  g->totalDamage = -900;  // left from the last fight
  enter();
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(panel()->scoreLabel()->string(), "0");
  // The sweep's result names the tokens left.
  const Bytes result = endReply(Result{});
  // The sweep's reply is a success byte, then the same body as a fight's result, then the tokens
  // left. The first four bytes are cut off because endReply puts its own command there.
  ASSERT_TRUE(deliver(PayloadWriter(40027).u8(1).raw(Bytes(result.begin() + 4, result.end())).i32(7)));
  EXPECT_EQ(panel()->tokensLabel()->string(), "7");
}

TEST_F(BalanceTest, NoResultYetTapsDoNothing) {
  enter();
  sent();
  // The reply has not been delivered, so there is no outcome to choose a way out by; the tap must
  // neither leave the panel nor send anything.
  tapAt(Point(360, 300));
  EXPECT_EQ(showing(), PanelId::BalanceUILayer);
  EXPECT_TRUE(sent().empty());
}

// --- count-up, drops and title ----------------------------------------------------

TEST_F(BalanceTest, CountsUpEveryFrameByOneOrAFortieth) {
  enter();
  Result r;
  r.silver = 30;
  r.exp = 4000;
  r.gold = 4000;
  ASSERT_TRUE(deliver(endReply(r)));
  // One frame after the reply: silver with its target of 30 moves by one, the others by 4000 / 40
  // = 100.
  frames.step();
  EXPECT_EQ(panel()->silverLabel()->string(), "1");
  EXPECT_EQ(panel()->expLabel()->string(), "100");
  EXPECT_EQ(panel()->goldLabel()->string(), "100");
  // Thirty frames in all: silver has arrived, experience stands at 30 * 100 = 3000.
  frames.step(29);
  EXPECT_EQ(panel()->silverLabel()->string(), "30");
  EXPECT_EQ(panel()->expLabel()->string(), "3000");
  // Fifty frames, ten more than 4000 needs: the labels must stay on their targets and not run on.
  frames.step(20);
  EXPECT_EQ(panel()->silverLabel()->string(), "30");
  EXPECT_EQ(panel()->expLabel()->string(), "4000");
  EXPECT_EQ(panel()->titleLabel()->string(), "第1章-关2");
  EXPECT_EQ(panel()->levelLabel()->string(), "Lv.10");
  EXPECT_TRUE(panel()->resultArrived());
}

TEST_F(BalanceTest, DropsGoOnTwoRowsTheEleventhFurtherRight) {
  enter();
  Result r;
  // All drops have type 2, which shows up again in the tag of the last one: the tag is the base
  // plus the type, not the index.
  for (int i = 0; i < 11; ++i) r.drops.push_back(Drop{2, i + 1, 1});
  ASSERT_TRUE(deliver(endReply(r)));
  const std::vector<trestle::Node*>& drops = panel()->drops();
  ASSERT_EQ(drops.size(), 11u);
  const float w = 700, h = 1000;
  EXPECT_FLOAT_EQ(drops[0]->position().x, 0.954f * w * 1 / 10 + 22);
  EXPECT_FLOAT_EQ(drops[0]->position().y, 2.6f * h / 8);
  EXPECT_FLOAT_EQ(drops[5]->position().x, 0.954f * w * 1 / 10 + 22);
  EXPECT_FLOAT_EQ(drops[5]->position().y, 1.1f * h / 8);
  EXPECT_FLOAT_EQ(drops[10]->position().x, 0.954f * w * 11 / 10 + 22);
  EXPECT_EQ(drops[10]->tag(), BalanceUILayer::kDropTagBase + 2);
  // A later result replaces the pictures.
  r.drops.resize(2);
  ASSERT_TRUE(deliver(endReply(r)));
  // Two and not thirteen: the old pictures are cleared before the new ones are placed.
  EXPECT_EQ(panel()->drops().size(), 2u);
}

TEST_F(BalanceTest, TitleLeavesANameTheTablesLackEmpty) {
  enter();
  Result r;
  r.scene = 10199;  // in no table, and no activity chapter cached
  ASSERT_TRUE(deliver(endReply(r)));
  // Chapter 101 does have a name in the table, yet both halves stay empty once the scene is
  // unknown, which leaves just the dash between them.
  EXPECT_EQ(panel()->titleLabel()->string(), "-");
}

// --- experience and level-up ------------------------------------------------------

TEST_F(BalanceTest, WithoutLevelUpTheBarMovesToTheNewShare) {
  enter();
  Result r;
  r.exp = 20;  // 60 + 20 of 100
  ASSERT_TRUE(deliver(endReply(r)));
  // The text still shows the old 60 right after the reply; it catches up on its own, while the bar
  // needs 0.3 s to reach 80 of 100.
  EXPECT_EQ(panel()->expText()->string(), "60/100");
  frames.advance(0.35);
  EXPECT_FLOAT_EQ(panel()->expBar()->percentage(), 80);
}

TEST_F(BalanceTest, TwoLevelsFillTheBarTwiceThenTheRest) {
  enter();
  Result r;
  r.levelUp = 1;
  r.exp = 300;  // level 10: 40 to go, level 11: 200, then 60 of 400
  ASSERT_TRUE(deliver(endReply(r)));
  // The bar starts from the old share. The level label is already one up, although the user record
  // still says 10: it follows the reply's flag, not the two levels the experience passes.
  EXPECT_FLOAT_EQ(panel()->expBar()->percentage(), 60);
  EXPECT_EQ(panel()->levelLabel()->string(), "Lv.11");
  // Each level passed fills the bar to 99 % in 1 s and starts it again at
  // 1 %; then 0.3 s to the rest.
  frames.advance(0.9);
  // The bounds are loose so that they don't hang on single frames. At an even pace the bar is near
  // 95 after 0.9 s (60 + 0.9 * 39) and, started again at 1, near 11 after 1.1 s.
  EXPECT_GT(panel()->expBar()->percentage(), 85);
  frames.advance(0.2);
  EXPECT_LT(panel()->expBar()->percentage(), 20);
  frames.advance(0.7);
  // At 1.8 s the second filling is near 79 (1 + 0.8 * 98); at 2.1 s the last, short move towards
  // 15 has just begun.
  EXPECT_GT(panel()->expBar()->percentage(), 75);
  frames.advance(0.3);
  EXPECT_LT(panel()->expBar()->percentage(), 15);
  frames.advance(0.4);
  EXPECT_FLOAT_EQ(panel()->expBar()->percentage(), 15);  // 60 of 400
  frames.advance(4);
  // The text moves in steps of a twentieth of the need and takes longer than the bar, hence the
  // extra seconds.
  EXPECT_EQ(panel()->expText()->string(), "60/400");
}

TEST_F(BalanceTest, ANeedOfZeroGivesAFullBar) {
  // 390 + 20 passes the need of 400 and leaves 10 for level 13. A share of a need of 0 can't be
  // divided out, so the bar has to come to rest at 100.
  g->userData->cbLevel = 12;
  g->userData->nExp = 390;
  enter();
  Result r;
  r.levelUp = 1;
  r.exp = 20;  // into level 13, whose need the table gives as 0
  ASSERT_TRUE(deliver(endReply(r)));
  frames.advance(1.2);
  EXPECT_FLOAT_EQ(panel()->expBar()->percentage(), 100);
}

TEST_F(BalanceTest, LevelUpPanelOnlyOnceTheUserRecordsLevelChanged) {
  enter();
  Result r;
  r.levelUp = 1;
  r.exp = 50;
  ASSERT_TRUE(deliver(endReply(r)));
  frames.step(5);
  EXPECT_EQ(panel()->levelUpPanel(), nullptr);  // the flag alone shows nothing
  // This plays the server's own update of the user record, which comes apart from the fight's
  // result. The panel waits for it because the new limits it shows, such as 50 → 55, are taken
  // from that record.
  g->userData->cbLevel = 11;
  g->userData->nMaxCard = 55;
  frames.step();
  ASSERT_NE(panel()->levelUpPanel(), nullptr);
  // It hangs on the scene and not on the result panel, so it has to be looked for and removed
  // there.
  EXPECT_EQ(panel()->levelUpPanel()->parent(), scene);
  EXPECT_TRUE(says(panel()->levelUpPanel(), "→55"));
  EXPECT_TRUE(says(panel()->levelUpPanel(), "10级"));
  EXPECT_TRUE(says(panel()->levelUpPanel(), "→11级"));
  EXPECT_TRUE(says(panel()->levelUpPanel(), "→22%"));  // attack bonus 2200 / 100 at level 11
  // A header button only removes it.
  sent();
  // Tag 0 is the sweep button. While the level-up panel is up, pressing it must not start a sweep
  // as well.
  panel()->headMenu()->getItemByTag(0)->activate();
  EXPECT_EQ(panel()->levelUpPanel(), nullptr);
  EXPECT_TRUE(sent().empty());
  // Without a gift a tap only removes the panel.
  g->userData->cbLevel = 12;
  frames.step();
  EXPECT_EQ(panel()->levelUpPanel(), nullptr);  // the watch has stopped
  // A new result with the level-up flag starts the watch again, with level 12 as the old level;
  // the change to 13 then brings the panel back.
  ASSERT_TRUE(deliver(endReply(r)));
  g->userData->cbLevel = 13;
  frames.step();
  ASSERT_NE(panel()->levelUpPanel(), nullptr);
  // The tap is used up by removing the panel. It must not also count as the tap that leaves the
  // result screen.
  tapAt(Point(360, 300));
  EXPECT_EQ(panel()->levelUpPanel(), nullptr);
  EXPECT_EQ(showing(), PanelId::BalanceUILayer);
}

TEST_F(BalanceTest, GrowthGiftShowsOnTheFirstTapAndItsButtonClaimsIt) {
  enter();
  sent();
  Result r;
  r.levelUp = 1;
  r.exp = 50;
  // The gift's id is what the claim sends back at the end; kind and amount only decide what is
  // shown.
  r.gift = 7788;
  r.giftKind = 6;
  r.giftAmount = 30;
  ASSERT_TRUE(deliver(endReply(r)));
  g->userData->cbLevel = 11;
  frames.step();
  ASSERT_NE(panel()->levelUpPanel(), nullptr);
  // With a gift waiting, the first tap changes the level-up panel over to the gift instead of
  // closing it, so the player can't tap the gift away unseen.
  tapAt(Point(360, 300));
  EXPECT_TRUE(panel()->giftShown());
  EXPECT_TRUE(says(panel()->levelUpPanel(), "获得了成长礼包奖励!"));
  EXPECT_TRUE(says(panel()->levelUpPanel(), "X 30"));
  CMenuUi* menu = trestle::NodeQuery::find<CMenuUi>(panel()->levelUpPanel());
  ASSERT_NE(menu, nullptr);
  // Claiming closes the panel and sends the gift's id, once. The request made on entry was dropped
  // at the top, so the claim is the only one left.
  menu->getItemByTag(BalanceUILayer::kGiftButtonTag)->activate();
  EXPECT_EQ(panel()->levelUpPanel(), nullptr);
  const std::vector<Request> out = sent();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].command, 60008);
  EXPECT_EQ(out[0].words, std::vector<int32_t>{7788});
}

// --- taps ---------------------------------------------------------------------------

struct LeaveCase {
  // A way out of the result screen: helper -1 means none, staged tells whether the started battle
  // still names a scene, and record whether the next panel is handed a note of where the player
  // came from.
  const char* name;
  int won;
  int helper;
  int mode;
  bool staged;
  int panel;
  bool record;
};

class LeaveTest : public BalanceTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, ATapLeavesForTheBefriendingTheStagesOrTheHub) {
  const LeaveCase& c = GetParam();
  g->fightMode = c.mode;
  g->startBattle->nAssistUserID = c.helper;
  // Only the started battle loses its scene; the reply still names one. The choice between the
  // stages and the hub therefore rests on the started battle.
  if (!c.staged) g->startBattle->nSceneID = 0;
  enter();
  Result r;
  r.won = c.won;
  ASSERT_TRUE(deliver(endReply(r)));
  tapAt(Point(360, 300));
  EXPECT_EQ(showing(), c.panel);
  if (c.panel == PanelId::MainPageLayer) return;  // the multiplexer's own first layer
  PanelPlaceholder* to = placeholder(c.panel);
  ASSERT_NE(to, nullptr);
  EXPECT_EQ(to->hadRecord(), c.record);
  if (c.record) {
    EXPECT_EQ(to->recordFrom(), PanelId::BalanceUILayer);
    EXPECT_EQ(to->recordPayload(), 0);
  }
}

// Befriending is offered for a stranger after a win alone; a loss goes straight to the stages, as
// does a fight without a helper. The activity fight shows that mode 1 changes neither the panel
// nor the record.
INSTANTIATE_TEST_SUITE_P(
    Leave, LeaveTest,
    ::testing::Values(LeaveCase{"WonWithAStranger", 1, kStranger, 0, true, PanelId::AddFriendLayer, false},
                      LeaveCase{"LostWithAStranger", 0, kStranger, 0, true, PanelId::GameLevelLayer, true},
                      LeaveCase{"WonWithoutHelper", 1, -1, 0, true, PanelId::GameLevelLayer, true},
                      LeaveCase{"ActivityFight", 1, -1, 1, true, PanelId::GameLevelLayer, true},
                      LeaveCase{"NoStage", 1, -1, 0, false, PanelId::MainPageLayer, false}),
    [](const auto& info) { return trestle::caseName(info.param.name); });

TEST_F(BalanceTest, TapJustOutsideAgainRepeatsWithoutAHelperAndWithoutItsCard) {
  enter();
  ASSERT_TRUE(deliver(endReply(Result{})));
  sent();
  ASSERT_NE(panel()->headMenu()->getItemByTag(2), nullptr);
  ASSERT_TRUE(panel()->headMenu()->getItemByTag(2)->isVisible());
  // This near miss is handled by the panel's own tap code and not by the button, and the two
  // differ: here no helper is picked although the stranger is free, while pressing the button
  // picks one.
  tapAt(headerPoint(-30, -30));  // inside the grown box, outside the button
  const std::vector<Request> out = sent();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].command, 40006);
  // Scene, helper -1, the slots without the stranger's card.
  EXPECT_EQ(out[0].words, (std::vector<int32_t>{kScene, -1, 501, 502, 503, -1, -1, -1}));
  // The stored formation is changed too, not just the request. Otherwise the stranger's card would
  // come along in the next fight without its owner.
  EXPECT_EQ(g->battleCardId->battleCard[3], -1);
  EXPECT_EQ(showing(), PanelId::BalanceUILayer);
  // Further out than the box: the player leaves (no helper now: the stages).
  tapAt(headerPoint(-60, -60));
  EXPECT_EQ(showing(), PanelId::GameLevelLayer);
}

TEST_F(BalanceTest, HeaderRepeatTakesTheAutomaticHelperWithItsCard) {
  g->userFriendData = new UserFriendData();
  // The friend has never helped, so the automatic choice takes it before the stranger.
  UserFriendInfoEx f;
  f.nUserID = kFriend;
  f.nCardItemID = kFriendCard;
  g->userFriendData->addUserFriend(f);
  enter();
  ASSERT_TRUE(deliver(endReply(Result{})));
  sent();
  panel()->headMenu()->getItemByTag(2)->activate();
  const std::vector<Request> out = sent();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].command, 40006);
  // The friend's card takes over the fourth slot, where the stranger's card 9001 stood.
  EXPECT_EQ(out[0].words, (std::vector<int32_t>{kScene, kFriend, 501, 502, 503, kFriendCard, -1, -1}));
  EXPECT_EQ(g->selUserId, kFriend);
  // The pick marks the friend as having helped, which is why the sweep below gets the stranger.
  EXPECT_EQ(g->userFriendData->at(0)->cbAssistTimes, 1);
  // The sweep button: chapter = scene / 100, the next automatic helper (the stranger).
  panel()->headMenu()->getItemByTag(0)->activate();
  const std::vector<Request> sweep = sent();
  ASSERT_EQ(sweep.size(), 1u);
  EXPECT_EQ(sweep[0].command, 40026);
  EXPECT_EQ(sweep[0].words, (std::vector<int32_t>{kScene / 100, kScene, kStranger}));
}

// --- trusteeship and refusals --------------------------------------------------------

TEST_F(BalanceTest, TrusteeshipRepeatsAfterThreeSecondsUnderTheLockUntilARefusal) {
  g->bTrusteeship = 1;
  enter();
  // Trusteeship locks the screen on entry. No result is delivered in this test, so the repeat runs
  // on its own timer and doesn't wait for one.
  frames.advance(0.5);
  ASSERT_NE(panel()->lockLayer(), nullptr);
  EXPECT_EQ(panel()->lockLayer()->parent(), scene);
  EXPECT_EQ(commands(sent()), std::vector<int>{40010});
  // 0.5 + 2.4 = 2.9 s, just short of the three seconds; the next 0.2 s go past them.
  frames.advance(2.4);
  EXPECT_TRUE(sent().empty());
  frames.advance(0.2);
  const std::vector<Request> out = sent();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].command, 40006);
  EXPECT_EQ(out[0].words[1], kStranger);  // no friends: the stranger
  // Any code but 1 in this reply refuses the entry. Trusteeship has to end with it, or the repeat
  // would be tried again with nobody there to stop it.
  ASSERT_TRUE(deliver(PayloadWriter(40007).u8(12)));
  EXPECT_EQ(panel()->lockLayer(), nullptr);
  EXPECT_EQ(g->bTrusteeship, 0);
  EXPECT_TRUE(says(panel()->toast(), "今日次数已用完"));
}

// The repeat's lock goes once the entry is accepted; a repeat that ends
// without a fight before that (here the link lost) lifts it and ends
// trusteeship.
TEST_F(BalanceTest, TheTrusteeshipLockGoesWhenTheRepeatIsAcceptedOrEndsWithoutAFight) {
  for (bool accepted : {true, false}) {
    SCOPED_TRACE(accepted ? "accepted" : "link lost");
    // Set anew in each round, because a repeat that fails clears it.
    g->bTrusteeship = 1;
    enter();
    frames.advance(BalanceUILayer::kRepeatSeconds + 0.1);
    ASSERT_EQ(commands(sent()), (std::vector<int>{40010, 40006}));
    ASSERT_NE(panel()->lockLayer(), nullptr);
    if (accepted) {
      // Code 1 accepts the entry. The lock goes but trusteeship stays on, so the next result
      // screen repeats again.
      ASSERT_TRUE(deliver(PayloadWriter(40007).u8(1)));
      EXPECT_EQ(panel()->lockLayer(), nullptr);
      EXPECT_EQ(g->bTrusteeship, 1);  // the fight follows
    } else {
      FightAttempt::linkLost();  // what the reply pump reports
      EXPECT_EQ(panel()->lockLayer(), nullptr);
      EXPECT_EQ(g->bTrusteeship, 0);
    }
    // The next round needs a real entry, and that takes leaving the panel first.
    switchPanel(0);
    frames.step();
  }
}

// A repeat from a sweep's result is a new fight: its result screen asks for
// its result (the sweep's id would keep it from asking).
TEST_F(BalanceTest, ARepeatFromASweepsResultAsksForItsOwnResult) {
  for (bool trusteeship : {false, true}) {
    SCOPED_TRACE(trusteeship ? "trusteeship" : "again");
    // Both ways of repeating start from a sweep, whose id keeps the screen from asking; so the
    // repeat's request stands alone in the queue.
    g->m_nFightID = INT_MAX;
    g->bTrusteeship = trusteeship ? 1 : 0;
    enter();
    ASSERT_TRUE(deliver(endReply(Result{})));
    if (trusteeship)
      frames.advance(BalanceUILayer::kRepeatSeconds + 0.1);
    else
      tapAt(headerPoint(-30, -30));
    ASSERT_EQ(commands(sent()), std::vector<int>{40006});
    ASSERT_TRUE(deliver(PayloadWriter(40007).u8(1)));
    // The fight's record arrives after the entry was accepted. With it the id must go back to -1,
    // or the next result screen would still take the fight for a sweep and wait for a result that
    // nobody asked for.
    ASSERT_TRUE(deliver(PayloadWriter(40009).raw(battletest::smallRecord(1, 1)).i32(kChapter).u8(1).i32(0)));
    EXPECT_EQ(g->m_nFightID, -1);
    // The fight's end builds the hub anew on the result screen.
    switchPanel(0);
    frames.step();
    g->bTrusteeship = 0;
    enter();
    EXPECT_EQ(commands(sent()), std::vector<int>{40010});
    switchPanel(0);
    frames.step();
  }
}

TEST_F(BalanceTest, RefusalsShowTheirPromptsAndOtherCodesNothing) {
  enter();
  // Code 13 has no prompt in the refusal table, but the reply still counts as handled.
  ASSERT_TRUE(deliver(PayloadWriter(40007).u8(13)));
  EXPECT_EQ(panel()->toast(), nullptr);
  ASSERT_TRUE(deliver(PayloadWriter(40007).u8(15)));  // 3 cards of 50: not full
  EXPECT_EQ(panel()->toast(), nullptr);
  // Three cards against a limit of 3 now make the bag full. The limit is read when the refusal
  // comes, not on entry, so the change works on the open panel.
  g->userData->nMaxCard = 3;
  g->capacityInfo = new CapacityInfo();
  ASSERT_TRUE(deliver(PayloadWriter(40007).u8(15)));
  ASSERT_NE(panel()->toast(), nullptr);
  EXPECT_TRUE(says(panel()->toast(), "卡牌背包已满(3/3),请整理背包后再来挑战!"));
  // The prompt's button leads out of the result screen to the place where cards can be sold.
  panel()->toast()->button(3)->activate();  // sell
  EXPECT_EQ(showing(), PanelId::SellGodsLayer);
}

TEST_F(BalanceTest, StaminaRefusalOffersTheBuyAndItsButtonSendsIt) {
  g->capacityInfo = new CapacityInfo();
  // The fourth capacity value is the price of stamina. With 500 gold from SetUp and two buys left,
  // the refusal becomes an offer to buy and not a notice.
  g->capacityInfo->nValue[3] = 50;
  g->userExtraInfo = new tagUserExtraInfo();
  g->userExtraInfo->nBuyTiredLeft = 2;
  enter();
  sent();
  ASSERT_TRUE(deliver(PayloadWriter(40007).u8(11)));
  ToastLayer* prompt = panel()->toast();
  ASSERT_NE(prompt, nullptr);
  // A tap beside the buttons must not close an offer that costs gold; the player has to choose.
  EXPECT_FALSE(prompt->isClickRemove());
  // Buying sends its request and takes the prompt away at once, without waiting for the answer.
  prompt->button(1)->activate();
  const std::vector<Request> out = sent();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].command, 11004);
  EXPECT_EQ(panel()->toast(), nullptr);
}

TEST_F(BalanceTest, LeavingFreesTheResult) {
  enter();
  ASSERT_TRUE(deliver(endReply(Result{})));
  ASSERT_NE(g->attackResult, nullptr);
  switchPanel(0);
  frames.step();
  // The result belongs to one visit of the screen: the next entry has to start without one, or
  // taps and labels would work on the last fight's outcome.
  EXPECT_EQ(g->attackResult, nullptr);
}

TEST_F(BalanceTest, TheTutorialsSecondStepCoversTheResultWithoutAnArrowAndGoesOnExit) {
  testsupport::RecordingGuide* made = nullptr;
  // The game's guide maker is swapped for one that records what it is asked for and stores the
  // guide it made in this local pointer.
  testsupport::recordGuides(&made);
  g->bGuideOver = false;
  // Step 2 with the tutorial not over is what makes the panel put up a guide on entry.
  g->newStep = 2;
  enter();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->rect, (std::vector<int>{20, 120, 680, 820}));
  EXPECT_EQ(made->key, (std::vector<int>{PanelId::BalanceUILayer, 0}));
  EXPECT_FALSE(made->arrowVisible);
  EXPECT_EQ(scene->getChildByTag(IGuideOverlay::kSceneTag), made);
  const std::vector<int> cmds = commands(sent());
  // The guide's request comes along with the fight's own, so the test looks for it anywhere in the
  // list.
  EXPECT_NE(std::find(cmds.begin(), cmds.end(), 10011), cmds.end());
  switchPanel(0);
  frames.step();
  // The guide hangs on the scene and would outlive the panel, so the panel's exit has to remove
  // it.
  EXPECT_EQ(scene->getChildByTag(IGuideOverlay::kSceneTag), nullptr);
  g->bGuideOver = true;
  // The maker is global and writes to a local of this test; it has to be gone before the test
  // returns.
  setGuideOverlayMaker(nullptr);
}

}  // namespace
}  // namespace balancetest
