/*
 * Builds the in-game scene the team and card screens are tested in, and fills it on request. SetUp
 * registers image and table files, loads the tables from them, installs the recording seams and
 * only then enters the game and runs the panels. After that the tests add cards, slots, a line-up
 * and a user record directly to the game's data, or deliver a card list the way the server does.
 * The free functions at the end build the requests that the tests expect to find on the wire.
 */
#include "CardScreensWorld.h"

#include "core/LMMemData.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"
#include "core/UserInfoRecords.h"
#include "support/PanelWorldParts.h"
#include "trestle/testing/AssetFixture.h"

namespace cardstest {

namespace {

constexpr auto& doc = testsupport::tableDoc;
constexpr auto& v = testsupport::tableValue;

// Only the id and the third value, the star code, differ from card to card, so a test can tell
// cards apart by those alone.
std::string cardRow(int id, int star) {
  return "<c id='" + std::to_string(id) + "'><n>卡" + std::to_string(id) + "</n>" + v(11) + v(1) + v(star) +
         v(0) + v(0) + v(0) + v(0) + v(1) + "</c>";
}

// Rows exist only for level 5 without upgrades, which are the defaults of CardSpec; a card of
// another level has no property row here.
std::string propertyRow(int star) {
  return "<p s='" + std::to_string(star) + "' l='5' u='0' k='0'>" + v(1) + v(900) + v(300) + v(200) + v(0) +
         v(0) + v(0) + v(0) + v(80) + v(40) + "</p>";
}

// The second value is the price, 10 x level, so a level 3 card brings 30. Levels stop at 9 and
// star codes are 10, 20 and 40; a card outside these has no row to take a price from.
std::string gradeRows() {
  std::string rows;
  for (int star : {10, 20, 40})
    for (int level = 1; level <= 9; ++level)
      rows += "<g a='" + std::to_string(level) + "' b='" + std::to_string(star) + "'>" + v(100) +
              v(10 * level) + v(30) + v(5) + "</g>";
  return rows;
}

}  // namespace

void CardScreensWorld::SetUp() {
  // Calls the base of the base on purpose of order: the files and tables below have to be in place
  // before enterGame() and runPanels().
  HeadlessTest::SetUp();
  assets()
      .image("ui/MainMid.png", 700, 1000)
      .image("ui/CommMenu.png", 150, 70)
      .image("ui/CommMenuMid.png", 300, 60)
      .frames(
          {"returnBtnStr.png", "tidyCardStr.png", "cardDepleteStr.png", "teamStr.png", "skill.png",
           "sellBtnStr.png", "sellCardStr.png", "filtrateStr.png", "upGradeBtnStr.png", "evolveBtnStr.png",
           "watchBtnStr.png", "tramBtnStr.png", "resetBtnStr.png", "affirmBtnStr.png", "cancelBtnStr.png"},
          100, 40)
      .image("ui/PageBG.png", 80, 40)
      .image("ui/Message.png", 600, 400)
      .image("ui/listBG.png", 680, 120)
      .image("ui/SellNumBG.png", 300, 40)
      .image("ui/button.png", 140, 60)
      .image("ui/nameBG.png", 160, 36)
      .image("ui/Comm/bgCheck.png", 40, 40)
      .image("ui/Comm/check.png", 30, 30)
      .image("ui/HadFight.png", 50, 30)
      .image("ui/LeaderPower.png", 70, 70)
      .image("ui/selState.png", 110, 150)
      .image("ui/TeamDis.png", 660, 300)
      .image("ui/king.png", 40, 40)
      .image("ui/teamLeader.png", 140, 44)
      .image("ui/ka_lv.png", 90, 26)
      .images({"ui/EvolveStar.png", "ui/EvolveStarBG.png"}, 24, 24)
      .image("succinct/SuccinctBtn.png", 120, 50)
      .images({"weapon/weapon_1_0.png", "weapon/WQ1.png"}, 90, 90)
      .image("ui/addIcon.png", 40, 40)
      .images({"card/Q1.png", "card/Q2.png", "card/Q3.png", "card/Q4.png"}, 180, 250)
      .images({"card/ka_4_11.png", "card/ka_4_0.png"}, 160, 230)
      .images({"card/jy.png", "card/li.png", "card/shu.png", "card/xiu.png"}, 20, 20)
      .images({"ui/ConnetIcon.png", "ui/BottomNetIcon.png"}, 60, 60);
  assets().file("data/Card.xml",
                doc(cardRow(1001, 20) + cardRow(1002, 20) + cardRow(1040, 40) + cardRow(10101, 10) +
                    cardRow(30204, 10) + cardRow(30205, 10) + cardRow(30206, 10)));
  assets().file("data/CardProperty.xml", doc(propertyRow(10) + propertyRow(20)));
  assets().file("data/CardGrade.xml", doc(gradeRows()));
  // The tables live in one shared instance, so each test loads them again from the files it has
  // just registered; loading must come after the files.
  LMMemData* tables = LMMemData::GetInstance();
  tables->setBaseCardMap();
  tables->setCardPropertymVtl();
  tables->setCardGradeMap();

  // Both recorders are in place before the game starts, so no dialog or card detail asked for
  // while the panels come up goes past them.
  NetDialogs::install(&dialogs);
  CardDetailScreens::install(&details);
  enterGame();
  runPanels();
}

void CardScreensWorld::TearDown() {
  // The recorder is a member of the fixture, so the seam lets go of it before the rest is torn
  // down.
  CardDetailScreens::install(nullptr);
  PanelWorld::TearDown();
}

// The returned pointer is to the holder's own record, so a test may change the card afterwards.
// Numbers are narrowed to a byte and must fit 0 to 255. Skill and extra attributes are set to -1,
// meaning none.
UserCard_V5* CardScreensWorld::addCard(int itemId, int cardId, CardSpec spec) {
  if (!g->ownCardData) g->ownCardData = new OwnCardData(&g->wareHouse);
  UserCard_V5 c;
  c.nItemID = itemId;
  c.nCardID = cardId;
  c.cbLevel = static_cast<uint8_t>(spec.level);
  c.cbMaxLevel = static_cast<uint8_t>(spec.maxLevel);
  c.cbStarLevel = static_cast<uint8_t>(spec.star);
  c.cbExtraUpgrade = static_cast<uint8_t>(spec.upgrade);
  c.cbLeader = static_cast<uint8_t>(spec.cost);
  c.nEvoluteTarget = spec.evolveTarget;
  c.nEquipWeaponID = spec.weapon;
  c.nSkillID = -1;
  for (auto& ext : c.nExtAttrID) ext = -1;
  return g->ownCardData->addUserCard(c);
}

void CardScreensWorld::setSlots(std::vector<int> slots) {
  testsupport::setBattleSlots(g, slots);
}

// Positions without an id become -1 and ids past the last position are ignored, so {1} gives a
// leader and empty places. UpData() runs once all positions are written, so it sees the complete
// line-up.
void CardScreensWorld::setTeam(std::vector<int> ids) {
  for (int i = 0; i < LMTeam::kPositions; ++i)
    g->team->id[i] = i < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(i)] : -1;
  g->team->UpData();
}

tagUserInfo& CardScreensWorld::user() {
  return testsupport::userRecord(g);
}

// Each record is sent as its bytes in memory, one after another with no count in front, so the
// struct's layout is also the layout on the wire. An empty vector sends a list without cards.
bool CardScreensWorld::pushCards(const std::vector<UserCard_V5>& cards) {
  PayloadWriter w(20003);
  for (const UserCard_V5& c : cards) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&c);
    w.raw(Bytes(bytes, bytes + sizeof c));
  }
  return deliver(w);
}

Bytes captainRequest(int id) {
  return PayloadWriter(20004).i32(id);
}

// Writes just the ids it is given, without filling up to six; the caller lists the empty slots as
// -1 where they are expected.
Bytes formationRequest(std::vector<int> slots) {
  PayloadWriter w(20010);
  for (int id : slots) w.i32(id);
  return w;
}

}  // namespace cardstest
