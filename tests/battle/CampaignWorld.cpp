/*
 * Builds the running scene, data tables and player state that the campaign tests work in, and
 * tears them down again. The free functions encode server replies as bytes, and deliver()
 * dispatches them through the reply families, so state is mostly filled by the same handlers a
 * real reply would reach. Requests travel the other way: sent() takes what the panels queued.
 * SetUp declares the assets before it loads the tables and creates the panels, and TearDown leaves
 * the showing panel before it destroys the singletons that panel uses. The remaining helpers read
 * toasts, prompts and sprites back as plain strings.
 */
#include "CampaignWorld.h"

#include <memory>

#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "control/TransitionRecord.h"
#include "core/GameActivityInfo.h"
#include "core/GameCopyData.h"
#include "core/LMMemData.h"
#include "core/UserInfoRecords.h"
#include "net/commands/ActivityCommands.h"
#include "net/commands/ArenaCommands.h"
#include "net/commands/BattleCommands.h"
#include "net/commands/CrossArenaCommands.h"
#include "net/commands/FightAttempt.h"
#include "net/commands/FriendCommands.h"
#include "net/commands/CampaignCommands.h"
#include "net/commands/ShopCommands.h"
#include "net/link/TcpClient.h"
#include "net/protocol/ReplyIndex.h"
#include "net/seams/FightFlag.h"
#include "support/PanelWorldParts.h"
#include "support/WireTraffic.h"
#include "trestle/assets/Texture.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/AssetFixture.h"
#include "trestle/testing/NodeQuery.h"

namespace campaigntest {

namespace {

// Fills the text with zero bytes up to a fixed field of n bytes. Longer text is cut, and text of n
// bytes or more leaves no terminating zero.
Bytes padded(const std::string& text, size_t n) {
  Bytes out(text.begin(), text.end());
  out.resize(n, 0);
  return out;
}

}  // namespace

Bytes chaptersReply(const std::vector<Chapter>& chapters) {
  PayloadWriter w(40001);
  // A chapter takes 16 bytes: 4 for the id, 1 for the kind, 9 zeros, then level and state. No
  // count is written, so the number of records follows from the payload's length.
  for (const Chapter& c : chapters) w.i32(c.id).u8(c.kind).zeros(9).u8(c.level).u8(c.state);
  return w;
}

Bytes stagesReply(int chapterId, const std::vector<Stage>& stages) {
  PayloadWriter w(40003);
  // The chapter id stands once at the head, followed by 10 bytes for a stage: scene, state, tries
  // and orange.
  w.i32(chapterId);
  for (const Stage& s : stages) w.i32(s.scene).u8(s.state).i32(s.tries).u8(s.orange);
  return w;
}

Bytes activityListReply(const std::vector<std::pair<int, int>>& entries) {
  PayloadWriter w(40017);
  for (const auto& e : entries) w.i32(e.first).i32(e.second);
  return w;
}

Bytes activityChapterReply(int copyId, const std::string& name, int map, int level, const std::string& text) {
  PayloadWriter w(40021);
  // The name fills a fixed 64 bytes, while the description comes last with neither length nor
  // terminator and runs to the end of the payload.
  w.i32(copyId).raw(padded(name, 64)).i32(map).u8(level).raw(Bytes(text.begin(), text.end()));
  return w;
}

void CampaignWorld::SetUp() {
  HeadlessTest::SetUp();
  assets()
      .image("ui/MainMid.png", 700, 1000)
      .image("ui/CommMenu.png", 150, 70)
      .image("ui/CommMenuMid.png", 300, 60)
      .frames({"returnBtnStr.png", "ordinaryFBStr.png", "eliteCopyBtnStr.png", "eliteCopyStr.png", "hellStrBtn.png",
               "hellStr.png", "ordinaryFBBtnStr.png", "activityCopyBtnStr.png", "affirmBtnStr.png",
               "cancelBtnStr.png", "buyBtnStr.png", "ChargeStr.png", "upGradeBtnStr.png", "augmentBtnStr.png",
               "sellBtnStr.png"},
              100, 40)
      .image("ui/PageBG.png", 80, 40)
      .image("ui/Message.png", 600, 400)
      .images({"ui/Comm/MenuBtn.png", "ui/elite_Bg.png", "ui/hell_Bg.png"}, 680, 120)
      .images({"map/map1.png", "map/map2.png", "map/map3.png"}, 100, 100);

  // The index gives id, name and map: i = 3 is chapter 104, "第4章", on map 3 % 3 + 1 = 1. The maps
  // stay within 1 to 3, matching the three map images declared above.
  std::string copies = "<root>";
  for (int i = 0; i < kTableChapters; ++i)
    copies += "<c id='" + std::to_string(kFirstChapter + i) + "'><n>第" + std::to_string(i + 1) + "章</n><m>" +
              std::to_string(i % 3 + 1) + "</m><l>1</l></c>";
  assets().file("data/Copy.xml", copies + "</root>");
  std::string scenes = "<root>";
  // Scenes 10101 to 10105 get the names 关1 to 关5 from s % 100. Scene 10106 is appended after the
  // loop because its last field is -1, the mark for no daily count.
  for (int s = kFirstScene; s < kUncountedScene; ++s)
    scenes += "<s id='" + std::to_string(s) + "'><n>关" + std::to_string(s % 100) + "</n><t>" +
              std::to_string(kSceneStamina) + "</t><d>0</d></s>";
  scenes += "<s id='" + std::to_string(kUncountedScene) + "'><n>关6</n><t>5</t><d>-1</d></s>";
  assets().file("data/Scene.xml", scenes + "</root>");
  // Both files must be declared before the tables are filled.
  LMMemData* tables = LMMemData::GetInstance();
  tables->setFBMap();
  tables->setSceneMap();

  NetDialogs::install(&dialogs);
  // The fight flag is global, so it is cleared here in case an earlier test left it set.
  isFight = false;
  g = GlobalUserData::getInstance();
  g->bGuideOver = true;

  scene = trestle::Scene::create();
  // The empty layer takes index 0, so adding panels 1 to 66 in order gives each an index equal to
  // its panel id. Skipping an id would shift the later ones.
  panels = trestle::LayerMultiplexer::create(trestle::Layer::create());
  for (int id = 1; id < kPanels; ++id) {
    trestle::Layer* panel = makePanel(id);
    panels->addLayer(panel);
    // Drops the creation reference that makePanel() hands over; the multiplexer keeps its own.
    panel->release();
  }
  scene->addChild(panels, 0, kPanelMultiplexerTag);
  trestle::Director::instance().runWithScene(scene);
  frames.step();
}

// SetUp calls this, not a constructor, so an override in a derived fixture takes effect while the
// panels are being built.
trestle::Layer* CampaignWorld::makePanel(int id) {
  if (id == PanelId::GameCopyLayer) return new GameCopyLayer;
  if (id == PanelId::GameLevelLayer) return new GameLevelLayer;
  return PanelPlaceholder::make(id, "stand-in");
}

void CampaignWorld::TearDown() {
  // The panel showing leaves first: leaving writes to the player state.
  switchPanel(0);
  frames.step();
  // The installed pointer refers to a member of this fixture, so it has to be withdrawn before the
  // fixture is destroyed.
  NetDialogs::install(nullptr);
  FightAttempt::reset();
  CCTcpClient::destroyInstance();
  // From here on g points at a destroyed object. Removing the singletons keeps one test's player
  // state and tables out of the next.
  GlobalUserData::distroyInstance();
  LMMemData::destroyInstance();
  HeadlessTest::TearDown();
}

GameCopyLayer* CampaignWorld::chapterList() const {
  return dynamic_cast<GameCopyLayer*>(panels->getNodeById(PanelId::GameCopyLayer));
}

GameLevelLayer* CampaignWorld::stageList() const {
  return dynamic_cast<GameLevelLayer*>(panels->getNodeById(PanelId::GameLevelLayer));
}

PanelPlaceholder* CampaignWorld::placeholder(int id) const {
  // Null where a real panel stands, such as ids 2 and 23, because the cast checks the type.
  return dynamic_cast<PanelPlaceholder*>(panels->getNodeById(static_cast<unsigned>(id)));
}

int CampaignWorld::showing() const {
  return static_cast<int>(panels->getCurrentLayerId());
}

void CampaignWorld::open(int id, int from, intptr_t payload) {
  // The payload is an integer wide enough for a pointer, so a test can pass the address of a
  // record through it. The frame step lets the switch take effect before the caller looks at the
  // panel.
  switchPanel(id, from == -1 ? nullptr : newTransitionRecord(from, payload));
  frames.step();
}

bool CampaignWorld::deliver(const Bytes& payload) {
  // Built on the first call and shared by the later ones, across tests too.
  static const ReplyIndex families({&campaignReplies(), &activityReplies(), &shopReplies(), &friendReplies(),
                                    &battleReplies(), &arenaReplies(), &crossArenaReplies()});
  return testsupport::dispatchPayload(families, payload);
}

std::vector<Bytes> CampaignWorld::sent() {
  return testsupport::takeSentPayloads();
}

tagUserInfo& CampaignWorld::userRecord() {
  return testsupport::userRecord(g);
}

void CampaignWorld::setUser(int level, int stamina, int gold) {
  tagUserInfo& u = userRecord();
  // The level is a single byte in the record, so 256 would wrap to 0.
  u.cbLevel = static_cast<uint8_t>(level);
  u.nTired = stamina;
  u.nGold = gold;
  u.nLeader = 100;
  u.nMaxCard = 100;
  u.nMaxWeapon = 100;
}

void CampaignWorld::setChapters(const std::vector<Chapter>& chapters) {
  // A failed assertion returns from this helper only; the calling test carries on with the failure
  // recorded.
  ASSERT_TRUE(deliver(chaptersReply(chapters)));
}

void CampaignWorld::cacheActivity(int copyId, const std::vector<ActivityStage>& stages, int stamina,
                                  const std::string& description) {
  // Three replies fill the cache in turn: 40021 the chapter, 40025 its stages, 40019 the player's
  // tries, purchases and prices. The stages' reply repeats the chapter id in each record, while
  // the states' reply gives it once at the head.
  ASSERT_TRUE(deliver(activityChapterReply(copyId, "Event", 1, 1, description)));
  PayloadWriter content(40025);
  PayloadWriter states(40019);
  states.i32(copyId);
  // Both replies are written in one loop so that their scene ids agree: two stages become 20001
  // and 20002 in each.
  int scene = 20001;
  for (const ActivityStage& s : stages) {
    content.i32(scene).raw(padded("stage", 64)).i32(copyId).u8(stamina).i32(0).i32(0).u8(1).u8(0);
    states.i32(scene).zeros(4).u8(s.tries).u8(s.buys).i32(s.price);
    ++scene;
  }
  ASSERT_TRUE(deliver(content));
  ASSERT_TRUE(deliver(states));
}

std::vector<std::string> CampaignWorld::textsOf(ToastLayer* toast) {
  return toast ? trestle::NodeQuery::texts(toast) : std::vector<std::string>{};
}

std::string CampaignWorld::imageOf(const trestle::Node* node) {
  auto* sprite = dynamic_cast<const trestle::Sprite*>(node);
  return sprite && sprite->texture() ? sprite->texture()->name() : "";
}

bool CampaignWorld::says(ToastLayer* toast, const std::string& text) {
  // Matches a whole text, not a part of one.
  for (const std::string& t : textsOf(toast))
    if (t == text) return true;
  return false;
}

std::string CampaignWorld::captionOf(ToastLayer* toast, int tag) {
  trestle::MenuItem* item = toast ? toast->button(tag) : nullptr;
  if (!item || !item->isVisible()) return "";
  // The first child with a frame name or a text decides. A sprite without a frame name falls
  // through to the label test, and if that fails too the search moves on to the next child.
  for (trestle::Ref* child : item->children()) {
    auto* sprite = dynamic_cast<trestle::Sprite*>(child);
    if (sprite && !sprite->displayFrameName().empty()) return sprite->displayFrameName();
    if (auto* label = dynamic_cast<trestle::TextLabel*>(child)) return label->string();
  }
  return "";
}

std::vector<std::string> CampaignWorld::buttonsOf(ToastLayer* toast) {
  std::vector<std::string> out;
  // A missing button adds no entry, but a hidden one adds "". So {"a", "", "b"} means that button
  // 2 exists and is hidden.
  for (int tag = 1; tag <= 3; ++tag)
    if (toast && toast->button(tag)) out.push_back(captionOf(toast, tag));
  return out;
}

}  // namespace campaigntest
