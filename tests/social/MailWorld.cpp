/*
 * Runs the mail panels against replies written by hand. The free functions lay out payload bytes,
 * deliver dispatches them through the reply index and sent drains the requests the panels queued
 * in answer. SetUp declares the pictures and item tables before it builds the panels, then fills
 * the scene, panels and g pointers that the other helpers read. show and deliver each step a frame
 * before they return, so a test looks at the state after that frame. The request queue and the
 * user data lie outside the fixture, which is why TearDown resets the game world.
 */
#include "MailWorld.h"

#include <memory>

#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "control/TransitionRecord.h"
#include "core/LMMemData.h"
#include "core/UserInfoRecords.h"
#include "net/commands/MailCommands.h"
#include "net/link/TcpClient.h"
#include "net/protocol/ReplyIndex.h"
#include "net/seams/FightFlag.h"
#include "social/GMLayer.h"
#include "social/detailMail.h"
#include "social/mailLayer.h"
#include "social/sendMail.h"
#include "support/PanelWorldParts.h"
#include "support/GameWorldReset.h"
#include "support/SmallItemTables.h"
#include "support/WireTraffic.h"
#include "trestle/nodes/Layer.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/AssetFixture.h"
#include "trestle/testing/NodeQuery.h"

namespace mailtest {

// A text of n bytes or more leaves no room for a closing zero, so whoever reads the field must
// stop at n. The cut counts bytes and can split a multi-byte character.
Bytes field(const std::string& text, size_t n) {
  Bytes out(text.begin(), text.begin() + static_cast<long>(std::min(text.size(), n)));
  out.resize(n, 0);
  return out;
}

// The fields add up to 4 id + 4 sender + 6 + 1 read + 4 days + 17 date + 28 name + 4 colour + 1 +
// 256 text = 325 bytes. Changing one width moves everything behind it.
Bytes mailRecord(const Mail& m) {
  PayloadWriter w(0);
  w.i32(m.sender).zeros(6).u8(m.read).i32(m.daysLeft).raw(field(m.date, 17)).raw(field(m.name, 28));
  w.i32(m.nameColor).u8(0).raw(field(m.text, 256));
  Bytes b = w;
  // The writer starts with its command id: the mail id stands there.
  const uint32_t id = static_cast<uint32_t>(m.id);
  // Lowest byte first: id 258 is 0x0102 and gives 2, 1, 0, 0.
  for (int i = 0; i < 4; ++i) b[static_cast<size_t>(i)] = static_cast<uint8_t>(id >> (8 * i));
  return b;
}

Bytes mailList(int total, const std::vector<Mail>& mails) {
  PayloadWriter w(60001);
  w.i32(total);
  // The headers follow each other with no count of their own. total is independent of how many are
  // given, which lets a test hold only part of a longer list.
  for (const Mail& m : mails) w.raw(mailRecord(m));
  return w;
}

Bytes mailDetail(int mailId, int type, int itemId, int count, int taken) {
  // The level is always 1, and one zero byte closes the record after the taken mark.
  return PayloadWriter(60003).i32(mailId).u8(type).i32(itemId).u8(1).i32(count).u8(taken).u8(0);
}

Bytes claimReply(int result) {
  return PayloadWriter(60009).u8(result);
}

void MailWorld::SetUp() {
  HeadlessTest::SetUp();
  assets()
      // The panel frame and its header.
      .image("ui/MainMid.png", 700, 1000)
      .image("ui/CommMenu.png", 150, 70)
      .image("ui/CommMenuMid.png", 300, 60)
      .frames({"returnBtnStr.png", "mailBtnStr.png", "messageBoardStr.png"}, 100, 40)
      // The paged list and the toasts.
      .image("ui/PageBG.png", 80, 40)
      .image("ui/Message.png", 600, 400)
      // Rows.
      .images({"ui/MailBox.png", "ui/GreyMailBox.png"}, 680, 150)
      .images({"ui/UserMail.png", "ui/sysMailIcon.png"}, 60, 60)
      // The reader, the popup and the game-master page.
      .image("ui/MailBG.png", 640, 800)
      .image("ui/MailContent.png", 600, 400)
      .image("ui/button.png", 160, 70)
      .frames({"getBtnStr.png", "replyBtnStr.png", "deleteBtnStr.png", "sendBtnStr.png", "closeBtnStr.png",
               "upGradeBtnStr.png", "augmentBtnStr.png", "sellBtnStr.png", "affirmBtnStr.png",
               "cancelBtnStr.png", "ChargeStr.png"},
              100, 40)
      // Attachments.
      .images({"ui/materal.png", "Goods/good_1_5.png", "taskIcon/taskIcon2.png", "ui/gold.png",
               "ui/triedIcon.png"},
              80, 80);
  testsupport::loadSmallItemTables(assets());
  // This flag is not a member of the fixture, so a value left by an earlier test would carry over
  // without this line.
  isFight = false;

  scene = trestle::Scene::create();
  // The plain layer takes index 0, so the panels added from id 1 on stand at the index equal to
  // their id.
  panels = trestle::LayerMultiplexer::create(trestle::Layer::create());
  for (int id = 1; id < PanelId::kCount; ++id) {
    trestle::Layer* layer = newPanel(id);
    panels->addLayer(layer);
    // Drops the creation reference newPanel left; the multiplexer keeps the panel from here on.
    // Releasing before addLayer would destroy it.
    layer->release();
  }
  scene->addChild(panels, 0, kPanelMultiplexerTag);
  trestle::Director::instance().runWithScene(scene);
  g = GlobalUserData::getInstance();
  frames.step();
}

// Every branch has to return a fresh object with its creation reference, because SetUp releases
// each panel exactly once.
trestle::Layer* MailWorld::newPanel(int id) {
  switch (id) {
    case PanelId::mailLayer:
      return new mailLayer;
    case PanelId::detailMail:
      return new detailMail;
    case PanelId::sendMail:
      return new sendMail;
    case PanelId::GMLayer:
      return new GMLayer;
    default: {
      auto* layer = new RecordingPanel;
      layer->init();
      return layer;
    }
  }
}

const ReplyIndex& MailWorld::replyIndex() const {
  // Built on the first call and kept for the whole process, so the returned reference stays valid
  // across tests.
  static const ReplyIndex families({&mailReplies()});
  return families;
}

void RecordingPanel::onEnterTransitionStart(void* record) {
  ++entries;
  // Has to be read before the base call, after which r points to freed memory; that is why the id
  // is copied.
  const TransitionRecord* r = transitionRecordOf(record);
  lastFrom = r ? r->id : -1;
  trestle::Layer::onEnterTransitionStart(record);  // frees it
}

void MailWorld::hold(const std::vector<Mail>& mails, int total) {
  const int shown = current();
  show(PanelId::SystemLayer);
  // A failed assertion returns from hold alone: the earlier panel is not shown again, and the
  // calling test goes on.
  ASSERT_TRUE(deliver(mailList(total < 0 ? static_cast<int>(mails.size()) : total, mails)));
  if (shown != PanelId::SystemLayer) show(shown);
  // Throws away the requests queued by the switches, so the test's next sent() starts empty.
  sent();
}

void MailWorld::TearDown() {
  testsupport::resetGameWorld();
  HeadlessTest::TearDown();
}

void MailWorld::show(int id, int fromId, long payload) {
  // With a negative fromId there is no record, and the payload is dropped with it.
  switchPanel(id, fromId >= 0 ? newTransitionRecord(fromId, payload) : nullptr);
  frames.step();
}

trestle::Node* MailWorld::panel(int id) const {
  return panels->getNodeById(static_cast<unsigned>(id));
}

int MailWorld::current() const {
  return static_cast<int>(panels->getCurrentLayerId());
}

bool MailWorld::deliver(const Bytes& payload) {
  const bool ran = testsupport::dispatchPayload(replyIndex(), payload);
  frames.step();
  return ran;
}

std::vector<Bytes> MailWorld::sent() {
  return testsupport::takeSentPayloads();
}

// The last toast in child order, or null when the scene has none; sceneToastTexts reads all of
// them.
ToastLayer* MailWorld::sceneToast() const {
  ToastLayer* last = nullptr;
  for (trestle::Ref* r : scene->children())
    if (auto* t = dynamic_cast<ToastLayer*>(r)) last = t;
  return last;
}

std::vector<std::string> MailWorld::sceneToastTexts() const {
  std::vector<std::string> texts;
  for (trestle::Ref* r : scene->children())
    if (auto* t = dynamic_cast<ToastLayer*>(r))
      for (const std::string& s : trestle::NodeQuery::texts(t)) texts.push_back(s);
  return texts;
}

tagUserInfo& MailWorld::user() {
  return testsupport::userRecord(g);
}

}  // namespace mailtest
