// The card detail popup by card item id and by base card: which source a
// card comes from and what that allows, one popup at a time, the records
// its buttons hand to the growth panels, the refusals, the weapon and
// refine links, the introduction toggle and the cards that open nothing.
#include <gtest/gtest.h>

#include "CardsWorld.h"
#include "cards/CardDetailLayer.h"
#include "cards/EvolveLayer.h"
#include "cards/SuccinctLayer.h"
#include "cards/UpLVLayer.h"
#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "control/WeaponPopupSeams.h"
#include "core/LMMemData.h"
#include "items/WeaponDetailLayer.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/nodes/ImageItem.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/ScrollPane.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/testing/NodeQuery.h"

namespace cardstest {
namespace {

using trestle::NodeQuery;

class CardDetailLayerTest : public CardsWorld {
 protected:
  CardDetailLayer* showId(int itemId) {
    CardDetailScreens::current().getShowID(itemId);
    frames.step();
    return tagged();
  }
  bool visible(CardDetailLayer* popup, int tag) const {
    trestle::MenuItem* item = popup->menu()->getItemByTag(tag);
    return item && item->isVisible();
  }
  // The toast laid on the running scene, if any.
  ToastLayer* sceneToast() const { return NodeQuery::find<ToastLayer>(scene); }
  int popups() const { return static_cast<int>(NodeQuery::findAll<CardDetailPage>(scene).size()); }
};

TEST_F(CardDetailLayerTest, TheSourceOfAnItemIdDecidesTheControls) {
  struct Case {
    const char* name;
    int itemId;
    bool own;
    int baseCardId;
    const char* level;
  };
  addOwn(card(1));
  addWarehouse(card(2));
  UserCard_V5 stranger = card(3, 1002);
  stranger.cbLevel = 10;
  stranger.cbExtraUpgrade = 2;
  addStranger(stranger);
  // The same item id offered by a stranger and lent by a friend: the friend's wins.
  addStranger(card(4, 1001));
  addFriend(4, 1002);
  const Case cases[] = {
      {"own card", 1, true, 1001, "5/30"},
      {"warehouse card", 2, true, 1001, "5/30"},
      {"stranger's card", 3, false, 1002, "10"},
      {"friend over stranger", 4, false, 1002, "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardDetailLayer* popup = showId(c.itemId);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->own(), c.own);
    EXPECT_EQ(popup->face().baseCardId, c.baseCardId);
    EXPECT_EQ(popup->face().levelText, c.level);
    EXPECT_EQ(visible(popup, CardDetailPage::kUpgradeTag), c.own);
    EXPECT_EQ(visible(popup, CardDetailPage::kEvolveTag), c.own);
    EXPECT_EQ(popup->refineButton() != nullptr, c.own);
    if (!c.own) {
      EXPECT_FLOAT_EQ(popup->menu()->getItemByTag(CardDetailPage::kReturnTag)->position().x, 360);
    }
    press(popup->menu(), CardDetailPage::kReturnTag);
    EXPECT_EQ(tagged(), nullptr);
  }
}

TEST_F(CardDetailLayerTest, OnlyOnePopupByItemIdAtATime) {
  addOwn(card(1));
  addOwn(card(2));
  CardDetailLayer* first = showId(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(showId(2), first);
  EXPECT_EQ(popups(), 1);
  // The table form has no tag and lies over it.
  CardDetailScreens::current().showBaseCard(1002, 2, 10, -1, -1);
  frames.step();
  EXPECT_EQ(popups(), 2);
}

TEST_F(CardDetailLayerTest, ACardNoSourceOrTableKnowsOpensNothing) {
  addOwn(card(1, 4242));  // a base card the tables lack
  showId(77);
  showId(1);
  CardDetailScreens::current().showBaseCard(4242, 0, 1, -1, -1);
  frames.step();
  EXPECT_EQ(popups(), 0);
  // The panel beneath still takes touches: nothing black swallows them.
  addOwn(card(2));
  EXPECT_NE(showId(2), nullptr);
}

TEST_F(CardDetailLayerTest, GrowthButtonsHandTheCardToTheGrowthPanels) {
  struct Case {
    const char* name;
    int beneath;
    int tag;
    int level, upgrade, star, evolveTarget;
    int opened;  // -1: a refusal
    int from;
    const char* refusal;
  };
  const Case cases[] = {
      {"upgrade over the team", PanelId::TeamLayer, 0, 5, 0, 30, 1002, PanelId::UpLVLayer, 12, nullptr},
      {"upgrade over the picker", PanelId::SelUpCardLayer, 0, 5, 0, 30, 1002, PanelId::UpLVLayer, 0xFFFFFF,
       nullptr},
      {"evolve over the picker", PanelId::SelUpCardLayer, 1, 5, 0, 30, 1002, PanelId::EvolveLayer, 0xFFFFFF,
       nullptr},
      {"upgrade at the top level", PanelId::TeamLayer, 0, 30, 0, 30, 1002, -1, 0,
       "卡牌已经是最大等级，无法升级"},
      {"evolve without a target", PanelId::TeamLayer, 1, 5, 0, 30, -1, -1, 0, "卡牌无法进化"},
      {"evolve a five-star card at grade 5", PanelId::TeamLayer, 1, 5, 5, 55, 1002, -1, 0,
       "该卡牌进化等级达到最大等级，无法进化"},
      {"evolve at grade 6", PanelId::TeamLayer, 1, 5, 6, 40, 1002, -1, 0,
       "该卡牌进化等级达到最大等级，无法进化"},
      {"evolve another card at grade 5", PanelId::GodsLayer, 1, 5, 5, 50, 1002, PanelId::EvolveLayer, 13,
       nullptr},
  };
  int itemId = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserCard_V5 own = card(++itemId);
    own.cbLevel = static_cast<uint8_t>(c.level);
    own.cbExtraUpgrade = static_cast<uint8_t>(c.upgrade);
    own.cbStarLevel = static_cast<uint8_t>(c.star);
    own.nEvoluteTarget = c.evolveTarget;
    addOwn(own);
    open(c.beneath);
    CardDetailLayer* popup = showId(itemId);
    ASSERT_NE(popup, nullptr);
    press(popup->menu(), c.tag);
    EXPECT_EQ(tagged(), nullptr);  // every button closes the popup first
    if (c.opened < 0) {
      EXPECT_EQ(showing(), c.beneath);
      ToastLayer* toast = sceneToast();
      ASSERT_NE(toast, nullptr);
      EXPECT_NE(NodeQuery::findText(toast, c.refusal), nullptr);
      toast->removeFromParent(true);
      continue;
    }
    ASSERT_EQ(showing(), c.opened);
    if (auto* levelUp = dynamic_cast<UpLVLayer*>(panels->getNodeById(PanelId::UpLVLayer));
        levelUp && c.opened == PanelId::UpLVLayer) {
      // The built level-up panel took the record: its return panel and target.
      EXPECT_EQ(levelUp->returnPanel(), c.from);
      EXPECT_EQ(levelUp->target(), itemId);
      continue;
    }
    if (auto* evolve = dynamic_cast<EvolveLayer*>(panels->getNodeById(PanelId::EvolveLayer));
        evolve && c.opened == PanelId::EvolveLayer) {
      EXPECT_EQ(evolve->returnPanel(), c.from);
      EXPECT_EQ(evolve->target(), itemId);
      continue;
    }
    EXPECT_TRUE(placeholder(c.opened)->hadRecord());
    EXPECT_EQ(placeholder(c.opened)->recordFrom(), c.from);
    EXPECT_EQ(placeholder(c.opened)->recordPayload(), itemId);
  }
}

TEST_F(CardDetailLayerTest, TheWeaponIconOpensTheWeaponOrTheWeaponPicker) {
  addWeapon(70, 201);
  UserCard_V5 armed = card(1);
  armed.nEquipWeaponID = 70;
  addOwn(armed);
  addOwn(card(2));
  addFriend(3, 1002, 101);
  addFriend(4, 1002, -1);
  open(PanelId::TeamLayer);

  // Own card with a weapon: the owned weapon's popup.
  tap(showId(1)->weaponIcon());
  EXPECT_EQ(tagged(), nullptr);
  auto* weapon = dynamic_cast<WeaponDetailLayer*>(scene->getChildByTag(kWeaponPopupTag));
  ASSERT_NE(weapon, nullptr);
  EXPECT_TRUE(weapon->owned());
  EXPECT_EQ(weapon->weaponItemId(), 70);
  weapon->removeFromParent(true);

  // Scrolled out of the view, the icon is clipped away and does nothing.
  CardDetailLayer* scrolled = showId(2);
  scrolled->scrollPane()->setContentOffset(trestle::Point(0, 0));
  tap(scrolled->weaponIcon());
  EXPECT_EQ(tagged(), scrolled);
  EXPECT_EQ(showing(), PanelId::TeamLayer);
  scrolled->scrollPane()->setContentOffset(scrolled->scrollPane()->minContainerOffset());

  // Own card without one: the weapon picker with {panel beneath, card}.
  tap(scrolled->weaponIcon());
  EXPECT_EQ(tagged(), nullptr);
  ASSERT_EQ(showing(), PanelId::SelWeaponLayer);
  open(PanelId::TeamLayer);

  // A friend's captain with a weapon: the table weapon's popup.
  CardDetailLayer* friendCard = showId(3);
  EXPECT_NE(NodeQuery::findText(friendCard, "法宝101"), nullptr);
  tap(friendCard->weaponIcon());
  weapon = dynamic_cast<WeaponDetailLayer*>(scene->getChildByTag(kWeaponPopupTag));
  ASSERT_NE(weapon, nullptr);
  EXPECT_FALSE(weapon->owned());
  EXPECT_EQ(weapon->weaponId(), 101);
  weapon->removeFromParent(true);

  // Without one the empty slot does nothing and the popup stays.
  CardDetailLayer* bare = showId(4);
  tap(bare->weaponIcon());
  EXPECT_EQ(tagged(), bare);
  EXPECT_EQ(scene->getChildByTag(kWeaponPopupTag), nullptr);
}

TEST_F(CardDetailLayerTest, RefiningOpensFromLevelFifty) {
  addOwn(card(1));
  open(PanelId::TeamLayer);
  setPlayerLevel(49);
  CardDetailLayer* popup = showId(1);
  EXPECT_EQ(popup->refineButton()->color().g, 166);  // greyed
  tap(popup->refineButton());
  EXPECT_EQ(tagged(), popup);  // the refusal lies on the popup, which stays
  ASSERT_NE(popup->toast(), nullptr);
  EXPECT_NE(NodeQuery::findText(popup->toast(), "50级开启洗练，加油升级吧!"), nullptr);
  press(popup->menu(), CardDetailPage::kReturnTag);

  setPlayerLevel(50);
  tap(showId(1)->refineButton());
  EXPECT_EQ(tagged(), nullptr);
  ASSERT_EQ(showing(), PanelId::SuccinctLayer);
  // The refining panel took the record {12, 1}: the card, and the team to return to.
  auto* refining = dynamic_cast<SuccinctLayer*>(panels->getNodeById(PanelId::SuccinctLayer));
  ASSERT_NE(refining, nullptr);
  EXPECT_EQ(refining->returnPanel(), PanelId::TeamLayer);
  EXPECT_EQ(refining->cardItemId(), 1);
}

TEST_F(CardDetailLayerTest, TheToggleSwapsTheIntroductionAndThePropertiesAndKeepsThePopup) {
  addOwn(card(1));
  CardDetailLayer* popup = showId(1);
  auto icon = [&] {
    auto* item = dynamic_cast<trestle::ImageItem*>(popup->menu()->getItemByTag(CardDetailPage::kToggleTag));
    auto* image = item ? dynamic_cast<trestle::Sprite*>(item->normalImage()) : nullptr;
    return image && image->texture() ? image->texture()->name() : std::string();
  };
  EXPECT_EQ(icon(), CardDetailPage::kShowIntroIcon);
  EXPECT_FALSE(popup->introPage()->isVisible());
  press(popup->menu(), CardDetailPage::kToggleTag);
  EXPECT_EQ(tagged(), popup);
  EXPECT_TRUE(popup->introPage()->isVisible());
  EXPECT_FALSE(popup->scrollPane()->isVisible());
  for (int tag : {0, 1, 2}) EXPECT_FALSE(visible(popup, tag)) << tag;
  EXPECT_EQ(icon(), CardDetailPage::kShowPropertyIcon);
  EXPECT_NE(NodeQuery::findText(popup->introPage(), "乙"), nullptr);
  // The weapon icon under the page does not react.
  tap(popup->weaponIcon());
  EXPECT_EQ(tagged(), popup);
  press(popup->menu(), CardDetailPage::kToggleTag);
  EXPECT_FALSE(popup->introPage()->isVisible());
  EXPECT_TRUE(visible(popup, CardDetailPage::kReturnTag));
  press(popup->menu(), CardDetailPage::kReturnTag);

  // A card without an introduction has no toggle.
  addOwn(card(2, 1002));
  EXPECT_FALSE(visible(showId(2), CardDetailPage::kToggleTag));
}

TEST_F(CardDetailLayerTest, OwnValuesComeFromTheCardAndOthersFromTheTables) {
  UserCard_V5 own = card(1);
  own.nExtAttrID[1] = 41;  // attack, coloured red
  own.nOrderSkillID = 9;
  addOwn(own);
  CardDetailLayer* popup = showId(1);
  const std::vector<std::string> texts = NodeQuery::texts(popup);
  auto shows = [&](const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  for (const char* text : {"5/30", "3", "950", "310", "220", "85", "前排", "天火", "一,二", "三", "副本掉落",
                           "疾风:速度+15%", "三才:全体攻击+10%", "神兵:攻击+5%", "青云"})
    EXPECT_TRUE(shows(text)) << text;
  trestle::Node* attack = NodeQuery::findText(popup, "310");
  EXPECT_EQ(attack->color().r, 255);
  EXPECT_EQ(attack->color().g, 0);
  EXPECT_EQ(NodeQuery::findText(popup, "950")->color().g, 255);
  EXPECT_EQ(NodeQuery::findText(popup, "疾风:速度+15%")->color().b, 227);  // type 2
  press(popup->menu(), CardDetailPage::kReturnTag);

  // The table form: the property row's values, order skill 0 shows "无".
  CardDetailScreens::current().showBaseCard(1002, 2, 10, -1, 0);
  frames.step();
  auto* table = NodeQuery::find<CardDetailLayer>(scene);
  ASSERT_NE(table, nullptr);
  for (const char* text : {"10", "4", "1500", "500", "400", "120", "无", "紫电"})
    EXPECT_NE(NodeQuery::findText(table, text), nullptr) << text;
  EXPECT_EQ(NodeQuery::findText(table, "前排"), nullptr);  // range 0 has no name
  EXPECT_FALSE(visible(table, CardDetailPage::kUpgradeTag));
}

}  // namespace
}  // namespace cardstest
