// Handbook rules: the list in handbook order with gaps and repeats, the
// bounds that leave a base card out, pages, forms, popup levels and texts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "cards/HandbookRules.h"
#include "core/LMCard.h"
#include "core/UserCardStatus.h"

namespace {

using namespace handbook;

// Builds the id-to-card map that the handbook functions take. The map holds raw pointers and the
// owned vector keeps the cards alive, so a Cards object must outlive each list taken from its map.
// Since add returns the object itself, calls can be chained.
class Cards {
 public:
  Cards& add(int id, int number) {
    auto card = std::make_unique<LMCard>();
    card->id = id;
    card->cardIndex = number;
    map[id] = card.get();
    owned.push_back(std::move(card));
    return *this;
  }
  std::map<int, LMCard*> map;
  std::vector<std::unique_ptr<LMCard>> owned;
};

std::vector<int> ids(const std::vector<const LMCard*>& list) {
  std::vector<int> out;
  for (const LMCard* c : list) out.push_back(c->id);
  return out;
}

TEST(HandbookRulesTest, TheListTakesTheFirstCardOfEachNumberSkipsGapsAndLeavesOutCardsOutOfBounds) {
  Cards cards;
  // The map walks ids upwards, so 10002 claims number 3 before 20001 does. Numbers 2 and 4 belong
  // only to the ids 100001 and -10001, which are out of bounds, and number 0 is not listed, which
  // leaves 10001, 10002 and 30001.
  cards.add(10002, 3).add(10001, 1).add(20001, 3).add(30001, 5).add(100001, 2).add(-10001, 4).add(40001, 0);
  EXPECT_EQ(ids(handbookList(cards.map)), (std::vector<int>{10001, 10002, 30001}));
  Cards big;
  big.add(10001, 1024).add(10002, 1025);
  EXPECT_TRUE(usable(*big.map[10001]));
  EXPECT_FALSE(usable(*big.map[10002]));
  EXPECT_TRUE(handbookList(big.map).empty()) << "numbers above the card count are not listed";
}

TEST(HandbookRulesTest, PagesOfSixteen) {
  EXPECT_EQ(pageCount(37), 3);
  EXPECT_EQ(pageCount(16), 1);
  EXPECT_EQ(pageCount(17), 2);
  EXPECT_EQ(pageCount(0), 0);
  EXPECT_EQ(pageBegin(2), 32);
  // The last page ends at the card count, not at a full sixteen: page 2 would run to 48 but stops
  // at 37.
  EXPECT_EQ(pageEnd(2, 37), 37);
  EXPECT_EQ(pageEnd(0, 37), 16);
  EXPECT_EQ(pageLabel(0, 3), "1/3");
}

TEST(HandbookRulesTest, FormsPopupLevelsAndTexts) {
  EXPECT_EQ(form(true, 1), Form::Colour);
  EXPECT_EQ(form(false, 1), Form::Empty);
  EXPECT_EQ(form(false, 2), Form::Grey);
  EXPECT_EQ(form(false, 0), Form::Grey) << "an unreadable flag counts as seen";
  // The thousands of the id choose the level: 35123 falls in group 35 and gives 40, while group 36
  // has no level of its own and gives 1.
  EXPECT_EQ(popupLevel(35123), 40);
  EXPECT_EQ(popupLevel(45001), 60);
  EXPECT_EQ(popupLevel(55999), 75);
  EXPECT_EQ(popupLevel(36001), 1);
  // The value counts hundredths of a percent, so 1250 reads 12.50% and 5 needs a padding zero to
  // read 0.05%.
  EXPECT_EQ(bonusText("攻击加成:", 1250), "攻击加成: 12.50%");
  EXPECT_EQ(bonusText("命中加成:", 5), "命中加成: 0.05%");
}

TEST(HandbookRulesTest, StarCountsFoldSevenToNineIntoFourToSix) {
  Cards cards;
  cards.add(40001, 1).add(70001, 2).add(80001, 3).add(90001, 4).add(90002, 5).add(100001, 6).add(10001, 1100);
  _UserCardStatus status;
  // Number n sits at bit n-1, so bits 1 and 3 mark 70001 and 90001, which are counted under four
  // and six stars.
  status.cbCollected[0] = 0b00001010;  // numbers 2 and 4
  const StarCounts c = countStars(cards.map, status);
  EXPECT_EQ(c.total[4], 2);
  EXPECT_EQ(c.collected[4], 1);
  EXPECT_EQ(c.total[5], 1);
  EXPECT_EQ(c.total[6], 2);
  EXPECT_EQ(c.collected[6], 1);
  EXPECT_EQ(c.total[1], 0) << "number 1100 lies beyond the bit set";
  EXPECT_EQ(starLine(4, c), "四星：1/2");
  EXPECT_EQ(starLine(7, c), "");
}

}  // namespace
