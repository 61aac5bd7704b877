/*
 * Builds the headless world the arena tests run in, and the byte payloads that stand for server
 * replies. SetUp registers images and tables, installs the recorders for card popups and fights,
 * and makes a scene with one panel per id: four real arena panels and a StandIn for the others. A
 * test then moves between panels with show, feeds it built payloads through deliver, and looks at
 * the result with helpers such as rowsOf and toastTexts. show, deliver and tap each run a frame
 * before they return. TearDown removes the recorders and resets the shared game state.
 */
#include "ArenaWorld.h"

#include <cstring>

#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "control/TransitionRecord.h"
#include "core/LMMemData.h"
#include "core/UserInfoRecords.h"
#include "net/commands/ArenaCommands.h"
#include "net/commands/CrossArenaCommands.h"
#include "net/protocol/ReplyIndex.h"
#include "net/seams/FightFlag.h"
#include "social/AthleticsListView.h"
#include "social/BattleInfoListLayer.h"
#include "social/RankingListView.h"
#include "social/TitleUpGradeView.h"
#include "support/GameWorldReset.h"
#include "support/WireTraffic.h"
#include "trestle/assets/Texture.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/AssetFixture.h"
#include "trestle/testing/NodeQuery.h"

namespace arenatest {

namespace {

// Writes v with the low byte first: 2001 (0x7D1) becomes D1 07 00 00. The unsigned copy keeps the
// shifts well defined for negative values, and at() throws if the field would run past the end of
// the row.
void put32(Bytes& b, size_t at, int v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) b.at(at + static_cast<size_t>(i)) = static_cast<uint8_t>(u >> (8 * i));
}

// Copies at most width bytes and leaves the rest as it was, which is zero in the row builders
// here. A text that fills the whole width gets no terminating zero.
void putField(Bytes& b, size_t at, const Bytes& text, size_t width) {
  for (size_t i = 0; i < text.size() && i < width; ++i) b.at(at + i) = text[i];
}

std::string doc(const std::string& rows) {
  return "<?xml version=\"1.0\"?>\n<t>" + rows + "</t>";
}

// The numbers are told apart by position alone, so the order of the v elements matters; the fixed
// 1.5 sits between points and speed.
std::string title(int id, const std::string& name, int hp, int attack, int magic, int leader, int pay,
                  int silver, int points, int speed) {
  auto v = [](int x) { return "<v>" + std::to_string(x) + "</v>"; };
  return "<t id='" + std::to_string(id) + "'><n>" + name + "</n>" + v(hp) + v(attack) + v(magic) + v(leader) +
         v(pay) + v(silver) + v(points) + "<v>1.5</v>" + v(speed) + "</t>";
}

// Puts the rows back to back behind the command. No row count is written here, so an empty list
// adds nothing after the command.
Bytes listOf(int command, const std::vector<Bytes>& rows) {
  PayloadWriter w(command);
  for (const Bytes& r : rows) w.raw(r);
  return w;
}

}  // namespace

// One row of 83 bytes with fields at fixed offsets. The name fills bytes 8 to 35, right up to the
// colour at 36; bytes not written, such as 44 and 46 to 49, stay zero.
Bytes rankRow(const Ranked& r) {
  Bytes b(83, 0);
  put32(b, 0, r.rank);
  put32(b, 4, r.user);
  putField(b, 8, r.name, 28);
  put32(b, 36, r.colour);
  put32(b, 40, r.card);
  // A one-byte field keeps the low 8 bits: 256 would go out as 0.
  b[45] = static_cast<uint8_t>(r.upgrade);
  put32(b, 50, r.points);
  put32(b, 54, r.power);
  b[62] = static_cast<uint8_t>(r.title);
  return b;
}

// Ranks run from 1 to n and user ids from 2001 upwards, so each row can be told from the next. The
// other fields keep the defaults of Ranked, and n = 0 gives an empty list.
std::vector<Ranked> ranked(int n) {
  std::vector<Ranked> out;
  for (int i = 1; i <= n; ++i) {
    Ranked r;
    r.rank = i;
    r.user = 2000 + i;
    out.push_back(r);
  }
  return out;
}

// Shares its row layout with rankList; the command is the one difference between the two payloads.
Bytes rivalList(const std::vector<Ranked>& rows) {
  std::vector<Bytes> bytes;
  for (const Ranked& r : rows) bytes.push_back(rankRow(r));
  return listOf(80005, bytes);
}

Bytes rankList(const std::vector<Ranked>& rows) {
  std::vector<Bytes> bytes;
  for (const Ranked& r : rows) bytes.push_back(rankRow(r));
  return listOf(80001, bytes);
}

// The body is 28 bytes: two ints, four one-byte fields at 8 to 11, then the reward amounts at 20
// and 24. Bytes 12 to 19 stay zero.
Bytes ringReply(const Ring& r) {
  Bytes b(28, 0);
  put32(b, 0, r.rank);
  put32(b, 4, r.points);
  b[8] = static_cast<uint8_t>(r.attacksLeft);
  b[9] = static_cast<uint8_t>(r.purchasesLeft);
  b[10] = static_cast<uint8_t>(r.dailyPayTaken);
  b[11] = static_cast<uint8_t>(r.rankRewardTaken);
  put32(b, 20, r.rewardPoints);
  put32(b, 24, r.rewardFragments);
  return PayloadWriter(80003).raw(b);
}

// One row of 122 bytes, packed without alignment: won at 12 and the 20-byte date from 13 push the
// card to the odd offset 33 and the first name to 37. Moving one field means moving those after it
// too.
Bytes foughtRow(const Fought& f) {
  Bytes b(122, 0);
  put32(b, 0, f.id);
  put32(b, 4, f.user);
  b[12] = static_cast<uint8_t>(f.won);
  putField(b, 13, f.date, 20);
  put32(b, 33, f.card);
  putField(b, 37, Bytes(f.name1.begin(), f.name1.end()), 28);
  put32(b, 65, 0x00FFFFFF);
  putField(b, 69, Bytes(f.name2.begin(), f.name2.end()), 28);
  put32(b, 97, 0x00FFFFFF);
  b[101] = static_cast<uint8_t>(f.upgrade);
  return b;
}

Bytes recordList(int command, const std::vector<Fought>& rows) {
  std::vector<Bytes> bytes;
  for (const Fought& f : rows) bytes.push_back(foughtRow(f));
  return listOf(command, bytes);
}

// Notes how the panel was entered, for the test to read afterwards. Entering without a record
// leaves -1 in lastFrom and 0 in lastPayload.
void StandIn::onEnterTransitionStart(void* record) {
  ++entries;
  TransitionRecord* r = transitionRecordOf(record);
  lastFrom = r ? r->id : -1;
  lastPayload = r ? r->payload : 0;
  // For this one panel the payload is the address of a tagStartBattle; for the other ids it stays
  // a plain number.
  if (r && r->payload && id == PanelId::ConfirmArmy) {
    // The line-up confirmation owns the start record.
    auto* s = reinterpret_cast<tagStartBattle*>(r->payload);
    start = *s;
    gotStart = true;
    // The copy in start is what tests should read: lastPayload still holds the address, but the
    // object behind it is gone.
    delete s;
  }
  // Comes last because r must not be used after this call.
  trestle::Layer::onEnterTransitionStart(record);  // frees it
}

void ArenaWorld::SetUp() {
  HeadlessTest::SetUp();
  assets()
      .image("ui/MainMid.png", kW, kH)
      .image("ui/CommMenu.png", 150, 70)
      .image("ui/CommMenuMid.png", 300, 60)
      .frames(
          {"returnBtnStr.png", "coliseumStr.png", "designationBtnStr.png", "rankStr.png", "explainStrBtn.png",
           "ringStr.png", "c_checkBattleInfoStr2.png", "rankBtnStr.png", "c_checkBattleInfoStr.png",
           "GetGiftBtnStr.png", "getSilverBtnStr.png", "ringUpGradeBtnStr.png"},
          100, 40)
      .image("ui/PageBG.png", 80, 40)
      .image("ui/Message.png", 600, 400)
      .image("ui/listBG.png", kRowW, kRowH)
      .images({"ui/button.png", "ui/button2.png", "ui/button3.png"}, 160, 70)
      .images({"ui/SellNumBG.png", "ui/infoBanner.png"}, 120, 50)
      .image("ui/newInfo.png", 30, 30)
      .images({"ui/challengeBtn.png", "ui/c_successBtn.png", "ui/c_failBtn.png"}, 120, 60)
      .image("ui/titleBG.png", 300, 400)
      .images({"ui/curTitle.png", "ui/nexTitle.png"}, 150, 40)
      .images({"ui/textBox.png", "ui/textBox2.png"}, 300, 80)
      // The row's card portrait.
      .images({"card/Q1.png", "card/Q2.png", "card/Q3.png", "card/Q4.png", "card/Q5.png", "card/Q6.png"}, 100,
              140)
      .images({"card/ka_4_0.png", "card/ka_4_13.png"}, 80, 120)
      .images({"card/jy.png", "card/li.png", "card/shu.png", "card/xiu.png"}, 20, 20);
  // Both documents have to be registered before setBaseCardMap and setCaptionInfoMap run further
  // down, as those fill the tables from them.
  assets().file("data/Card.xml",
                doc("<c id='1003'><n>卡1003</n><v>13</v><v>1</v><v>20</v><v>0</v><v>0</v><v>0</v>"
                    "<v>0</v><v>3</v></c>"));
  // Holds the lowest and the highest pair of titles, so that 1 and 29 each have their successor in
  // the table, and 30 is there as the last.
  assets().file("data/CaptionInfo.xml", doc(title(1, "初出茅庐", 1, 2, 3, 1, 0, 1000, 100, 1) +
                                            title(2, "小有名气", 4, 5, 6, 2, 10, 20000, 1000, 3) +
                                            title(29, "威震天下", 40, 41, 42, 9, 90, 90000, 9000, 8) +
                                            title(30, "独步天下", 50, 51, 52, 10, 100, 0, 0, 9)));
  LMMemData* tables = LMMemData::GetInstance();
  tables->setBaseCardMap();
  tables->setCaptionInfoMap();
  // The recorders are handed over by address, so TearDown has to take them out again before the
  // fixture is gone.
  CardDetailScreens::install(&cardPopups);
  FightScreens::install(&fights);
  // The flag lives outside the fixture, and a value left by an earlier test must not carry over.
  isFight = false;
  g = GlobalUserData::getInstance();
  tagUserInfo& me = user();
  me.nUserID = kMe;
  std::memcpy(me.szName, "myself", 6);
  me.cbCaption = kTitle;
  buildPanels(PanelId::MainMenuLayer);
}

void ArenaWorld::buildPanels(int first) {
  scene = trestle::Scene::create();
  // The empty layer takes index 0, so that the panels added next have an index equal to their id.
  panels = trestle::LayerMultiplexer::create(trestle::Layer::create());
  // Adds one layer for each id in rising order. Leaving one out would shift the index of the
  // panels behind it, and show, panel and current would then mean the wrong one.
  for (int id = 1; id < PanelId::kCount; ++id) {
    trestle::Layer* layer = nullptr;
    switch (id) {
      case PanelId::AthleticsListView:
        layer = new AthleticsListView;
        break;
      case PanelId::RankingListView:
        layer = new RankingListView;
        break;
      case PanelId::TitleUpGradeView:
        layer = new TitleUpGradeView;
        break;
      case PanelId::BattleInfoListLayer:
        layer = new BattleInfoListLayer;
        break;
      default: {
        auto* standIn = new StandIn;
        standIn->init();
        standIn->id = id;
        layer = standIn;
        break;
      }
    }
    panels->addLayer(layer);
    // The multiplexer holds its own reference after addLayer, so the one from new is given up
    // here.
    layer->release();
  }
  panels->switchTo(static_cast<unsigned>(first));
  scene->addChild(panels, 0, kPanelMultiplexerTag);
  // The director starts its first scene with runWithScene; when one is already running, as when a
  // test builds the panels a second time, it has to be replaced instead.
  if (trestle::Director::instance().runningScene())
    trestle::Director::instance().replaceScene(scene);
  else
    trestle::Director::instance().runWithScene(scene);
  frames.step();
}

void ArenaWorld::TearDown() {
  CardDetailScreens::install(nullptr);
  FightScreens::install(nullptr);
  testsupport::resetGameWorld();
  HeadlessTest::TearDown();
}

void ArenaWorld::show(int id, int fromId, intptr_t payload) {
  // A negative fromId means that no record is made, and the payload is then dropped. A fromId of 0
  // still makes one.
  switchPanel(id, fromId >= 0 ? newTransitionRecord(fromId, payload) : nullptr);
  frames.step();
}

trestle::Node* ArenaWorld::panel(int id) const {
  return panels->getNodeById(static_cast<unsigned>(id));
}

int ArenaWorld::current() const {
  return static_cast<int>(panels->getCurrentLayerId());
}

bool ArenaWorld::deliver(const Bytes& payload) {
  // Static, so the index over both reply families is built at the first delivery and used again by
  // later ones.
  static const ReplyIndex families({&arenaReplies(), &crossArenaReplies()});
  const bool ran = testsupport::dispatchPayload(families, payload);
  frames.step();
  return ran;
}

std::vector<Bytes> ArenaWorld::sent() {
  return testsupport::takeSentPayloads();
}

// A null table, or one without rows, gives an empty list, so a test can check the size without
// testing the pointer first.
std::vector<trestle::Node*> ArenaWorld::rowsOf(PageTableView* table) {
  std::vector<trestle::Node*> out;
  if (!table || !table->rows()) return out;
  for (size_t i = 0; i < table->rows()->count(); ++i)
    out.push_back(static_cast<trestle::Node*>(table->rows()->at(i)));
  return out;
}

void ArenaWorld::tap(const trestle::Node* node) {
  touch.tapNode(node);
  frames.step();
}

std::vector<std::string> ArenaWorld::toastTexts() const {
  std::vector<std::string> out;
  // The search starts at the running scene and not at the panels, so toasts placed beside the
  // panels are found too. A toast with two labels gives two entries.
  for (ToastLayer* t : trestle::NodeQuery::findAll<ToastLayer>(trestle::Director::instance().runningScene()))
    for (const std::string& text : trestle::NodeQuery::texts(t)) out.push_back(text);
  return out;
}

// The child with tag 10 counts only if it is a sprite showing ui/newInfo.png, so another node
// under that tag is not taken for the dot. A null node gives false.
bool ArenaWorld::hasDot(const trestle::Node* node) {
  const trestle::Node* dot = node ? node->getChildByTag(10) : nullptr;
  auto* sprite = dynamic_cast<const trestle::Sprite*>(dot);
  return sprite && sprite->texture() && sprite->texture()->name() == "ui/newInfo.png";
}

tagUserInfo& ArenaWorld::user() {
  // Made on first use, so SetUp can fill in the user right away. g has to be set before the first
  // call.
  if (!g->userData) g->userData = new tagUserInfo;
  return *g->userData;
}

}  // namespace arenatest
