/*
 * Builds the headless game in which the item panel tests run. SetUp registers images and small XML
 * tables, loads the tables, installs the dialog recorder, then enters the game and starts the
 * panels. After that the helpers fill the session behind g with weapons, cards, line-up slots and
 * limits, so a derived fixture must run this SetUp before it calls them. Cards and weapons refer
 * to the tables by id, and an id without a row is a case some tests use on purpose.
 */
#include "ItemsWorld.h"

#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/UserInfoRecords.h"
#include "support/PanelWorldParts.h"
#include "trestle/testing/AssetFixture.h"

namespace itemstest {

namespace {

constexpr auto& doc = testsupport::tableDoc;
constexpr auto& v = testsupport::tableValue;

// The values are read by position, so their order matters; the overload below names most of them.
// Weapon 101 gets 101 / 100 = 1 as its first value and a power of 10 * 101 = 1010, and weapon 510
// gets 5 and 5100.
std::string weaponRow(int id, int star, int lv, int sell) {
  return "<w id='" + std::to_string(id) + "'>" + v(id / 100) + "<n>法宝" + std::to_string(id) + "</n>" +
         v(star) + v(lv) + v(10 * id) + v(1) + v(10) + v(5) + v(50) + v(sell) + v(20) + v(3) + "</w>";
}

// The picture number matches the card images registered in SetUp: picture 11 goes with
// card/ka_4_11.png.
std::string cardRow(int id, int picture, int star) {
  return "<c id='" + std::to_string(id) + "'><n>卡" + std::to_string(id) + "</n><v>" +
         std::to_string(picture) + "</v><v>1</v><v>" + std::to_string(star) +
         "</v><v>0</v><v>0</v><v>0</v><v>0</v><v>1</v></c>";
}

// Same column order as above, with the first value fixed at 1 and the selling price at 10, so a
// test can vary the upgrade figures.
std::string weaponRow(const WeaponRow& r) {
  return "<w id='" + std::to_string(r.id) + "'>" + v(1) + "<n>法宝" + std::to_string(r.id) + "</n>" +
         v(r.star) + v(r.lv) + v(r.power) + v(r.effect) + v(r.gradeLimit) + v(r.addExp) + v(r.needExp) +
         v(10) + v(r.upFree) + v(3) + "</w>";
}

}  // namespace

void ItemsWorld::SetUp() {
  HeadlessTest::SetUp();
  assets()
      .image("ui/MainMid.png", 700, 1000)
      .image("ui/CommMenu.png", 150, 70)
      .image("ui/CommMenuMid.png", 300, 60)
      .frames({"returnBtnStr.png", "useMagicWeapon.png", "sellBtnStr.png", "WeaponDetailStr.png",
               "sellWeaponStr.png", "filtrateStr.png", "depleteStr.png", "equipWeaponStr.png",
               "SelEquCardStr.png", "upGradeBtnStr.png", "equipBtnStr.png", "unsnatchBtnStr.png",
               "resetBtnStr.png", "affirmBtnStr.png", "cancelBtnStr.png"},
              100, 40)
      .image("ui/PageBG.png", 80, 40)
      .image("ui/Message.png", 600, 400)
      .image("ui/listBG.png", 680, 120)
      .image("ui/SellNumBG.png", 200, 40)
      .images({"ui/EvolveStar.png", "ui/EvolveStarBG.png"}, 24, 24)
      .images({"weapon/weapon_1_0.png", "weapon/WQ1.png", "weapon/WQ2.png", "weapon/WQ3.png",
               "weapon/WQ4.png", "weapon/WQ5.png"},
              90, 90)
      .images({"weapon/weapon_1_1.png", "weapon/weapon_1_2.png", "weapon/weapon_1_3.png",
               "weapon/weapon_1_4.png", "weapon/weapon_1_5.png"},
              80, 80)
      .image("ui/addIcon.png", 40, 40)
      .image("ui/WeaponDis.png", 640, 240)
      .image("ui/button.png", 160, 60)
      .image("ui/nameBG.png", 160, 36)
      .image("ui/Comm/bgCheck.png", 40, 40)
      .image("ui/Comm/check.png", 30, 30)
      .image("ui/HadFight.png", 50, 30)
      .images({"card/Q1.png", "card/Q2.png"}, 100, 140)
      .images({"card/ka_4_11.png", "card/ka_4_12.png", "card/ka_4_13.png"}, 80, 120)
      .images({"card/jy.png", "card/li.png", "card/shu.png", "card/xiu.png"}, 20, 20)
      .images({"ui/ConnetIcon.png", "ui/BottomNetIcon.png"}, 60, 60);
  // The extra rows are collected here, before the tables load, so whatever moreWeapons() returns
  // must be ready when SetUp runs.
  std::string more;
  for (const WeaponRow& row : moreWeapons()) more += weaponRow(row);
  assets().file("data/Weapon.xml",
                doc(weaponRow(101, 1, 1, 100) + weaponRow(201, 2, 1, 200) + weaponRow(301, 3, 1, 300) +
                    weaponRow(401, 4, 1, 400) + weaponRow(510, 5, 10, 500) + more));
  assets().file("data/WeaponEffect.xml",
                doc("<e id='1'><n>烈焰</n><v>2</v><v>0</v><v>0</v><n>灼烧敌方一列</n></e>"
                    "<e id='2'><n>寒冰</n><v>3</v><v>0</v><v>0</v><n>冰冻敌方一列</n></e>"));
  assets().file("data/Card.xml", doc(cardRow(1001, 11, 20) + cardRow(1002, 12, 20) + cardRow(1003, 13, 30)));
  // The one row is for star 20 at level 5 with no extra upgrade. Cards 1001 and 1002 from addCard
  // match it; card 1003 has star 30 and does not.
  assets().file("data/CardProperty.xml",
                doc("<p s='20' l='5' u='0' k='0'><v>1</v><v>900</v><v>300</v><v>200</v><v>0</v><v>0</v>"
                    "<v>0</v><v>0</v><v>80</v><v>40</v></p>"));
  // These calls must follow the file registrations above, since they fill the tables from those
  // files.
  LMMemData* tables = LMMemData::GetInstance();
  tables->setLMWeaponMap();
  tables->setWeaponEffectMap();
  tables->setBaseCardMap();
  tables->setCardPropertymVtl();

  // Installed before the session and the panels start, so that dialogs they raise are recorded for
  // netToasts().
  NetDialogs::install(&dialogs);
  enterGame();
  runPanels();
}

void ItemsWorld::addWeapon(int itemId, int weaponId) {
  testsupport::addOwnWeapon(g, itemId, weaponId);
}

// Creates the card list on first use, tied to the session's warehouse, so a test can delete the
// list, null the pointer and start afresh. Level 5 without extra upgrade is fixed here to fit the
// property row; changing it would leave the cards without one.
void ItemsWorld::addCard(int itemId, int cardId, int weaponItemId) {
  if (!g->ownCardData) g->ownCardData = new OwnCardData(&g->wareHouse);
  UserCard_V5 c{};
  c.nItemID = itemId;
  c.nCardID = cardId;
  c.cbLevel = 5;
  c.cbExtraUpgrade = 0;
  c.nEquipWeaponID = weaponItemId;
  g->ownCardData->addUserCard(c);
}

void ItemsWorld::setSlots(std::vector<int> slots) {
  testsupport::setBattleSlots(g, slots);
}

void ItemsWorld::setWeaponLimit(int limit) {
  testsupport::userRecord(g).nMaxWeapon = limit;
}

// Returns toast texts in the order shown and leaves out other kinds of dialog; reading them does
// not clear the record.
std::vector<std::string> ItemsWorld::netToasts() const {
  std::vector<std::string> texts;
  for (const auto& shown : dialogs.shown())
    if (shown.kind == RecordingNetDialogs::Kind::Toast) texts.push_back(shown.text);
  return texts;
}

}  // namespace itemstest
