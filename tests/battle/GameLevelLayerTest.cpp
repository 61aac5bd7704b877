// The stage list: what each entry asks for, when the list appears, the
// whole chain of entry checks with every offer and its buttons, the
// purchase results, and taps after the stages were replaced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CampaignWorld.h"
#include "battle/ChapterChoice.h"
#include "control/ToastLayer.h"
#include "core/BattleCardID.h"
#include "core/CapacityInfo.h"
#include "core/GameActivityInfo.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "entry/TalkingLayer.h"
#include "core/tagNetUserWeapon.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/CaseName.h"
#include "trestle/testing/NodeQuery.h"

namespace campaigntest {
namespace {

// These ids must match what the fixture's builders hand out, since the tests compare requests,
// captions and rows against them.
constexpr int kChapter = 101;
constexpr int kActivityChapter = 201;
// Activity stages are numbered upwards from this id in the order they are cached, so two of them
// are expected as rows 20001 and 20002.
constexpr int kActivityScene = 20001;
// The cases sit right at these prices: 29 gold is one short of a stamina purchase and 49 gold is
// one short of a card bag expansion, while the default of 1000 covers each of them.
constexpr int kCardBagPrice = 50, kWeaponBagPrice = 60, kStaminaPrice = 30;

// Expected purchase request. The cases use kind 1 for the card bag, 2 for the weapon bag, 4 for
// stamina, 8 for campaign tries and 9 for activity tries. Kind 9 carries the scene id; the others
// send 0.
Bytes buy(int kind, int scene) {
  return PayloadWriter(11004).u8(kind).i32(scene);
}
// A request with no body, expected when a check needs a price while g->capacityInfo is still
// unset.
const Bytes kAskPrices = PayloadWriter(11002);

// The choice is allocated here and travels as an integer payload, so this function keeps no handle
// on it. The chapter pointer is looked up at the moment of the call and is later compared by
// address with g->selCopy.
intptr_t campaignChoice(int chapterId) {
  auto* choice = new ChapterChoice;
  choice->chapter = LMMemData::GetInstance()->findGameFBById(chapterId);
  return reinterpret_cast<intptr_t>(choice);
}

// Sets the flag and the id but no chapter record, so the chapter that g->selCopy shows afterwards
// has to come from the panel's side.
intptr_t activityChoice(int copyId) {
  auto* choice = new ChapterChoice;
  choice->activity = true;
  choice->activityCopyId = copyId;
  return reinterpret_cast<intptr_t>(choice);
}

class GameLevelLayerTest : public CampaignWorld {
 protected:
  void SetUp() override {
    CampaignWorld::SetUp();
    setUser(10);
  }

  // Null until the stages have arrived, so tests assert on it before they touch a row.
  trestle::TablePane* list() const { return stageList()->table(); }
  // Taps the row showing that scene.
  void tapScene(int sceneId) {
    // The gtest assertions in this helper end the helper, not the test that called it; after a
    // failure here the test carries on with no tap made.
    trestle::TablePane* table = list();
    ASSERT_NE(table, nullptr);
    const std::vector<int>& scenes = stageList()->rowScenes();
    // Row number and cell number are taken to be the same, so rowScenes() must stay in table
    // order. With a duplicate scene id the first row is the one tapped.
    for (unsigned i = 0; i < scenes.size(); ++i) {
      if (scenes[i] != sceneId) continue;
      trestle::TableCell* cell = table->cellAtIndex(i);
      ASSERT_NE(cell, nullptr);
      touch.tapNode(cell);
      frames.step(2);
      return;
    }
    FAIL() << "no row for scene " << sceneId;
  }
  // Buttons are found by tag, counted from 1 in the order the cases list them. The frame
  // afterwards lets a panel change or a follow-up prompt take effect before the test looks.
  void press(int tag) {
    ToastLayer* toast = stageList()->toast();
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->button(tag), nullptr);
    touch.tapNode(toast->button(tag));
    frames.step();
  }
  // The campaign chapter 101 open with its stages listed.
  void openCampaign(const std::vector<Stage>& stages) {
    // The order matters: the chapters are set before the choice looks one up, and the reply is
    // delivered to a panel that is already open. The last frame gives the list time to appear.
    setChapters({{kChapter}});
    open(PanelId::GameLevelLayer, PanelId::GameCopyLayer, campaignChoice(kChapter));
    ASSERT_TRUE(deliver(stagesReply(kChapter, stages)));
    frames.step();
  }
  // Here the stages are put into the cache instead of being delivered as a reply, and this happens
  // after opening so that the panel has to notice them by itself. The stamina argument is the cost
  // for the whole chapter.
  void openActivity(const std::vector<ActivityStage>& stages, int stamina = 5,
                    const std::string& description = "") {
    open(PanelId::GameLevelLayer, PanelId::GameCopyLayer, activityChoice(kActivityChapter));
    cacheActivity(kActivityChapter, stages, stamina, description);
    frames.step();
  }
};

// --- entering -------------------------------------------------------------------

TEST_F(GameLevelLayerTest, ACampaignChapterAsksForItsStagesAndIsListedOnceTheyArrive) {
  // Follows one entry in steps: a single 40002 request, then two frames without any list, then the
  // reply that brings it.
  setChapters({{kChapter}});
  open(PanelId::GameLevelLayer, PanelId::GameCopyLayer, campaignChoice(kChapter));
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(40002).i32(kChapter)});
  EXPECT_EQ(stageList()->caption(), "第1章");
  EXPECT_EQ(g->selCopy, LMMemData::GetInstance()->findGameFBById(kChapter));
  EXPECT_FALSE(g->selCopyIsActivity());
  frames.step(2);
  EXPECT_EQ(list(), nullptr);
  // A stage the scene table lacks gets no row.
  ASSERT_TRUE(deliver(stagesReply(kChapter, {{kFirstScene}, {kMissingScene}, {kUncountedScene}})));
  frames.step();
  ASSERT_NE(list(), nullptr);
  // Three stages were delivered and two rows remain, so a row number is not an index into the
  // reply.
  EXPECT_EQ(stageList()->rowScenes(), (std::vector<int>{kFirstScene, kUncountedScene}));
}

TEST_F(GameLevelLayerTest, AnActivityChapterIsOwnedByThePlayerStateAndAsksForItsStages) {
  open(PanelId::GameLevelLayer, PanelId::GameCopyLayer, activityChoice(kActivityChapter));
  // Two requests go out in this order, and the comparison is on the whole vector, so an extra or
  // swapped message fails too.
  EXPECT_EQ(sent(), (std::vector<Bytes>{PayloadWriter(40018).i32(kActivityChapter),
                                        PayloadWriter(40024).i32(kActivityChapter)}));
  ASSERT_NE(g->selCopy, nullptr);
  EXPECT_TRUE(g->selCopyIsActivity());
  EXPECT_EQ(g->selCopy->id, kActivityChapter);
  frames.step();
  EXPECT_EQ(list(), nullptr);
  cacheActivity(kActivityChapter, {{}, {}}, 5, "desc");
  frames.step();
  ASSERT_NE(list(), nullptr);
  // Two stages give three entries: the last one, with scene id 0, stands for no stage and is
  // expected here where a description was supplied.
  EXPECT_EQ(stageList()->rowScenes(), (std::vector<int>{kActivityScene, kActivityScene + 1, 0}));

  // Leaving for a fight and a new set of panels keeps the chapter; a
  // campaign chapter replaces it (the address sanitizer sees the old one
  // freed once and never read).
  open(0);
  // Destroys the panels, so the id read next can't come from an object that a panel owned.
  panels->removeAllChildren(true);
  EXPECT_EQ(g->selCopy->id, kActivityChapter);
  g->setSelCopy(LMMemData::GetInstance()->findGameFBById(kChapter), false);
  EXPECT_FALSE(g->selCopyIsActivity());
}

// One way back into the stage list: the panel it is opened from, the kind of chapter that is
// current, and the exact requests expected. An empty request list also means that the old stages
// stay in use.
struct ReloadCase {
  int from;
  bool activity;
  std::vector<Bytes> requests;
};

TEST_F(GameLevelLayerTest, ComingBackAsksForTheCurrentChaptersStagesAgain) {
  const Bytes campaign = PayloadWriter(40002).i32(kChapter);
  const Bytes activity = PayloadWriter(40002).i32(kActivityChapter);
  const ReloadCase cases[] = {
      {29, false, {campaign}},
      {24, false, {campaign}},
      {36, false, {campaign}},
      // The stage table of a cached chapter is not asked for again.
      {29, true, {PayloadWriter(40018).i32(kActivityChapter), activity}},
      {12, false, {}},
      {-1, false, {}},
  };
  // All cases share one fixture, so each opens its own chapter first and closes the panel at the
  // end; otherwise the state of one case would leak into the next.
  for (const ReloadCase& c : cases) {
    SCOPED_TRACE(c.from);
    if (c.activity)
      openActivity({{}});
    else
      openCampaign({{kFirstScene}});
    ASSERT_NE(list(), nullptr);
    open(0);
    // sent() hands over the messages collected so far and forgets them, so the entry's own
    // requests don't count in the comparison below.
    sent();
    // The payload is 0, so no choice is handed over and the chapter has to be the one g still
    // remembers.
    open(PanelId::GameLevelLayer, c.from, 0);
    EXPECT_EQ(sent(), c.requests);
    EXPECT_EQ(stageList()->caption(), c.activity ? "Event" : "第1章");
    // A reload empties the stages: the list waits for them again.
    EXPECT_EQ(list() == nullptr, !c.requests.empty());
    open(0);
  }
}

// The tab follows g->fightMode: mode 1 leads to tab 2 and mode 0 to tab 1.
TEST_F(GameLevelLayerTest, TheBackButtonReturnsToTheChapterListOnTheTabOfTheLastFight) {
  openCampaign({{kFirstScene}});
  g->fightMode = 1;
  stageList()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  EXPECT_EQ(showing(), PanelId::GameCopyLayer);
  EXPECT_EQ(chapterList()->copyType(), 2);
  open(PanelId::GameLevelLayer);
  g->fightMode = 0;
  // Set to the opposite of the expected result, to show that the fight mode decides and a
  // remembered tab 2 does not win.
  g->copyType = 2;
  stageList()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  EXPECT_EQ(chapterList()->copyType(), 1);
}

// --- the entry checks -------------------------------------------------------------

struct Arrangement {
  bool activity = false;
  int tries = 3, orange = 0;   // the stage (activity: tries left)
  int buys = 0, price = 0;     // activity: tries to buy and their price
  int buyScene = 0, buyLeft = 0, buyPrice = 0;  // campaign tries on sale
  // Stamina of 4 is too little for a stage in these cases; gold decides between the purchase offer
  // and the recharge question.
  int stamina = 100, gold = 1000;
  // leaderUsed is stored in a card's one-byte field, so keep it at 255 or below. Equal to the
  // limit still passes; 101 against 100 is refused.
  int leaderUsed = 10, leaderLimit = 100;
  // The counts become real card and weapon records. A bag is full when count reaches limit, as in
  // 100/100, and 260/250 is refused as well.
  int cards = 1, cardLimit = 100, weapons = 0, weaponLimit = 100;
  int staminaBuys = 5;
  // With prices off no price record exists, so a stamina or bag check that fails sends a price
  // request and shows no prompt.
  bool hint = false, prices = true;
};

// A row is played as a script: arrange, tap the stage, compare the prompt, press a button, compare
// the next prompt, press again, then compare the requests and the panel on show.
struct ChainCase {
  const char* what;
  // A plain function pointer, so the lambdas in the table can't capture anything.
  void (*setup)(Arrangement&);
  const char* text;  // the prompt after the tap; null: none
  // Listed by tag from 1. An empty string marks a button that is absent while its neighbours keep
  // their tags: at a bag limit of 250 button 2 is missing and selling is still 3.
  std::vector<std::string> buttons;
  int press;  // a button of that prompt then pressed; 0: none
  const char* thenText;  // the prompt after the press
  // Used only when thenText is set; 0 leaves the second prompt open.
  int thenPress;
  std::vector<Bytes> requests;  // everything sent after the tap
  int panel;                    // showing at the end
};

const int S = kFirstScene;
const int A = kActivityScene;
const char* const kTriesSpent = "今日当前关卡次数已用完";
// The 30 is kStaminaPrice and the 5 is the default of staminaBuys, so a change to either needs a
// new text here.
const char* const kStaminaOffer =
    "你的体力不足,现在花费30元宝即可在现有体力基础上再获得100体力。\n今天剩余购买次数 5";

// The rows also fix the order of the checks by breaking two at once. In a campaign the orange
// question comes before the tries, and the tries before stamina; in an activity stamina and the
// bags come before the tries. Example: with stamina 4 and 29 gold against a price of 30, the
// recharge question appears instead of the stamina offer, and its first button leads to panel 35.
const ChainCase kChain[] = {
    {"everything passes", [](Arrangement&) {}, nullptr, {}, 0, nullptr, 0, {}, 24},
    {"orange stage, affirmed", [](Arrangement& s) { s.orange = 1; }, GameLevelLayer::kOrangeAsk,
     {"affirmBtnStr.png", "cancelBtnStr.png"}, 1, nullptr, 0, {}, 24},
    {"orange stage, cancelled", [](Arrangement& s) { s.orange = 1; }, GameLevelLayer::kOrangeAsk,
     {"affirmBtnStr.png", "cancelBtnStr.png"}, 2, nullptr, 0, {}, 23},
    {"orange stage, affirmed into a refusal", [](Arrangement& s) { s.orange = 1, s.tries = 0; },
     GameLevelLayer::kOrangeAsk, {"affirmBtnStr.png", "cancelBtnStr.png"}, 1, kTriesSpent, 0, {}, 23},
    {"leadership above the limit", [](Arrangement& s) { s.leaderUsed = 101; }, "您当前领导力已超上限,请调整队伍再来战斗",
     {}, 0, nullptr, 0, {}, 23},
    {"leadership equal to the limit", [](Arrangement& s) { s.leaderUsed = 100; }, nullptr, {}, 0, nullptr, 0, {}, 24},
    {"tries spent, on sale for this scene",
     [](Arrangement& s) { s.tries = 0, s.buyScene = S, s.buyLeft = 2, s.buyPrice = 20; },
     "\n您今日的挑战次数已经用尽,是否要花费20元宝进入副本?\n今日剩余购买次数：2",
     {"buyBtnStr.png", "cancelBtnStr.png"}, 1, nullptr, 0, {buy(8, 0)}, 23},
    {"tries spent, on sale with the recharge hint",
     [](Arrangement& s) { s.tries = 0, s.buyScene = S, s.buyLeft = 1, s.buyPrice = 20, s.hint = true; },
     "\n您今日的挑战次数已经用尽,是否要花费20元宝进入副本?\n(更多充值可获更多每日购买次数)\n今日剩余购买次数：1",
     {"buyBtnStr.png", "cancelBtnStr.png"}, 0, nullptr, 0, {}, 23},
    {"tries spent, on sale for another scene", [](Arrangement& s) { s.tries = 0, s.buyScene = S + 1, s.buyLeft = 2; },
     kTriesSpent, {}, 0, nullptr, 0, {}, 23},
    {"tries spent, none left to buy", [](Arrangement& s) { s.tries = 0, s.buyScene = S, s.buyLeft = 0; }, kTriesSpent,
     {}, 0, nullptr, 0, {}, 23},
    {"tries before stamina", [](Arrangement& s) { s.tries = 0, s.stamina = 1; }, kTriesSpent, {}, 0, nullptr, 0, {}, 23},
    {"stamina short, gold below its price", [](Arrangement& s) { s.stamina = 4, s.gold = 29; },
     "你当前元宝不足,是否充值元宝?", {"ChargeStr.png", "cancelBtnStr.png"}, 1, nullptr, 0, {}, 35},
    {"stamina short, offered", [](Arrangement& s) { s.stamina = 4; }, kStaminaOffer, {"buyBtnStr.png", "cancelBtnStr.png"},
     1, nullptr, 0, {buy(4, 0)}, 23},
    {"stamina short, offered with the recharge hint", [](Arrangement& s) { s.stamina = 4, s.hint = true; },
     "你的体力不足,现在花费30元宝即可在现有体力基础上再获得100体力。\n(更多充值可获更多每日购买次数)\n今天剩余购买次数 5",
     {"buyBtnStr.png", "cancelBtnStr.png"}, 2, nullptr, 0, {}, 23},
    {"stamina short, no price record", [](Arrangement& s) { s.stamina = 4, s.prices = false; }, nullptr, {}, 0, nullptr, 0,
     {kAskPrices}, 23},
    {"stamina short, no purchases left", [](Arrangement& s) { s.stamina = 4, s.staminaBuys = 0; },
     "您今天的体力购买次数已用完!\n请明天再购买\n今天剩余购买次数为 0", {"确定"}, 0, nullptr, 0, {}, 23},
    {"stamina short, no purchases left, recharge hint", [](Arrangement& s) { s.stamina = 4, s.staminaBuys = 0, s.hint = true; },
     "您今天的体力购买次数已用完!\n请明天再购买\n(更多充值可获更多每日购买次数)\n今天剩余购买次数为 0",
     {"充值", "取消"}, 1, nullptr, 0, {}, 35},
    {"card bag full, to the card list", [](Arrangement& s) { s.cards = 100; },
     "卡牌背包已满(100/100),请整理背包后再来挑战!", {"upGradeBtnStr.png", "augmentBtnStr.png", "sellBtnStr.png"},
     1, nullptr, 0, {}, 13},
    {"card bag full, to card selling", [](Arrangement& s) { s.cards = 100; },
     "卡牌背包已满(100/100),请整理背包后再来挑战!", {"upGradeBtnStr.png", "augmentBtnStr.png", "sellBtnStr.png"},
     3, nullptr, 0, {}, 14},
    {"card bag full, expanded", [](Arrangement& s) { s.cards = 249, s.cardLimit = 249; },
     "卡牌背包已满(249/249),请整理背包后再来挑战!", {"upGradeBtnStr.png", "augmentBtnStr.png", "sellBtnStr.png"},
     2, "是否花费50元宝购买5格卡牌背包上限？", 1, {buy(1, 0)}, 23},
    {"card bag full, too little gold to expand", [](Arrangement& s) { s.cards = 100, s.gold = 49; },
     "卡牌背包已满(100/100),请整理背包后再来挑战!", {"upGradeBtnStr.png", "augmentBtnStr.png", "sellBtnStr.png"},
     2, "你当前元宝不足,是否充值元宝扩充卡牌背包?", 1, {}, 35},
    {"card bag at 250", [](Arrangement& s) { s.cards = 250, s.cardLimit = 250; },
     "卡牌背包已满(250/250),请整理背包后再来挑战!", {"upGradeBtnStr.png", "", "sellBtnStr.png"}, 0, nullptr, 0,
     {}, 23},
    {"card bag full, no price record", [](Arrangement& s) { s.cards = 100, s.prices = false; }, nullptr, {}, 0, nullptr,
     0, {kAskPrices}, 23},
    {"weapon bag full, to the weapon list", [](Arrangement& s) { s.weapons = 100; },
     "法宝背包已满(100/100),请整理背包后再来挑战!", {"upGradeBtnStr.png", "augmentBtnStr.png", "sellBtnStr.png"},
     1, nullptr, 0, {}, 15},
    {"weapon bag full, to weapon selling", [](Arrangement& s) { s.weapons = 100; },
     "法宝背包已满(100/100),请整理背包后再来挑战!", {"upGradeBtnStr.png", "augmentBtnStr.png", "sellBtnStr.png"},
     3, nullptr, 0, {}, 16},
    {"weapon bag full, expanded", [](Arrangement& s) { s.weapons = 100; },
     "法宝背包已满(100/100),请整理背包后再来挑战!", {"upGradeBtnStr.png", "augmentBtnStr.png", "sellBtnStr.png"},
     2, "是否花费60元宝购买5格法宝背包上限？", 1, {buy(2, 0)}, 23},
    {"weapon bag at 250", [](Arrangement& s) { s.weapons = 260, s.weaponLimit = 250; },
     "法宝背包已满(260/250),请整理背包后再来挑战!", {"upGradeBtnStr.png", "", "sellBtnStr.png"}, 0, nullptr, 0,
     {}, 23},
    {"activity: passes", [](Arrangement& s) { s.activity = true; }, nullptr, {}, 0, nullptr, 0, {}, 24},
    {"activity: leadership", [](Arrangement& s) { s.activity = true, s.leaderUsed = 200; },
     "您当前领导力已超上限,请调整队伍再来战斗", {}, 0, nullptr, 0, {}, 23},
    {"activity: stamina before tries", [](Arrangement& s) { s.activity = true, s.tries = 0, s.buys = 1, s.stamina = 1; },
     kStaminaOffer, {"确定", "取消"}, 1, nullptr, 0, {buy(4, 0)}, 23},
    {"activity: bag before tries", [](Arrangement& s) { s.activity = true, s.tries = 0, s.cards = 100; },
     "卡牌背包已满(100/100),请整理背包后再来挑战!", {"upGradeBtnStr.png", "augmentBtnStr.png", "sellBtnStr.png"},
     0, nullptr, 0, {}, 23},
    {"activity: tries on sale at their own price", [](Arrangement& s) { s.activity = true, s.tries = 0, s.buys = 2, s.price = 15; },
     "\n您今日的挑战次数已经用尽,是否要花费15元宝进入副本?\n今日剩余购买次数：2",
     {"buyBtnStr.png", "cancelBtnStr.png"}, 1, nullptr, 0, {buy(9, A)}, 23},
    {"activity: tries spent", [](Arrangement& s) { s.activity = true, s.tries = 0; }, kTriesSpent, {}, 0, nullptr, 0, {},
     23},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ChainCase.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const ChainCase& c, std::ostream* os) {
  *os << c.what;
}

// Turns an Arrangement into player state. Kept apart from the parameterised class so that a plain
// test can use it too.
class ArrangedStageList : public GameLevelLayerTest {
 protected:
  // Runs before the stage list is opened. The tries, orange, buys and price values are not applied
  // here; the test passes them on as stage data.
  void arrange(const Arrangement& s) {
    tagUserInfo& u = userRecord();
    u.nTired = s.stamina;
    u.nGold = s.gold;
    u.nLeader = s.leaderLimit;
    u.nMaxCard = s.cardLimit;
    u.nMaxWeapon = s.weaponLimit;
    g->ownCardData = new OwnCardData(&g->wareHouse);
    for (int i = 1; i <= s.cards; ++i) {
      UserCard_V5 card;
      card.nItemID = i;
      // Card 1 is the one in a battle slot. The others get a leadership of 99, so if bag cards
      // were counted as well, the cases with 100 cards would fail on leadership instead of
      // reaching the bag check.
      card.cbLeader = static_cast<uint8_t>(i == 1 ? s.leaderUsed : 99);
      g->ownCardData->addUserCard(card);
    }
    g->ownWeaponData = new OwnWeaponData(&g->wareHouse);
    for (int i = 1; i <= s.weapons; ++i) {
      tagNetUserWeapon weapon;
      weapon.nWeaponItemID = i;
      g->ownWeaponData->addUserWeapon(weapon);
    }
    // Card 1 in the first slot, a card the player does not own in the
    // helper's; the rest empty.
    g->battleCardId = new BattleCardID;
    g->battleCardId->battleCard[0] = 1;
    // An id without an owned card must add nothing to the leadership sum and must not upset the
    // lookup.
    g->battleCardId->battleCard[5] = 9999;
    g->userExtraInfo = new tagUserExtraInfo;
    g->userExtraInfo->nBuyTiredLeft = s.staminaBuys;
    g->userExtraInfo->cbRechargeHint = s.hint ? 1 : 0;
    if (s.prices) {
      // The price index is the purchase kind less one: kinds 1, 2 and 4 read entries 0, 1 and 3.
      g->capacityInfo = new CapacityInfo;
      g->capacityInfo->nValue[0] = kCardBagPrice;
      g->capacityInfo->nValue[1] = kWeaponBagPrice;
      g->capacityInfo->nValue[3] = kStaminaPrice;
    }
    // Names the one scene whose tries are on sale. The offer needs this to equal the tapped scene
    // and the count left to be above 0.
    g->buySenceInfo.nSceneID = s.buyScene;
    g->buySenceInfo.cbLeftBuyTime = static_cast<uint8_t>(s.buyLeft);
    g->buySenceInfo.nPrice = s.buyPrice;
  }
};

// The base is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class EntryChain : public ArrangedStageList, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(EntryChain, ShowsTheFirstFailingChecksOfferOrGoesToTheHelperChoice) {
  const ChainCase& c = GetParam();
  Arrangement s;
  c.setup(s);
  arrange(s);
  if (s.activity)
    openActivity({{s.tries, s.buys, s.price}}, kSceneStamina);
  else
    openCampaign({{S, 0, s.tries, s.orange}});
  ASSERT_NE(list(), nullptr);
  // Drops the requests made by opening, so the final comparison covers what the tap and the
  // presses caused.
  sent();
  // Any value other than -1 will do: it makes the reset by the tap visible, even in cases that end
  // in a refusal.
  g->m_nFightID = 5;
  // This local hides the fixture member of the same name, which the dialogue test below uses as
  // the root of its node searches.
  const int scene = s.activity ? A : S;
  tapScene(scene);
  EXPECT_EQ(g->m_nFightID, -1);
  // Read before any press, because a press can replace or close the prompt; the second prompt is
  // fetched anew for the same reason.
  ToastLayer* shown = stageList()->toast();
  if (c.text) {
    EXPECT_TRUE(says(shown, c.text)) << testing::PrintToString(textsOf(shown));
    EXPECT_EQ(buttonsOf(shown), c.buttons);
  } else {
    EXPECT_EQ(shown, nullptr) << testing::PrintToString(textsOf(shown));
  }
  if (c.press) press(c.press);
  if (c.thenText) {
    ToastLayer* then = stageList()->toast();
    EXPECT_TRUE(says(then, c.thenText)) << testing::PrintToString(textsOf(then));
    ASSERT_NE(then, nullptr);
    if (c.thenPress) {
      EXPECT_FALSE(then->isClickRemove());  // the expansion offers stay until answered
      press(c.thenPress);
    }
  }
  EXPECT_EQ(sent(), c.requests);
  EXPECT_EQ(showing(), c.panel);
  // Going on to the helper choice hands over the scene id and the panel it came from. Other panels
  // must be opened without a record, and a case that stays on the list checks neither.
  if (c.panel == PanelId::AssistFriendListView) {
    ASSERT_TRUE(placeholder(c.panel)->hadRecord());
    EXPECT_EQ(placeholder(c.panel)->recordFrom(), PanelId::GameLevelLayer);
    EXPECT_EQ(placeholder(c.panel)->recordPayload(), scene);
  } else if (c.panel != PanelId::GameLevelLayer) {
    EXPECT_FALSE(placeholder(c.panel)->hadRecord());
  }
}

// gtest test names must be unique and free of spaces, so each case text goes through caseName and
// two rows must not share one.
INSTANTIATE_TEST_SUITE_P(Cases, EntryChain, ::testing::ValuesIn(kChain),
                         [](const auto& info) { return trestle::caseName(info.param.what); });

// The stage's dialogue closes itself on the tap that ends it; that tap goes
// no further, so the row beneath does not start the stage a second time and
// a full bag is offered once.
TEST_F(ArrangedStageList, TheTapThatEndsTheStagesDialogueDoesNotReachTheRowBeneath) {
  Arrangement s;
  s.cards = 100;
  arrange(s);
  // The dialogue is registered under the scene id before the tap, so the tap opens it first and
  // the checks wait until it ends.
  TalkInfo dialogue;
  dialogue.id = dialogue.doorKey = S;
  dialogue.lines.resize(1);
  TalkingLayer::veInfo.push_back(dialogue);
  openCampaign({{S, 0, 3}});
  tapScene(S);
  ASSERT_NE(trestle::NodeQuery::find<TalkingLayer>(scene), nullptr);
  EXPECT_EQ(stageList()->toast(), nullptr);

  // The cell is still the node aimed at, but the dialogue lies above it and receives the touch.
  tapScene(S);  // on the dialogue, over the row
  EXPECT_EQ(trestle::NodeQuery::find<TalkingLayer>(scene), nullptr);
  EXPECT_TRUE(says(stageList()->toast(), "卡牌背包已满(100/100),请整理背包后再来挑战!")) << testing::PrintToString(textsOf(stageList()->toast()));
  // A second run of the checks would leave a second prompt behind, so the count matters as well as
  // the text.
  EXPECT_EQ(trestle::NodeQuery::findAll<ToastLayer>(scene).size(), 1u);
}

// --- purchase results -----------------------------------------------------------

TEST_F(GameLevelLayerTest, APurchaseResultIsToldOrBoughtTriesGoToTheHelperChoice) {
  const struct {
    int code;
    const char* text;
  } told[] = {{1, "购买成功"}, {11, "你当前元宝不足,是否充值元宝?"}, {15, "今日购买次数已用完"}, {7, "服务器运行出错"}};
  // The stage has no tries left, which the second half of the test needs to get the purchase
  // offer.
  openCampaign({{S, 0, 0}});
  for (const auto& c : told) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(deliver(PayloadWriter(11005).u8(c.code)));
    EXPECT_TRUE(says(stageList()->toast(), c.text)) << testing::PrintToString(textsOf(stageList()->toast()));
    // Code 11 asks a question and has to be answered with a button; the other three are notices
    // that a tap anywhere closes.
    EXPECT_EQ(stageList()->toast()->isClickRemove(), c.code != 11);
    EXPECT_EQ(showing(), PanelId::GameLevelLayer);
    // Closed by a tap, or by its cancel button when a tap does not close it.
    if (c.code == 11)
      press(2);
    else
      touch.tap(trestle::Point(10, 10));
    frames.step();
    ASSERT_EQ(stageList()->toast(), nullptr);
  }

  // Tries bought for the scene of the last offer.
  sent();
  // Puts tries on sale by hand, so the tap ends in the offer and button 1 buys.
  g->buySenceInfo.nSceneID = S;
  g->buySenceInfo.cbLeftBuyTime = 1;
  tapScene(S);
  press(1);
  EXPECT_EQ(g->bBuyTries, 1);
  EXPECT_EQ(sent(), std::vector<Bytes>{buy(8, 0)});
  // Code 14 moves on without a prompt. The request carried scene 0, so the scene of the record
  // below must have been remembered from the offer.
  ASSERT_TRUE(deliver(PayloadWriter(11005).u8(14)));
  frames.step();
  EXPECT_EQ(showing(), PanelId::AssistFriendListView);
  EXPECT_EQ(placeholder(PanelId::AssistFriendListView)->recordPayload(), S);
  // Entering the stage list again clears the flag.
  open(PanelId::GameLevelLayer);
  EXPECT_EQ(g->bBuyTries, 0);
}

// --- stages replaced while the list shows ----------------------------------------

TEST_F(GameLevelLayerTest, AStagesReplyWhileTheListShowsLeavesNoTapOnAFreedStage) {
  // S is an orange stage with 3 tries and S + 1 an ordinary one with 3 tries; the later reply
  // drops the first and sets the second to 0 tries.
  openCampaign({{S, 0, 3, 1}, {S + 1, 0, 3}});
  // The orange question is open when the stages are replaced without it.
  tapScene(S);
  ASSERT_EQ(stageList()->pendingScene(), S);
  ASSERT_TRUE(deliver(stagesReply(kChapter, {{S + 1, 0, 0}})));
  // Affirms a question about a scene that is no longer among the stages: nothing starts and no new
  // prompt appears.
  press(1);
  EXPECT_EQ(showing(), PanelId::GameLevelLayer);
  EXPECT_EQ(stageList()->toast(), nullptr);
  // The old row of the stage that went ends quietly, as does the end of
  // its dialogue; the row of the stage that stayed reads its new record.
  tapScene(S);
  stageList()->callBackData(S);
  EXPECT_EQ(stageList()->toast(), nullptr);
  EXPECT_EQ(showing(), PanelId::GameLevelLayer);
  // The row was built from a record with 3 tries. The prompt for spent tries shows that the tap
  // read the new record with 0.
  tapScene(S + 1);
  EXPECT_TRUE(says(stageList()->toast(), "今日当前关卡次数已用完"));
  EXPECT_TRUE(sent().size() == 1);  // only the 40002 of the entry
}

}  // namespace
}  // namespace campaigntest
