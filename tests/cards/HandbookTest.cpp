// The card handbook (44) and the collection rewards (45): the request on
// entry, the pages of sixteen and their label, the three forms of a card,
// the popup levels, the star counts with the elite levels folded in, the
// bonus texts, and the base cards both panels leave out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthWorld.h"
#include "cards/CardShowLayer.h"
#include "cards/cardRewardLayer.h"
#include "control/BtnSelf.h"
#include "control/PageView.h"
#include "control/PanelIds.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/LocalCard.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace growthtest {
namespace {

using trestle::NodeQuery;

// The handbook number goes into the last cell. The other cells are the same for all rows, so cards
// here differ only by id, name and number.
std::string row(int id, int number) {
  auto v = [](int n) { return "<v>" + std::to_string(n) + "</v>"; };
  return "<c id='" + std::to_string(id) + "'><n>卡" + std::to_string(id) + "</n>" + v(11) + v(1) + v(50) +
         v(1) + v(0) + v(0) + v(0) + v(number) + "</c>";
}

// Handbook numbers 1-37: 1-10 one star (10001-10010), 11-20 two stars,
// 21 35001, 22 45001, 23 55001, 24-30 four stars (40024-40030), 31-37 seven
// stars (70031-70037). Besides: 19999 repeats number 5 (a later id: not
// listed, but counted), 100001 has star level 10 and 15000 number 2000
// (both left out everywhere).
int idOf(int n) {
  // The star level is carried by the id's leading digits, so the ranges decide how many cards each
  // star count gets. Number 24 gives 40024 and number 31 gives 70031.
  if (n <= 10) return 10000 + n;
  if (n <= 20) return 20000 + n;
  if (n == 21) return 35001;
  if (n == 22) return 45001;
  if (n == 23) return 55001;
  if (n <= 30) return 40000 + n;
  return 70000 + n;
}

class HandbookTest : public GrowthWorld {
 protected:
  // The table file has to be written before the base card map is rebuilt from it, and the map is
  // cleared first so that cards loaded earlier do not mix with these rows. The seen flags are
  // reset last, so a test starts with no card seen and marks the ones it needs.
  void SetUp() override {
    GrowthWorld::SetUp();
    std::string rows;
    for (int n = 1; n <= 37; ++n) rows += row(idOf(n), n);
    rows += row(19999, 5) + row(100001, 38) + row(15000, 2000);
    assets().file("data/Card.xml", "<?xml version=\"1.0\"?>\n<t>" + rows + "</t>");
    assets()
        .image("ui/CardRewardBG.png", 640, 300)
        .frames({"cardHandbookStr.png", "collectedBtnStr.png"}, 100, 40);
    LMMemData::GetInstance()->clearBaseCardMap();
    LMMemData::GetInstance()->setBaseCardMap();
    g->localCard->initData();  // every card not seen yet
  }
  CardShowLayer* book() const { return panel<CardShowLayer>(PanelId::CardShowLayer); }
  // The collection reply with these handbook numbers collected and bonus
  // value `attack` (bytes 20-23).
  Bytes statusReply(std::vector<int> numbers, int attack) {
    PayloadWriter w(20047);
    // Eight four-byte values come first, so index 5 covers bytes 20-23. The others are 100, 200
    // and so on up to 800, different from each other so that a bonus read from the wrong place
    // shows up as a wrong percentage.
    for (int i = 0; i < 8; ++i) w.i32(i == 5 ? attack : 100 * (i + 1));
    // 128 bytes hold 1024 flags, one for each handbook number from 1. Number 21, for example,
    // becomes bit 4 of byte 2. A number of 0 or above 1024 would index outside the vector, so
    // callers must stay within that range.
    std::vector<unsigned> bits(128, 0);
    for (int n : numbers) bits[static_cast<size_t>((n - 1) / 8)] |= 1u << ((n - 1) % 8);
    for (unsigned b : bits) w.u8(b);
    return w;
  }
  // The index counts within the page showing, not within the whole handbook. The result is null
  // before the reply has built the page view and for an index past the page's last card.
  BtnSelf* button(unsigned i) const {
    trestle::RefArray* items = book()->pageView() ? book()->pageView()->items() : nullptr;
    return items && i < items->count() ? dynamic_cast<BtnSelf*>(items->at(i)) : nullptr;
  }
  // Looks at the first child, the portrait, because that is what gets tinted. A button without
  // children also yields false, so false alone does not tell a coloured card from an empty slot;
  // the empty slot is checked by its hit area instead.
  static bool grey(const BtnSelf* b) {
    const trestle::Node* portrait =
        b && b->childCount() ? static_cast<trestle::Node*>(b->children().at(0)) : nullptr;
    return portrait && portrait->color() == trestle::Color3(166, 166, 166);
  }
};

TEST_F(HandbookTest, EntryAsksForTheRecordAndTheReplyBuildsThreePagesOfTheThirtySevenCards) {
  open(PanelId::CardShowLayer);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(20046).bytes()});
  EXPECT_EQ(book()->pageView(), nullptr) << "only the header and the page plate until the reply";
  EXPECT_EQ(book()->pageLabel()->string(), "1/1");

  ASSERT_TRUE(deliver(statusReply({}, 0)));
  ASSERT_NE(book()->pageView(), nullptr);
  ASSERT_EQ(book()->cards().size(), 37u);
  // Both 10005 and 19999 carry number 5. The list is indexed from 0, so number 5 is at index 4.
  EXPECT_EQ(book()->cards()[4]->id, 10005) << "the first card in id order keeps number 5";
  EXPECT_EQ(book()->cards()[36]->id, 70037);
  EXPECT_EQ(book()->pageCount(), 3);
  EXPECT_EQ(book()->pageLabel()->string(), "1/3");
  EXPECT_EQ(book()->pageView()->items()->count(), 16u);
  book()->pageView()->scrollPage(true);
  book()->pageView()->scrollPage(true);
  frames.step();
  EXPECT_EQ(book()->pageLabel()->string(), "3/3");
  // 37 cards fill two pages of sixteen and leave five. With 100001 let in there would be six here.
  EXPECT_EQ(book()->pageView()->items()->count(), 5u) << "the card of star level 10 is left out";

  book()->menuCallBack(nullptr, menuTagArg(2));
  frames.step();
  EXPECT_EQ(showing(), PanelId::cardRewardLayer);
  panel<cardRewardLayer>(PanelId::cardRewardLayer)->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  EXPECT_EQ(showing(), PanelId::CardShowLayer);
  // The request from the first entry was already taken by the earlier sent() call, so the single
  // one found here comes from coming back to the panel.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(20046).bytes()}) << "asked again on each entry";
  book()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  EXPECT_EQ(showing(), PanelId::SteategyLayer);
}

TEST_F(HandbookTest, NeverSeenIsAnEmptySlotSeenIsGreyWithThePopupCollectedIsInColour) {
  // The flag is set before the panel opens, so that the page built from the reply finds 10002 seen
  // but not collected.
  g->localCard->setCardOK(10002);
  open(PanelId::CardShowLayer);
  // Number 1 is collected although its card was never marked as seen: the collected bit alone is
  // enough for colour.
  ASSERT_TRUE(deliver(statusReply({1}, 0)));
  BtnSelf* collected = button(0);
  BtnSelf* seen = button(1);
  BtnSelf* unseen = button(2);
  ASSERT_TRUE(collected && seen && unseen);
  EXPECT_FALSE(grey(collected));
  EXPECT_TRUE(grey(seen));
  EXPECT_EQ(unseen->hitRect().size.width, 0) << "an empty slot";

  // The empty slot is tapped first, while the popup count is still 0, so a popup opened by it
  // could not be mistaken for the one of the seen card.
  touch.tapNode(unseen);
  frames.step();
  EXPECT_EQ(details.baseCards, 0);
  touch.tapNode(seen);
  frames.step();
  EXPECT_EQ(details.baseCards, 1);
  EXPECT_EQ(details.lastBaseCard.cardId, 10002);

  g->localCard->setCardOK(10003);  // its portrait was shown somewhere
  open(PanelId::CardShowLayer);
  // The forms are decided when the reply builds the page, so after a flag changes the panel is
  // opened and answered again, and the button is fetched anew.
  ASSERT_TRUE(deliver(statusReply({1}, 0)));
  EXPECT_TRUE(grey(button(2)));
}

TEST_F(HandbookTest, ThePopupOpensAtTheLevelOfTheStarGradeWithoutWeaponOrOrderSkill) {
  open(PanelId::CardShowLayer);
  // The last two ids are in none of the three groups with a level of their own, so they open at
  // level 1, even the seven-star card.
  for (auto [id, level] :
       {std::pair<int, int>{35001, 40}, {45001, 60}, {55001, 75}, {10001, 1}, {70031, 1}}) {
    // The callback's argument is the card id itself stored in the pointer's bits, not an address,
    // so it must never be dereferenced.
    book()->callBack(reinterpret_cast<void*>(static_cast<intptr_t>(id)));
    EXPECT_EQ(details.lastBaseCard.cardId, id);
    EXPECT_EQ(details.lastBaseCard.level, level) << id;
    EXPECT_EQ(details.lastBaseCard.upgradeLevel, 0);
    EXPECT_EQ(details.lastBaseCard.weaponId, -1);
    EXPECT_EQ(details.lastBaseCard.orderSkillId, -1);
  }
}

TEST_F(HandbookTest, RewardsFoldTheEliteLevelsIntoFourToSixAndShowTheBonusesInPercent) {
  open(PanelId::cardRewardLayer);
  auto* rewards = panel<cardRewardLayer>(PanelId::cardRewardLayer);
  EXPECT_EQ(rewards->starBoard(), nullptr) << "before the record only the header";
  EXPECT_EQ(rewards->bonusBoard(), nullptr);

  // Number 21 is the three-star 35001, number 24 the four-star 40024, and 31 to 33 are seven-star
  // cards that count as four-star ones. That gives one collected card at three stars and 1 + 3 = 4
  // at four stars.
  ASSERT_TRUE(deliver(statusReply({1, 5, 21, 24, 31, 32, 33}, 1250)));
  open(PanelId::cardRewardLayer);
  ASSERT_NE(rewards->starBoard(), nullptr);
  const handbook::StarCounts& c = rewards->counts();
  // The counts go over the whole card map, not over the handbook list, so 19999 is counted here
  // although the handbook does not show it.
  EXPECT_EQ(c.total[1], 11) << "10 cards and the one repeating number 5; not number 2000";
  EXPECT_EQ(c.collected[1], 3) << "numbers 1 and 5, both cards of number 5";
  EXPECT_EQ(c.total[3], 1);
  EXPECT_EQ(c.collected[3], 1);
  EXPECT_EQ(c.total[4], 15) << "seven four-star cards, 45001 and seven seven-star cards";
  EXPECT_EQ(c.collected[4], 4);
  EXPECT_NE(NodeQuery::findText(rewards->starBoard(), "四星：4/15"), nullptr);
  EXPECT_NE(NodeQuery::findText(rewards->starBoard(), "一星：3/11"), nullptr);
  EXPECT_NE(NodeQuery::findText(rewards->starBoard(), "六星：0/0"), nullptr);
  EXPECT_NE(NodeQuery::findText(rewards->bonusBoard(), "攻击加成: 12.50%"), nullptr);
  // These two come from the first and the last of the eight values, 100 and 800, and so check both
  // ends of the block.
  EXPECT_NE(NodeQuery::findText(rewards->bonusBoard(), "生命加成: 1.00%"), nullptr);
  EXPECT_NE(NodeQuery::findText(rewards->bonusBoard(), "物抗加成: 8.00%"), nullptr);
}

}  // namespace
}  // namespace growthtest
