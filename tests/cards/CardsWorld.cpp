/*
 * Builds the in-game scene for tests of the card detail screen, with two base cards whose table
 * rows refer to each other. SetUp registers the pictures and table files, loads the tables, enters
 * the game and creates empty holders for cards, weapons, helpers and friends. The add methods then
 * place a card with one of these owners, so a test can show the same card as its own, as stored or
 * as somebody else's. Taps go through real touches on nodes, with frames run before and after.
 */
#include "CardsWorld.h"

#include "cards/CardDetailLayer.h"
#include "control/CMenuUi.h"
#include "core/AssistCardData.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserFriendData.h"
#include "core/UserInfoRecords.h"
#include "support/PanelWorldParts.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/testing/AssetFixture.h"

namespace cardstest {

namespace {

constexpr auto& doc = testsupport::tableDoc;
constexpr auto& v = testsupport::tableValue;

// The first value comes from the id, so weapon 101 gets 1 and 201 gets 2; the value 10 x id
// differs per weapon too, 1010 and 2010.
std::string weaponRow(int id, int lv) {
  return "<w id='" + std::to_string(id) + "'>" + v(id / 100) + "<n>法宝" + std::to_string(id) + "</n>" +
         v(1) + v(lv) + v(10 * id) + v(1) + v(10) + v(5) + v(50) + v(100) + v(20) + v(3) + "</w>";
}

// Star code, level, upgrade and type are the key of the row and the rest its values. A card finds
// its row only if all four agree with the attributes.
std::string propertyRow(int star, int level, int upgrade, int type, int evolve, int hp, int attack, int power,
                        int speed) {
  return "<p s='" + std::to_string(star) + "' l='" + std::to_string(level) + "' u='" +
         std::to_string(upgrade) + "' k='" + std::to_string(type) + "'>" + v(evolve) + v(hp) + v(attack) +
         v(power) + v(0) + v(0) + v(0) + v(0) + v(speed) + v(30) + "</p>";
}

}  // namespace

void CardsWorld::SetUp() {
  // Pictures and tables come first, because the loaders below read these files and the panels run
  // at the end of this method.
  HeadlessTest::SetUp();
  assets()
      .image("ui/CardDetailTop.png", 720, 100)
      .image("ui/CardDetailBG.png", 720, 700)
      .image("card/ka_3_11.png", 300, 420)
      .image("card/ka_3_12.png", 300, 420)
      .images({"ui/li.png", "ui/shu.png", "ui/xiu.png"}, 60, 300)
      .image("ui/DetailBanner.png", 720, 420)
      .image("ui/CardDetailDrop.png", 700, 110)
      .image("ui/CardDetailUnion.png", 700, 200)
      .image("ui/button.png", 160, 60)
      .image("ui/explain.png", 600, 800)
      .image("succinct/SuccinctBtn.png", 120, 50)
      .images({"menuIcon/MenuIntronduce.png", "menuIcon/MenuProperty.png"}, 80, 80)
      .images({"ui/EvolveStar.png", "ui/EvolveStarBG.png"}, 24, 24)
      .images({"weapon/weapon_1_0.png", "weapon/WQ1.png", "weapon/WQ2.png"}, 90, 90)
      .images({"weapon/weapon_1_1.png", "weapon/weapon_1_2.png"}, 80, 80)
      .image("ui/addIcon.png", 40, 40)
      .image("ui/Message.png", 600, 400)
      .image("ui/CommMenu.png", 150, 70)
      .image("ui/MainMid.png", 700, 1000)
      .image("ui/WeaponDis.png", 640, 240)
      .frames({"upGradeBtnStr.png", "evolveBtnStr.png", "returnBtnStr.png", "equipBtnStr.png",
               "unsnatchBtnStr.png", "WeaponDetailStr.png"},
              100, 40)
      .images({"ui/ConnetIcon.png", "ui/BottomNetIcon.png"}, 60, 60);
  // Card 1001 has star code 30 and 1002 has 55. The first values, 11 and 12, are also the endings
  // of the two large card pictures registered above.
  assets().file("data/Card.xml", doc("<c id='1001'><n>青云</n>" + v(11) + v(7) + v(30) + v(1) + v(2) + v(5) +
                                     v(0) + v(1) + "<m>副本掉落</m></c><c id='1002'><n>紫电</n>" + v(12) +
                                     v(8) + v(55) + v(2) + v(0) + v(-1) + v(0) + v(2) + "</c>"));
  // The first row fits what card() makes: star code 30, level 5, type 1. The second fits what
  // addFriend() makes of card 1002: star code 55, level 10, upgrade 2.
  assets().file("data/CardProperty.xml", doc(propertyRow(30, 5, 0, 1, 3, 900, 300, 200, 80) +
                                             propertyRow(55, 10, 2, 2, 4, 1500, 500, 400, 120)));
  assets().file("data/CardExt.xml", doc("<x id='41'>" + v(0x0000FF) + v(10) + "</x>"));
  assets().file("data/OrderSkill.xml", doc("<o id='9'><n>疾风</n>" + v(2) + v(15) + "<e>速度+</e></o>"));
  assets().file("data/CardIntroduce.xml", doc("<i id='1001'><t>甲@乙</t></i>"));
  // 7 and 8 are the second values of cards 1001 and 1002 in the card table, so this union is made
  // up of exactly these two.
  assets().file("data/CardContact.xml",
                doc("<u id='1'><n>三才</n>" + v(7) + v(8) + v(0) + v(0) + "<d>全体攻击+10%</d></u>"));
  assets().file("data/WeaponContact.xml", doc("<k id='7'>" + v(1) + "<n>神兵</n><e>攻击+5%</e></k>"));
  assets().file("data/CardSkill.xml", doc("<s id='5'><n>天火</n>" + v(0) + v(0) + v(0) + v(0) + v(0) + v(0) +
                                          v(0) + v(0) + v(0) + v(0) + "<d>一,二,三</d></s>"));
  assets().file("data/Weapon.xml", doc(weaponRow(101, 1) + weaponRow(201, 3)));
  assets().file("data/WeaponEffect.xml", doc("<e id='1'><n>烈焰</n><v>2</v><v>0</v><v>0</v><n>灼烧</n></e>"));
  // The tables are held by one shared instance, so they are loaded anew for each test; otherwise
  // rows from another fixture could still be there.
  LMMemData* tables = LMMemData::GetInstance();
  tables->setBaseCardMap();
  tables->setCardPropertymVtl();
  tables->setCardExtMap();
  tables->setOrderSkillMap();
  tables->setCardIntroduce();
  tables->setCardContactVtl();
  tables->setWeaponContact();
  tables->setLMWeaponMap();
  tables->setWeaponEffectMap();

  enterGame();
  // The holders hang on the game object, so they can only be made after enterGame(), and they must
  // exist before the add methods use them. Cards and weapons both get the same warehouse.
  g->ownCardData = new OwnCardData(&g->wareHouse);
  g->ownWeaponData = new OwnWeaponData(&g->wareHouse);
  g->assistCardData = new AssistCardData;
  g->userFriendData = new UserFriendData;
  setPlayerLevel(30);
  runPanels();
}

// Makes a loose record that belongs to no one until it is passed to one of the add methods, so a
// test can change fields first.
UserCard_V5 CardsWorld::card(int itemId, int cardId) const {
  UserCard_V5 c;
  c.nItemID = itemId;
  c.nCardID = cardId;
  c.cbStarLevel = 30;
  c.cbAttackType = 1;
  c.cbLevel = 5;
  c.cbMaxLevel = 30;
  // These differ on purpose of the table row for the same card, 950 against 900 health and 310
  // against 300 attack, so a test can tell whether a number came from the record or from the
  // table.
  c.nHP = 950;
  c.nAttack = 310;
  c.nPower = 220;
  c.nSpeed = 85;
  c.nEquipWeaponID = -1;
  c.nEvoluteTarget = 1002;
  c.nOrderSkillID = -1;
  for (auto& ext : c.nExtAttrID) ext = -1;
  return c;
}

void CardsWorld::addOwn(const UserCard_V5& c) {
  g->ownCardData->addUserCard(c);
}

// Goes straight to the warehouse, past the holder of the player's cards, so the card is stored but
// not added through that holder.
void CardsWorld::addWarehouse(const UserCard_V5& c) {
  g->wareHouse.addUserCard(c);
}

// The helper entry carries a complete card record, unlike a friend's, together with the id of its
// owner.
void CardsWorld::addStranger(const UserCard_V5& c) {
  AssistCardInfo entry;
  entry.card = c;
  entry.nUserID = 500;
  g->assistCardData->addAssistCard(entry);
}

// A friend's entry has only ids, level and upgrade and no health or attack, so such numbers have
// to come from the tables. With card 1002 the fixed level 10 and upgrade 2 meet the second
// property row.
void CardsWorld::addFriend(int itemId, int cardId, int weaponId, int orderSkillId) {
  UserFriendInfoEx f;
  f.nUserID = 600;
  f.nCardItemID = itemId;
  f.nCardID = cardId;
  f.cbCardLevel = 10;
  f.cbCardUpGrade = 2;
  f.nWeaponID = weaponId;
  f.nOrderSkillID = orderSkillId;
  g->userFriendData->addUserFriend(f);
}

void CardsWorld::addWeapon(int itemId, int weaponId) {
  testsupport::addOwnWeapon(g, itemId, weaponId);
}

// The level is kept in one byte, so values above 255 would wrap around.
void CardsWorld::setPlayerLevel(int level) {
  testsupport::userRecord(g).cbLevel = static_cast<uint8_t>(level);
}

// Gives null both when no child has the tag and when the child is of another type, so a test can
// use it to check that the screen has closed.
CardDetailLayer* CardsWorld::tagged() const {
  return dynamic_cast<CardDetailLayer*>(scene->getChildByTag(CardDetailLayer::kTag));
}

// The first step lets pending changes reach the scene before the node is touched, the second lets
// the tap take effect. A null node fails the test and ends only this method; the caller goes on.
void CardsWorld::tap(const trestle::Node* node) {
  frames.step();
  ASSERT_NE(node, nullptr);
  touch.tapNode(node);
  frames.step();
}

// An unknown tag is caught by the null check in tap(), so only the menu itself is checked here.
void CardsWorld::press(CMenuUi* menu, int tag) {
  ASSERT_NE(menu, nullptr);
  tap(menu->getItemByTag(tag));
}

}  // namespace cardstest
