/*
 * Sets up a headless game whose image sizes and data tables are declared in code, and lets tests
 * fill the player's records directly. SetUp declares the files first, then has the tables read
 * them, and only then enters the game and starts the panels. After that the helpers write cards,
 * slots, gold and limits into the live game records, creating a missing holder where needed.
 * Others act like the server or the player: one pushes the card list again, which replaces the
 * card records, and one taps a point within a node.
 */
#include "GrowthWorld.h"

#include "control/PanelIds.h"
#include "core/CapacityInfo.h"
#include "core/LMMemData.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"
#include "core/UserInfoRecords.h"
#include "support/EditionSizes.h"
#include "support/PanelWorldParts.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/testing/AssetFixture.h"
#include "trestle/testing/NodeQuery.h"

namespace growthtest {

namespace {

constexpr auto& doc = testsupport::tableDoc;
constexpr auto& v = testsupport::tableValue;

// The values are read by position, so their order must stay; the star is the third after the name.
std::string cardRow(int id, const std::string& name, int star) {
  return "<c id='" + std::to_string(id) + "'><n>" + name + "</n>" + v(11) + v(1) + v(star) + v(1) + v(0) +
         v(0) + v(0) + v(1) + "</c>";
}

// The attributes are the key of the row. Level 10 and kind 1 agree with the level and attack type
// that addCard gives its cards, so such a card finds its row if its star and upgrade are listed.
std::string propertyRow(int star, int upgrade) {
  return "<p s='" + std::to_string(star) + "' l='10' u='" + std::to_string(upgrade) + "' k='1'>" + v(1) +
         v(1000) + v(500) + v(300) + v(0) + v(0) + v(0) + v(0) + v(80) + v(60) + "</p>";
}

// The first value is the id without its last two digits, by integer division: 501 gives 5 and 401
// gives 4. The name follows it, unlike in a card row, where the name comes first.
std::string weaponRow(int id, int star) {
  return "<w id='" + std::to_string(id) + "'>" + v(id / 100) + "<n>法宝" + std::to_string(id) + "</n>" +
         v(star) + v(1) + v(10 * id) + v(1) + v(10) + v(5) + v(50) + v(100) + v(20) + v(3) + "</w>";
}

}  // namespace

void GrowthWorld::SetUp() {
  HeadlessTest::SetUp();
  assets()
      .image("ui/MainMid.png", 700, 1000)
      .image("ui/CommMenu.png", 150, 70)
      .image("ui/CommMenuMid.png", 300, 60)
      .frames({"returnBtnStr.png", "explainStrBtn.png", "SelectCardMenu.png", "selCardReplace.png",
               "selWeaponReplace.png", "CardSuccinct.png", "skillPublish.png", "cardFly.png",
               "SuccinctMenu.png", "affirmBtnStr.png", "chargeSkill.png", "FlyBtn.png"},
              100, 40)
      .image("ui/PageBG.png", 80, 40)
      .image("ui/Message.png", 600, 400)
      .image("ui/listBG.png", 680, 120)
      .image("ui/nameBG.png", 160, 36)
      .image("ui/SellNumBG.png", 200, 40)
      .image("ui/button.png", 160, 60)
      .image("ui/button2.png", 160, 60)
      .image("ui/Comm/bgCheck.png", 40, 40)
      .image("ui/Comm/check.png", 30, 30)
      .image("ui/HadFight.png", 50, 30)
      .image("ui/Replace.png", 180, 250)
      .images({"ui/EvolveStar.png", "ui/EvolveStarBG.png"}, 24, 24)
      .image("succinct/succinctBG.png", 600, 480)
      .images({"succinct/Lock.png", "succinct/UnLock.png"}, 50, 50)
      .image("skill/skillBG.png", 640, 560)
      .image("cardFly/bg.png", 700, 1000)
      .image("cardFly/dan.png", 50, 50)
      .images({"card/Q1.png", "card/Q2.png", "card/Q5.png", "card/Q6.png"}, 100, 140)
      .images({"card/ka_4_0.png", "card/ka_4_11.png"}, 80, 120)
      .images({"card/jy.png", "card/li.png", "card/shu.png", "card/xiu.png"}, 20, 20)
      .image("ui/addIcon.png", 40, 40)
      .images({"weapon/weapon_5_0.png", "weapon/weapon_4_0.png", "weapon/WQ4.png", "weapon/WQ5.png"}, 90, 90);
  assets().file("data/Card.xml",
                doc(cardRow(6001, "六星甲", 60) + cardRow(5501, "五星甲", 55) + cardRow(5502, "五星乙", 55) +
                    cardRow(5001, "五星丙", 50) + cardRow(55111, "飞升甲", 55)));
  assets().file("data/CardProperty.xml",
                doc(propertyRow(60, 0) + propertyRow(55, 5) + propertyRow(55, 0) + propertyRow(50, 0)));
  // Colours 0x00BBGGRR: green 0x0000FF00, red 0x000000FF, blue 0x00FF0000.
  assets().file("data/CardExt.xml", doc("<e id='101'>" + v(0x0000FF00) + v(15) + "</e><e id='104'>" +
                                        v(0x000000FF) + v(20) + "</e><e id='201'>" + v(0x00FF0000) + v(10) +
                                        "</e><e id='304'>" + v(0x000000FF) + v(5) + "</e>"));
  assets().file("data/OrderSkill.xml", doc("<o id='1'><n>攻击</n>" + v(1) + v(10) + "<n>攻击提升</n></o>" +
                                           "<o id='5'><n>天罚</n>" + v(5) + v(50) + "<n>全体伤害</n></o>"));
  assets().file("data/Weapon.xml", doc(weaponRow(501, 5) + weaponRow(401, 4)));
  LMMemData* tables = LMMemData::GetInstance();
  // The tables are filled from the files declared above, so a file added later is not in them
  // until its setter runs again.
  tables->setBaseCardMap();
  tables->setCardPropertymVtl();
  tables->setCardExtMap();
  tables->setOrderSkillMap();
  tables->setLMWeaponMap();

  NetDialogs::install(&dialogs);
  CardDetailScreens::install(&details);
  enterGame();
  runPanels();
}

// Takes the detail recorder out before the base class tears the world down, as the seam would
// otherwise keep a pointer to a member of a finished test.
void GrowthWorld::TearDown() {
  CardDetailScreens::install(nullptr);
  PanelWorld::TearDown();
}

// Returns the stored record, not the local copy, so a test can change it afterwards. The pointer
// is valid until a card-list push frees the records. Star, upgrade and leader are cut to 8 bits: a
// leader of 300 would become 44. The maximum level is not set here.
UserCard_V5* GrowthWorld::addCard(const CardSpec& spec) {
  if (!g->ownCardData) g->ownCardData = new OwnCardData(&g->wareHouse);
  UserCard_V5 c;
  c.nItemID = spec.itemId;
  c.nCardID = spec.cardId;
  c.cbStarLevel = static_cast<uint8_t>(spec.star);
  c.cbExtraUpgrade = static_cast<uint8_t>(spec.upgrade);
  c.cbLevel = 10;
  c.cbAttackType = 1;
  c.cbLeader = static_cast<uint8_t>(spec.leader);
  c.nEquipWeaponID = -1;
  c.nOrderSkillID = spec.orderSkill;
  // A card has four extra attributes; further ones in the spec are ignored, and missing ones keep
  // the record's default.
  for (size_t i = 0; i < 4 && i < spec.ext.size(); ++i) c.nExtAttrID[i] = spec.ext[i];
  return g->ownCardData->addUserCard(c);
}

void GrowthWorld::addWeapon(int itemId, int weaponId) {
  testsupport::addOwnWeapon(g, itemId, weaponId);
}

void GrowthWorld::setSlots(std::vector<int> slots) {
  testsupport::setBattleSlots(g, slots);
  // The line-up is set up again after the slots have changed; in the other order it would still
  // reflect the old slots.
  g->team->IniData();
}

void GrowthWorld::setGold(int gold) {
  testsupport::userRecord(g).nGold = gold;
}

void GrowthWorld::setLeadership(int limit) {
  testsupport::userRecord(g).nLeader = limit;
}

void GrowthWorld::setPrices(int orderSkillPrice) {
  if (!g->capacityInfo) g->capacityInfo = new CapacityInfo;
  g->capacityInfo->nValue[14] = orderSkillPrice;
}

// Sends the player's current cards back as a server push. Each record goes out as its raw bytes,
// so the payload follows the layout of UserCard_V5 in memory. All bytes are copied before the
// delivery, which frees the records they came from. Without a card holder the push is empty.
void GrowthWorld::pushCardList() {
  PayloadWriter push(20003);
  if (g->ownCardData)
    for (const auto& card : g->ownCardData->ownCard()) {
      const auto* bytes = reinterpret_cast<const uint8_t*>(card.get());
      push.raw(Bytes(bytes, bytes + sizeof(UserCard_V5)));
    }
  ASSERT_TRUE(deliver(push));
}

// The point is in the node's own coordinates and is converted to the scene's. A missing node fails
// the test here and no touch is sent.
void GrowthWorld::tapAt(const trestle::Node* node, float x, float y) {
  ASSERT_NE(node, nullptr);
  touch.tap(node->convertToWorldSpace(trestle::Point(x, y)));
  frames.step();
}

// Opening the team panel first releases the textures of the panel shown before; the purge then
// drops them, and the next panel loads its images at the new sizes.
void GrowthWorld::useEditionSizes() {
  testsupport::declareEditionSizes(assets());
  open(PanelId::TeamLayer);
  trestle::TextureCache::instance().removeUnusedTextures();
}

// The first text found under the toast. No toast and a toast without text both give an empty
// string, so a test can also use this to see that a toast has gone.
std::string GrowthWorld::toastText(const trestle::Node* toast) {
  if (!toast) return "";
  const std::vector<std::string> texts = trestle::NodeQuery::texts(toast);
  return texts.empty() ? "" : texts.front();
}

}  // namespace growthtest
