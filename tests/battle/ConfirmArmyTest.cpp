// The line-up confirmation: the six slots on the grid with the own and
// the helper's cards, a drag reordering the slots the start sends, start
// once per entry by where the panel was entered from, the sweep, both
// refusal tables with their offers, and the tutorial's step on exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineUpWorld.h"
#include "battle/ConfirmArmy.h"
#include "battle/ConfirmArmyRules.h"
#include "control/ArmyFormation.h"
#include "control/CMenuUi.h"
#include "control/CardUI.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "control/UpGradeLabel.h"
#include "core/BattleCardID.h"
#include "core/BattleEntryRecords.h"
#include "core/CapacityInfo.h"
#include "core/UserInfoRecords.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/testing/NodeQuery.h"

namespace campaigntest {
namespace {

// The helper's user id, the item id of the card he lends, and the rank that challenge requests
// carry. The card's id must also stand in a battle slot for the grid to show it.
constexpr int kHelper = 500;
constexpr int kHelperCard = 9100;
constexpr int kRivalRank = 42;

// Takes the writer by value, so a test can pass a freshly written request head and get it back
// with the slot ids appended.
Bytes withSlots(PayloadWriter w, const std::vector<int>& slots) {
  for (int id : slots) w.i32(id);
  return w;
}

class ConfirmArmyTest : public LineUpWorld {
 protected:
  void SetUp() override {
    LineUpWorld::SetUp();
    // The atlas behind the upgrade labels on the cards; the Strict asset policy needs it declared
    // before a card uses it.
    assets().image(kUpGradeAtlas, 473, 58);
    // The helper is a friend lending card 9100 (level 20, upgrade 2).
    ASSERT_TRUE(deliver(friendsReply({{kHelper, kHelperCard, 0, 1002, 20, 2}})));
    // Own cards fill slots 0 to 2, the helper's card slot 3, and -1 marks an empty slot.
    setSlots({1, 2, 3, kHelperCard, -1, -1});
    g->m_nFightID = kRivalRank;
  }
  // Enters from `from` with the start record {scene, helper}.
  void enter(int from, int sceneId = kScene, int helper = kHelper) {
    auto* record = new tagStartBattle;
    record->nSceneID = sceneId;
    record->nAssistUserID = helper;
    open(PanelId::ConfirmArmy, from, reinterpret_cast<intptr_t>(record));
    // Discards whatever entering the panel queued, so later comparisons see only what the test's
    // own actions send.
    sent();
  }
  void pressStart() {
    ASSERT_NE(lineUp()->startMenu(), nullptr);
    touch.tapNode(lineUp()->startMenu()->getItemByTag(ConfirmArmy::kStartTag));
    frames.step();
  }
  trestle::MenuItem* headerItem(int tag) const { return lineUp()->headMenu()->getItemByTag(tag); }
  void press(int tag) {
    ToastLayer* toast = lineUp()->toast();
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->button(tag), nullptr);
    touch.tapNode(toast->button(tag));
    frames.step();
  }
  // Drags the card of slot `from` onto the home of slot `to`.
  void drag(int from, int to) {
    ArmyFormation* grid = lineUp()->formation();
    ASSERT_NE(grid->place(from).card, nullptr);
    // Card positions and homes are in the grid's coordinates while touches are in world
    // coordinates, hence the conversion at both ends of the drag.
    auto finger = touch.press(grid->convertToWorldSpace(grid->place(from).card->position()));
    finger.moveTo(grid->convertToWorldSpace(grid->place(to).home));
    finger.release();
    frames.step();
  }
};

TEST_F(ConfirmArmyTest, TheSlotsRestOnTheGridWithTheOwnAndTheHelpersCards) {
  // A stranger's card too (level 30, upgrade 4): the lookups fall back to
  // the strangers' list for both values.
  ASSERT_TRUE(deliver(strangersReply({{600, 7000, 1003, 30, 4}})));
  setSlots({1, 2, 3, kHelperCard, 7000, -1});
  enter(PanelId::AssistFriendListView);
  ArmyFormation* grid = lineUp()->formation();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->idList().ids, g->battleCardId->battleCard) << "the grid reorders the battle slots themselves";
  const trestle::Size size = grid->contentSize();
  EXPECT_EQ(size, trestle::Size(600, 500));
  // The homes are checked against the rule for the grid's real size of 600 by 500, not against
  // fixed points.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(grid->place(i).home, confirmarmy::slotHome(i, size)) << i;
  EXPECT_EQ(grid->place(5).card, nullptr) << "the empty slot";

  // Slots 0 and 2 show own cards; slot 3 takes level 20 from the friends' reply and slot 4 level
  // 30 from the strangers' reply.
  struct Shown {
    int slot;
    const char* level;
    bool upgrade;
  } shown[] = {{0, "11", true}, {2, "13", true}, {3, "20", true}, {4, "30", true}};
  for (const Shown& s : shown) {
    CardUI* card = grid->place(s.slot).card;
    ASSERT_NE(card, nullptr) << s.slot;
    EXPECT_FLOAT_EQ(card->getContentScaleSize().width, 100 * ConfirmArmy::kCardScale);
    EXPECT_NE(trestle::NodeQuery::findText(card, s.level), nullptr) << s.slot;
    EXPECT_NE(trestle::NodeQuery::findText(card, "LV:"), nullptr);
    EXPECT_EQ(card->getChildByTag(kUpGradeTag) != nullptr, s.upgrade) << s.slot;
  }
  // The helpers' cards show their base cards and grades.
  EXPECT_EQ(imageOf(grid->place(3).card->portrait()), "card/ka_4_12.png");
  EXPECT_EQ(imageOf(grid->place(4).card->portrait()), "card/ka_4_13.png");
  // The label's string is a slash followed by the upgrade number: 2 for the friend's card, 4 for
  // the stranger's.
  for (auto slotGrade : {std::make_pair(3, "/2"), std::make_pair(4, "/4")}) {
    auto* grade =
        dynamic_cast<trestle::AtlasLabel*>(grid->place(slotGrade.first).card->getChildByTag(kUpGradeTag));
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->string(), slotGrade.second);
  }
}

TEST_F(ConfirmArmyTest, StartSendsOneStageEntryWithTheDraggedOrder) {
  enter(PanelId::AssistFriendListView);
  // Dropping a card on an occupied slot swaps the two, so {1, 2, 3, ...} becomes {2, 1, 3, ...} in
  // the battle slots themselves.
  drag(0, 1);
  EXPECT_EQ(slots(), (std::vector<int>{2, 1, 3, kHelperCard, -1, -1}));
  // Pressed twice on purpose: the first press closes start until a refusal or a new entry, so
  // exactly one request is expected.
  pressStart();
  pressStart();
  const std::vector<int> order{2, 1, 3, kHelperCard, -1, -1};
  EXPECT_EQ(sent(), std::vector<Bytes>{withSlots(PayloadWriter(40006).i32(kScene).i32(kHelper), order)});
  // Starting also stores the request in the player state, with the dragged order: card 2 is now
  // first.
  EXPECT_EQ(g->startBattle->nSceneID.get(), kScene);
  EXPECT_EQ(g->startBattle->nAssistUserID.get(), kHelper);
  EXPECT_EQ(g->startBattle->nCardItemID[0].get(), 2);

  // A stage refusal shows why and lets start work again.
  ASSERT_TRUE(deliver(PayloadWriter(40007).u8(11)));
  EXPECT_TRUE(says(lineUp()->toast(), "当前体力值不足"));
  touch.tap(trestle::Point(10, 10));  // closes the toast, and goes no further
  frames.step();
  EXPECT_EQ(sent(), std::vector<Bytes>{});
  // The dragged order outlives the refusal, so the second request equals the first.
  pressStart();
  EXPECT_EQ(sent(), std::vector<Bytes>{withSlots(PayloadWriter(40006).i32(kScene).i32(kHelper), order)});

  // A new entry allows one start again.
  switchPanel(PanelId::ChipResource);
  frames.step();
  enter(PanelId::AssistFriendListView);
  pressStart();
  EXPECT_EQ(sent().size(), 1u);
}

TEST_F(ConfirmArmyTest, ChallengesCarryTheRivalsRankAndARefusalStopsFurtherPresses) {
  const std::vector<int> line{1, 2, 3, kHelperCard, -1, -1};
  struct Case {
    int from;
    int command;
    // The origin picks the request and the refusal that answers it: 80006 with 80007 for the one
    // list, 160006 with 160007 for the other.
    int refusal;
  } cases[] = {{PanelId::AthleticsListView, 80006, 80007}, {PanelId::CrossRival, 160006, 160007}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // A challenge has neither scene nor helper, so both are -1. The request carries the rival's
    // rank and the six slots instead.
    enter(c.from, -1, -1);
    EXPECT_FALSE(headerItem(2)->isVisible()) << "no sweep for a rival";
    pressStart();
    EXPECT_EQ(sent(), std::vector<Bytes>{withSlots(PayloadWriter(c.command).i32(kRivalRank), line)});
    // The byte 9 in a challenge refusal is shown as code 11, whereas the byte 11 of a stage
    // refusal above is used as it stands.
    ASSERT_TRUE(deliver(PayloadWriter(c.refusal).u8(9)));  // code 11
    EXPECT_TRUE(says(lineUp()->toast(), "还有剩余攻打次数,不能付费增加"));
    // Unlike a stage refusal, this one keeps start closed. Leaving and entering again, as the loop
    // does, opens it for the next case.
    pressStart();
    EXPECT_TRUE(sent().empty());
    switchPanel(PanelId::ChipResource);
    frames.step();
  }
}

TEST_F(ConfirmArmyTest, TheSweepIsOfferedForACampaignStageAndSendsItsChapter) {
  // Kind 2 goes first, so that the panel is still open with kind 1 when the loop ends and the
  // sweep can be pressed. The kind is set before entering.
  for (int kind : {2, 1}) {
    g->copyType = kind;
    enter(PanelId::AssistFriendListView);
    if (kind == 2) {
      EXPECT_FALSE(headerItem(2)->isVisible());
      switchPanel(PanelId::ChipResource);
      frames.step();
    }
  }
  ASSERT_TRUE(headerItem(2)->isVisible());
  touch.tapNode(headerItem(2));
  frames.step();
  // The sweep sends chapter, scene and helper but no slots, since no line-up is fought with, and
  // it stores the scene in the player state as start does.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(40026).i32(102).i32(kScene).i32(kHelper)});
  EXPECT_EQ(g->startBattle->nSceneID.get(), kScene);

  // Back goes to the panel the record came from, with no record.
  touch.tapNode(headerItem(0));
  frames.step();
  EXPECT_EQ(showing(), PanelId::AssistFriendListView);
}

TEST_F(ConfirmArmyTest, StageRefusalsAndTheirOffers) {
  enter(PanelId::AssistFriendListView);
  // Small limits make the source of the number visible: with prices loaded the text shows the
  // player's own 5, without them 250.
  userRecord().nMaxCard = 5;
  userRecord().nMaxWeapon = 0;
  struct Case {
    int code;
    bool prices;
    std::string text;
    std::vector<std::string> buttons;
  } cases[] = {
      {12, false, "今日次数已用完", {}},
      {99, false, "服务器运行出错", {}},
      {15, true, "卡牌背包已满(5/5),请整理背包后再来挑战!",
       {"upGradeBtnStr.png", "augmentBtnStr.png", "sellBtnStr.png"}},
      {15, false, "卡牌背包已满(5/250),请整理背包后再来挑战!", {"upGradeBtnStr.png", "", "sellBtnStr.png"}},
      {16, false, "法宝背包已满(0/250),请整理背包后再来挑战!", {"upGradeBtnStr.png", "", "sellBtnStr.png"}},
      {20, false, "您的清场令不足,是否花费30元宝获得10清场令？", {"buyBtnStr.png", "cancelBtnStr.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The old record is freed before it is replaced, as the player state holds a plain pointer.
    // The last row leaves it null, so the allocation further down replaces nothing.
    delete g->capacityInfo;
    g->capacityInfo = c.prices ? new CapacityInfo : nullptr;
    lineUp()->showMessageBox(c.code);
    // Each of these stage codes leaves start usable again, an unknown one like 99 included.
    EXPECT_TRUE(lineUp()->startAllowed());
    EXPECT_TRUE(says(lineUp()->toast(), c.text));
    EXPECT_EQ(buttonsOf(lineUp()->toast()), c.buttons);
  }
  // The sweep tokens' offer buys them.
  press(1);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(11004).u8(14).i32(0)});
  EXPECT_EQ(lineUp()->toast(), nullptr);

  // A full card bag: the list, the selling panel, the expansion.
  lineUp()->showMessageBox(15);
  press(3);
  EXPECT_EQ(showing(), 14);
  // Selling has switched to panel 14, so the confirmation must be entered again before its next
  // message.
  enter(PanelId::AssistFriendListView);
  // The expansion button shows only with prices loaded. Pressing it replaces the message with a
  // second prompt, and that prompt's first button sends the purchase at price 0.
  g->capacityInfo = new CapacityInfo;  // the price of five places: 0
  lineUp()->showMessageBox(15);
  press(2);
  ASSERT_NE(lineUp()->toast(), nullptr) << "the expansion offer";
  press(1);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(11004).u8(1).i32(0)});
}

TEST_F(ConfirmArmyTest, AChallengeOutOfAttemptsOffersToPayForOne) {
  // The offer looks the same from both lists; the origin alone decides whether the payment goes
  // out as 80008 or 160008.
  struct Case {
    int from;
    Bytes pay;
  } cases[] = {{PanelId::AthleticsListView, PayloadWriter(80008).u8(1)},
               {PanelId::CrossRival, PayloadWriter(160008).u8(1)}};
  for (const Case& c : cases) {
    enter(c.from, -1, -1);
    lineUp()->showMessageBox1(confirmarmy::kAttemptsSpent);
    EXPECT_TRUE(says(lineUp()->toast(), "挑战次数已用完!是否花费20元宝挑战？"));
    // These buttons carry text labels instead of caption frames, so captionOf() returns the words
    // themselves.
    EXPECT_EQ(buttonsOf(lineUp()->toast()), (std::vector<std::string>{"确定", "取消"}));
    press(1);
    EXPECT_EQ(sent(), std::vector<Bytes>{c.pay});
    EXPECT_EQ(lineUp()->toast(), nullptr);
    switchPanel(PanelId::ChipResource);
    frames.step();
  }
}

TEST_F(ConfirmArmyTest, LeavingDuringTheTutorialCommitsItsSecondStep) {
  g->bGuideOver = false;
  // The step is set before entering, and enter() empties the queue, so the 10011 request below can
  // only come from leaving the panel.
  g->newStep = 2;
  enter(PanelId::AssistFriendListView);
  switchPanel(PanelId::ChipResource);
  frames.step();
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(10011).u8(2)});
  // Set back before TearDown, which switches panels once more and should find the tutorial
  // finished.
  g->bGuideOver = true;
}

TEST_F(ConfirmArmyTest, WithoutALineUpTheSlotsAreEmptyAndStartSendsThem) {
  delete g->battleCardId;
  // Cleared after the delete so that the panel sees no line-up at all, not a dangling pointer.
  g->battleCardId = nullptr;
  enter(PanelId::AssistFriendListView);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lineUp()->formation()->place(i).card, nullptr);
  pressStart();
  // With no line-up the request still has its full length: the six slots go out as -1 behind scene
  // and helper.
  EXPECT_EQ(sent(), std::vector<Bytes>{withSlots(PayloadWriter(40006).i32(kScene).i32(kHelper),
                                                 {-1, -1, -1, -1, -1, -1})});
}

}  // namespace
}  // namespace campaigntest
