/*
 * Builds and tears down the scene the menu tests run in, and gives them helpers to switch panels,
 * read requests and feed replies. SetUp declares pictures and Java methods first, then fills the
 * multiplexer with a layer for each id and runs the scene. From there a test calls show(), takes
 * the panel's requests with sent() and answers them with deliver(). The TCP client, user data and
 * web configuration are shared by the whole process, so TearDown discards them after each test.
 */
#include "MenusWorld.h"

#include <algorithm>
#include <cstring>

#include "control/PanelIds.h"
#include "core/ChargeType.h"
#include "core/LMMemData.h"
#include "core/UserInfoRecords.h"
#include "hub/ArticleLayer.h"
#include "hub/ExplainLayer.h"
#include "support/WebViewCalls.h"
#include "hub/GameNotice.h"
#include "hub/ShopLayer.h"
#include "hub/SteategyLayer.h"
#include "hub/SystemLayer.h"
#include "hub/gameExplainLayer.h"
#include "hub/renameLayer.h"
#include "hub/sysSetting.h"
#include "net/commands/CardCommands.h"
#include "net/protocol/ReplyIndex.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "net/web/WebServiceConfig.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/InputMethod.h"
#include "support/WireTraffic.h"

namespace menustest {

namespace {

// The caller owns one reference to the layer it gets back. An id without a case gets a
// RecordingPanel, so every slot can be filled and a switch to it can be observed.
trestle::Layer* makeFor(int id) {
  switch (id) {
    case PanelId::ArticleLayer:
      return new ArticleLayer;
    case PanelId::ShopLayer:
      return new ShopLayer;
    case PanelId::SteategyLayer:
      return new SteategyLayer;
    case PanelId::SystemLayer:
      return new SystemLayer;
    case renameLayerReplies::kPanelId:
      return new renameLayer;
    case PanelId::sysSetting:
      return new sysSetting;
    case PanelId::gameExplainLayer:
      return new gameExplainLayer;
    case PanelId::ExplainLayer:
      return new ExplainLayer;
    case PanelId::GameNotice:
      return new GameNotice;
    default:
      return RecordingPanel::make();
  }
}

}  // namespace

// The base fixture comes first because the asset and Java fakes are used straight after it.
// Pictures have to be declared before a panel asks for them.
void MenusWorld::SetUp() {
  HeadlessTest::SetUp();
  assets()
      // The panel frame and its header.
      .image("ui/MainMid.png", 700, 1000)
      .image("ui/CommMenu.png", 150, 70)
      .image("ui/CommMenuMid.png", 300, 60)
      .frames({"returnBtnStr.png", "bagStr.png", "shopStr.png", "strategyStr.png", "systemBtnStr.png",
               "systemSetStr.png", "renameStr.png", "gameInfo.png", "gameInfoStr.png", "affirmBtnStr.png",
               "cancelBtnStr.png"},
              100, 40)
      // Lists, badges, toasts and boxes.
      .image("ui/PageBG.png", 80, 40)
      .image("ui/newInfo.png", 30, 30)
      .image("ui/Message.png", 600, 400)
      .image("ui/button.png", 180, 70)
      // Menu banners and icons.
      .images({"menuIcon/ADBad.jpg", "menuIcon/ADShop1.jpg", "menuIcon/ADStrategy.jpg"}, 680, 260)
      .images({"menuIcon/CardEvolve.png", "menuIcon/wareHouse.png",  "menuIcon/CardFrag.png",
               "menuIcon/WeaponFrag.png", "menuIcon/ShopGood.png",   "menuIcon/ShopLimit.png",
               "menuIcon/Charge.png",     "menuIcon/giftMenu.png",   "menuIcon/GameExplain.png",
               "menuIcon/CardShow.png",   "menuIcon/Friend.png",     "menuIcon/Mail.png",
               "menuIcon/GMMessage.png",  "menuIcon/GameNotice.png", "menuIcon/ReName.png",
               "menuIcon/SysSetting.png", "menuIcon/Banding.png",    "menuIcon/ModifyPW.png",
               "menuIcon/everyArri.png",  "menuIcon/ReturnLogon.png"},
              240, 160)
      // Settings rows.
      .image("ui/listBG.png", 680, 120)
      .image("ui/Comm/bgCheck.png", 50, 50)
      .image("ui/Comm/check.png", 40, 40)
      // Rename, help and notice.
      .image("ui/chooseInputName.png", 600, 400)
      .image("ui/explain.png", 640, 800)
      .image("ui/Comm/MenuBtn.png", 400, 100);

  java().define(kGameClass, "wakeLockCloseOrOpen", "(I)V");
  testsupport::defineWebView(java());

  scene = trestle::Scene::create();
  // This panel takes id 0 as the multiplexer's first layer, which is why the loop below starts at
  // 1.
  RecordingPanel* home = RecordingPanel::make();
  panels = trestle::LayerMultiplexer::create(home);
  home->release();
  // A layer's id is its position, so layers are added one after another without gaps, from 1 to
  // 66. Skipping one would shift all the panels behind it.
  for (int id = 1; id < kPanels; ++id) {
    trestle::Layer* layer = makeFor(id);
    panels->addLayer(layer);
    // Drops the creator's reference; the multiplexer keeps the layer alive from here on.
    layer->release();
  }
  scene->addChild(panels, 0, 0);
  trestle::Director::instance().runWithScene(scene);
  g = GlobalUserData::getInstance();
}

void MenusWorld::TearDown() {
  // Shared objects go before the base fixture shuts down, so that no queued request, user record
  // or charge type reaches the next test.
  CCTcpClient::destroyInstance();
  GlobalUserData::distroyInstance();
  LMMemData::destroyInstance();
  WebServiceConfig::resetShared();
  setChargeType(kDefaultChargeType);
  HeadlessTest::TearDown();
}

void MenusWorld::show(int id) {
  panels->switchTo(static_cast<unsigned>(id));
  frames.step();
}

std::vector<Bytes> MenusWorld::sent() {
  std::vector<Bytes> out;
  // Each request taken belongs to this loop, so its bytes are copied before it is deleted.
  // Requests without data are freed too but left out of the result.
  while (CCTcpRequest* r = CCTcpClient::getInstance()->takeRequest()) {
    if (r->data && r->size > 0) out.emplace_back(r->data, r->data + r->size);
    delete r;
  }
  return out;
}

bool MenusWorld::deliver(const Bytes& payload) {
  // Built on the first call and reused afterwards. It knows the card replies only.
  static const ReplyIndex families({&cardReplies()});
  return testsupport::dispatchPayload(families, payload);
}

void MenusWorld::setUser(int userId, const std::string& name) {
  // An existing record is kept, so fields other than the id and name survive a second call.
  if (!g->userData) g->userData = new tagUserInfo;
  g->userData->nUserID = userId;
  std::memset(g->userData->szName, 0, sizeof g->userData->szName);
  // At most the field size less one byte is copied, so the last byte stays zero from the memset
  // and the name is always terminated. The limit counts bytes, not characters.
  std::memcpy(g->userData->szName, name.data(), std::min(name.size(), sizeof g->userData->szName - 1));
}

std::vector<std::vector<int>> MenusWorld::intArgs(const std::string& method) const {
  std::vector<std::vector<int>> out;
  // The cast is needed because java() is not const; the recorded calls are only read.
  for (const auto& call : const_cast<MenusWorld*>(this)->java().calls(method)) {
    std::vector<int> values;
    for (const auto& arg : call.args)
      if (arg.kind == trestle::JavaArg::Kind::Int) values.push_back(arg.intValue);
    // A call without int arguments still adds an empty entry, so the size of the result equals the
    // number of calls. A single call with the int 1 gives {{1}}.
    out.push_back(values);
  }
  return out;
}

}  // namespace menustest
