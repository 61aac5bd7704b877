/*
 * Builds a running scene filled with the registered panels and lets tests drive them through raw
 * payloads. SetUp declares pictures and data before the panels are created, and TearDown undoes
 * the global state in the opposite direction. A test switches panels with show, feeds replies with
 * deliver and drains the outgoing requests with sent; show and deliver step a frame, so the panel
 * can be read straight afterwards. The row builders produce the reply bytes, and the text helpers
 * read back what a panel made of them.
 */
#include "CrossWorld.h"

#include "control/PageTableView.h"
#include "control/PanelMap.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/TransitionRecord.h"
#include "core/LMMemData.h"
#include "net/seams/FightFlag.h"
#include "support/GameWorldReset.h"
#include "support/PanelWorldParts.h"
#include "support/SmallItemTables.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Layer.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/AssetFixture.h"
#include "trestle/testing/NodeQuery.h"

namespace crosstest {

// Text of n bytes or more fills the field with no closing zero: 40 letters in a 32-byte field give
// 32 letters. "west" gives 4 letters and 28 zeros.
Bytes field(const std::string& text, size_t n) {
  Bytes out(text.begin(), text.begin() + static_cast<long>(std::min(text.size(), n)));
  out.resize(n, 0);
  return out;
}

void CrossWorld::SetUp() {
  HeadlessTest::SetUp();
  // Gives each registered picture a default size first; the explicit sizes further down replace
  // some of these, so they have to come later. A null caption means there is no caption picture to
  // declare.
  for (const PanelDesc* d : PanelRegistry::instance().all()) {
    for (const std::string& image : d->images) assets().image(image, 64, 64);
    for (const std::string& frame : d->frames) assets().frame(frame, 64, 64);
    for (const char* caption : {d->left, d->mid, d->right})
      if (caption) assets().frame(std::string(caption) + ".png", 100, 40);
  }
  // Sizes the rows and touches are measured by (after the registered
  // pictures, which some panels share).
  assets()
      .image("ui/MainMid.png", 700, 1000)
      .image("ui/CommMenuMid.png", 300, 60)
      .image("ui/CommMenu.png", 150, 70)
      .image("ui/PageBG.png", 80, 40)
      .image("ui/Message.png", 600, 400)
      .image("ui/listBG.png", 680, 150)
      .image("ui/nameBG.png", 200, 40)
      .images({"ui/visitBtn.jpg", "ui/listBoar.jpg", "ui/changBtn.jpg", "ui/doubleExp.png"}, 680, 200)
      .image("ui/headBg.png", 720, 200)
      .images({"menuIcon/yinLiangIcon1.png", "menuIcon/picIcon1.png", "menuIcon/chengHaoIcon1.png"}, 140, 140)
      .images({"menuIcon/yinLiangIcon2.png", "menuIcon/picIcon2.png", "menuIcon/chengHaoIcon2.png"}, 140, 140)
      .frames({"yinLiangRankStr.png", "picRankStr.png", "chengHaoRankStr.png"}, 100, 40);
  // The file must be declared before setCaptionInfoMap is called. Its single id, 2, is the one
  // kTitleId names.
  assets().file("data/CaptionInfo.xml",
                "<?xml version=\"1.0\"?>\n<t><t id='2'><n>小有名气</n><v>4</v><v>4</v><v>4</v><v>2</v><v>10</v>"
                "<v>20000</v><v>1000</v><v>9.75</v><v>2</v></t></t>");
  LMMemData::GetInstance()->setCaptionInfoMap();
  testsupport::loadSmallItemTables(assets());  // card 1001 for the rows' portraits
  // A global that outlives a single test, so a value left by an earlier one must not carry over.
  isFight = false;
  // Installs a pointer to a member of this fixture, so TearDown has to take it out again before
  // the fixture is destroyed.
  CardDetailScreens::install(&cardDetails);

  scene = new RecordingScene;
  scene->init();
  scene->autorelease();
  panels = trestle::LayerMultiplexer::create(trestle::Layer::create());
  PanelMap::addPanels(panels);
  scene->addChild(panels, 0, kPanelMultiplexerTag);
  trestle::Director::instance().runWithScene(scene);
  g = GlobalUserData::getInstance();
  frames.step();
}

void CrossWorld::TearDown() {
  CardDetailScreens::install(nullptr);
  testsupport::resetGameWorld();
  HeadlessTest::TearDown();
}

// Only a negative fromId means "no record"; panel id 0 still counts as a sender and gets one.
void CrossWorld::show(int id, int fromId, long payload) {
  switchPanel(id, fromId >= 0 ? newTransitionRecord(fromId, payload) : nullptr);
  frames.step();
}

trestle::Node* CrossWorld::panel(int id) const {
  return panels->getNodeById(static_cast<unsigned>(id));
}

int CrossWorld::current() const {
  return static_cast<int>(panels->getCurrentLayerId());
}

// The frame is stepped even when no handler ran; the result tells only whether one did.
bool CrossWorld::deliver(const Bytes& payload) {
  const bool ran = testsupport::deliverReply(payload);
  frames.step();
  return ran;
}

// Taking empties the queue, so tests also call this just to drop requests they are not checking.
std::vector<Bytes> CrossWorld::sent() {
  return testsupport::takeSentRequests();
}

// A null table or null row array gives an empty list, so a test can compare sizes without checking
// for either first.
std::vector<trestle::Node*> CrossWorld::rowsOf(const PageTableView* table) {
  std::vector<trestle::Node*> out;
  trestle::RefArray* rows = table ? table->rows() : nullptr;
  for (size_t i = 0; rows && i < rows->count(); ++i) out.push_back(static_cast<trestle::Node*>(rows->at(i)));
  return out;
}

std::vector<std::string> CrossWorld::textsOf(const trestle::Node* node) {
  return node ? trestle::NodeQuery::texts(node) : std::vector<std::string>{};
}

// Matches a whole text, not a part: "300" does not match "300/5". A null node has no texts and
// gives false, so a negative check also passes when the panel is missing.
bool CrossWorld::says(const trestle::Node* node, const std::string& text) {
  for (const std::string& t : textsOf(node))
    if (t == text) return true;
  return false;
}

// The field sizes add up to 119 bytes: rank at 0, user id at 4, name at 8, district at 63, cross
// points at 95, then 20 zeros. The rank replaces the writer's command id, low byte first, so 42
// becomes 2A 00 00 00.
Bytes crossRow(const Player& p) {
  PayloadWriter w(0);
  w.i32(p.userId).raw(field(p.name, 28)).i32(0xFFFFFF).i32(kCard).u8(0).u8(1).zeros(4).i32(p.arenaPoints);
  w.i32(1000).zeros(4).u8(0).raw(field(p.district, 32)).i32(p.crossPoints).zeros(20);
  Bytes b = w;
  // The writer starts with its command id: the rank stands there.
  for (int i = 0; i < 4; ++i) b[static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(p.rank) >> (8 * i));
  return b;
}

// No row count is written, so the length alone tells how many rows there are: two players make 4 +
// 2 * 119 = 242 bytes, and an empty list is just the 4-byte id.
Bytes crossRows(int command, const std::vector<Player>& players) {
  PayloadWriter w(command);
  for (const Player& p : players) w.raw(crossRow(p));
  return w;
}

}  // namespace crosstest
