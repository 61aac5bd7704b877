/*
 * Builds and takes down the scene that the sign-in and task tests run in, and gives them ways to
 * feed replies in and read requests out. SetUp declares the pictures before any screen is made,
 * installs the recording dialogs and the calendar, then fills the multiplexer so that a layer's
 * index is its panel id. deliver() sends a payload to the reply handlers, while sent() empties the
 * client's request queue. TearDown undoes the installs and destroys the singletons, so no state
 * passes to the next test.
 */
#include "HubWorld.h"

#include "core/UserInfoRecords.h"
#include "hub/TaskMoneyLayer.h"
#include "trestle/assets/Texture.h"
#include "trestle/testing/AssetFixture.h"
#include "support/WireTraffic.h"

namespace hubtest {

// A null node is accepted too, since the cast then gives null.
std::string imageOf(const trestle::Node* node) {
  auto* sprite = dynamic_cast<const trestle::Sprite*>(node);
  if (!sprite || !sprite->texture()) return "";
  return sprite->texture()->name();
}

bool hasChildImage(const trestle::Node* node, const std::string& image) {
  if (!node) return false;
  for (trestle::Ref* r : node->children())
    if (imageOf(static_cast<const trestle::Node*>(r)) == image) return true;
  return false;
}

void HubWorld::SetUp() {
  HeadlessTest::SetUp();
  assets()
      // The panel frame and its header.
      .image("ui/MainMid.png", 700, 1000)
      .image("ui/CommMenu.png", 150, 70)
      .image("ui/CommMenuMid.png", 300, 60)
      .frames({"returnBtnStr.png", "TaskMoneyTitleStr.png"}, 100, 40)
      // The paged list and the toasts.
      .image("ui/PageBG.png", 80, 40)
      .image("ui/Message.png", 600, 400)
      // Task rows.
      .image("ui/listBG.png", 680, 120)
      .images({"ui/taskGet.png", "ui/taskNotGet.png"}, 80, 40)
      // The sign-in calendar.
      .image("ui/everydayBg.jpg", 600, 900)
      .image("logon/closeBtn.png", 60, 60)
      .image("ui/Comm/check.png", 30, 30)
      .image("newGuide/box.png", 100, 100)
      .images({"newGuide/q_01.png", "newGuide/q_02.png", "newGuide/q_03.png", "newGuide/q_04.png",
               "newGuide/q_05.png", "newGuide/q_06.png", "newGuide/q_07.png"},
              50, 50);
  for (int icon = 1; icon <= 12; ++icon)
    assets().image("taskIcon/taskIcon" + std::to_string(icon) + ".png", 100, 100);

  NetDialogs::install(&dialogs);
  SignInScreens::install(&calendar);
  // A global flag, so a value left by an earlier test is cleared.
  isFight = false;

  scene = trestle::Scene::create();
  panels = trestle::LayerMultiplexer::create(trestle::Layer::create());
  // Starts at 1 because the multiplexer was created with layer 0.
  for (int id = 1; id < kPanels; ++id) {
    if (id == kTaskPanel) {
      auto* tasks = new TaskMoneyLayer;
      panels->addLayer(tasks);
      // Gives up the reference from new; the multiplexer keeps the layer alive.
      tasks->release();
    } else {
      panels->addLayer(trestle::Layer::create());
    }
  }
  scene->addChild(panels, 0, 0);
  trestle::Director::instance().runWithScene(scene);
  g = GlobalUserData::getInstance();
}

void HubWorld::TearDown() {
  // The dialogs and calendar are members of the fixture, so the installed pointers must be cleared
  // before it is destroyed.
  NetDialogs::install(nullptr);
  SignInScreens::install(nullptr);
  CCTcpClient::destroyInstance();
  GlobalUserData::distroyInstance();
  LMMemData::destroyInstance();
  HeadlessTest::TearDown();
}

bool HubWorld::deliver(const Bytes& payload) {
  static const ReplyIndex families({&signInReplies(), &taskReplies()});
  return testsupport::dispatchPayload(families, payload);
}

std::vector<Bytes> HubWorld::sent() {
  std::vector<Bytes> out;
  // Each request taken belongs to the caller and is deleted here. Requests without data are
  // dropped.
  while (CCTcpRequest* r = CCTcpClient::getInstance()->takeRequest()) {
    if (r->data && r->size > 0) out.emplace_back(r->data, r->data + r->size);
    delete r;
  }
  return out;
}

std::vector<std::string> HubWorld::netToasts() const {
  std::vector<std::string> texts;
  for (const auto& shown : dialogs.shown())
    if (shown.kind == RecordingNetDialogs::Kind::Toast) texts.push_back(shown.text);
  return texts;
}

void HubWorld::setUser(int stamina, int maximum, int32_t lastWord) {
  if (!g->userData) g->userData = new tagUserInfo;
  g->userData->nTired = stamina;
  // Stored in 8 bits: a maximum of 300 would become 44.
  g->userData->cbMaxTired = static_cast<uint8_t>(maximum);
  g->userData->nNameColor = lastWord;
}

}  // namespace hubtest
