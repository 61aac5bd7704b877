// Another player's captain card: what the record shows, the weapon slot,
// the colours of the extra attributes, the read-only menu, a second popup
// over the first, and a base card the tables lack.
#include <gtest/gtest.h>

#include "CardsWorld.h"
#include "cards/DetailInfoLayer.h"
#include "control/CMenuUi.h"
#include "control/WeaponPopupSeams.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/testing/NodeQuery.h"

namespace cardstest {
namespace {

using trestle::NodeQuery;

class DetailInfoLayerTest : public CardsWorld {
 protected:
  DetailInfo captain() const {
    DetailInfo d;
    d.nCardID = 1001;
    d.nLevel = 42;
    d.nUpGrade = 3;
    d.nOrderSkillID = 9;
    d.nHP = 5000;
    d.nAttack = 700;
    d.nPower = 300;
    d.nSpeed = 90;
    d.nWeaponID = 201;
    d.nExtAttrID[0] = 41;
    return d;
  }
  std::vector<DetailInfoLayer*> shown() const { return NodeQuery::findAll<DetailInfoLayer>(scene); }
};

TEST_F(DetailInfoLayerTest, ShowsTheRecordsValuesReadOnly) {
  CardDetailScreens::current().openCardDetail(captain());
  frames.step();
  ASSERT_EQ(shown().size(), 1u);
  DetailInfoLayer* popup = shown()[0];
  for (const char* text : {"42", "3", "5000", "700", "300", "90", "法宝201", "3级", "疾风:速度+15%", "青云"})
    EXPECT_NE(NodeQuery::findText(popup, text), nullptr) << text;
  EXPECT_EQ(NodeQuery::findText(popup, "5000")->color().g, 0);   // extra attribute 41: red
  EXPECT_EQ(NodeQuery::findText(popup, "700")->color().g, 255);  // none: green
  for (int tag : {CardDetailPage::kUpgradeTag, CardDetailPage::kEvolveTag})
    EXPECT_FALSE(popup->menu()->getItemByTag(tag)->isVisible());
  EXPECT_FLOAT_EQ(popup->menu()->getItemByTag(CardDetailPage::kReturnTag)->position().x, 360);
  EXPECT_TRUE(popup->menu()->getItemByTag(CardDetailPage::kToggleTag)->isVisible());
  EXPECT_EQ(popup->refineButton(), nullptr);

  // The weapon does not react; the return closes the popup.
  tap(popup->weaponIcon());
  EXPECT_EQ(scene->getChildByTag(kWeaponPopupTag), nullptr);
  ASSERT_EQ(shown().size(), 1u);
  press(popup->menu(), CardDetailPage::kReturnTag);
  EXPECT_TRUE(shown().empty());
}

TEST_F(DetailInfoLayerTest, NoWeaponNoExtrasAndNoOrderSkill) {
  DetailInfo d = captain();
  d.nWeaponID = -1;
  d.nExtAttrID[0] = -1;
  d.nOrderSkillID = -1;
  CardDetailScreens::current().openCardDetail(d);
  frames.step();
  ASSERT_EQ(shown().size(), 1u);
  DetailInfoLayer* popup = shown()[0];
  EXPECT_NE(popup->weaponIcon(), nullptr);  // the empty slot
  EXPECT_EQ(NodeQuery::findText(popup, "法宝201"), nullptr);
  for (const char* value : {"5000", "700", "300", "90"})
    EXPECT_EQ(NodeQuery::findText(popup, value)->color().g, 255) << value;
  EXPECT_NE(NodeQuery::findText(popup, "无"), nullptr);

  // A weapon id the table lacks shows the empty slot too.
  d.nWeaponID = 999;
  CardDetailScreens::current().openCardDetail(d);
  frames.step();
  ASSERT_EQ(shown().size(), 2u);  // a second reply lays a second popup on top
  EXPECT_NE(shown()[1]->weaponIcon(), nullptr);
}

TEST_F(DetailInfoLayerTest, ABaseCardTheTablesLackOpensNothing) {
  DetailInfo d = captain();
  d.nCardID = 4242;
  CardDetailScreens::current().openCardDetail(d);
  CardDetailScreens::current().openCardDetail(DetailInfo());
  frames.step();
  EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace cardstest
