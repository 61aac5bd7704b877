/*
 * Runs the log-in screen: it shows the chosen zone, fetches the zone list, checks the channel
 * session and connects to the game server. Entering builds the widgets, fills them from the
 * key-value store, starts a timer that waits for a channel code, and loads the list from the web
 * or the cache file. Replies return through onWebRequestRet or onWebRequestFailed and are told
 * apart by tag. The zone choice lives in GlobalUserData (list, index, host, port) and is mirrored
 * in the store by safeLogonData and read back by getLogonData. enterGame then connects to that
 * host.
 */
#include "entry/LoginUiLayer.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "control/AccountPopupSeams.h"
#include "control/CMenuUi.h"
#include "control/NetPopUpBox.h"
#include "control/PageTableView.h"
#include "control/PanelMap.h"
#include "control/ToastLayer.h"
#include "core/GameActivityInfo.h"
#include "core/GameCopyData.h"
#include "core/GlobalUserData.h"
#include "core/JavaCalls.h"
#include "core/LabelHelpers.h"
#include "core/LocalCard.h"
#include "core/LocalUserInfo.h"
#include "core/QuitGame.h"
#include "core/SettingsKeys.h"
#include "core/TimeNow.h"
#include "control/SocialPopupSeams.h"
#include "core/LoginConfig.h"
#include "entry/ServerListXml.h"
#include "entry/SessionCheckXml.h"
#include "entry/ZoneStatus.h"
#include "net/protocol/AnalyPackange.h"
#include "net/web/FormBody.h"
#include "net/web/WebRequest.h"
#include "net/web/WebServiceConfig.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/assets/SpriteFrameCache.h"
#include "trestle/base/Log.h"
#include "trestle/base/Random.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/services/AudioPlayer.h"
#include "trestle/services/KeyValueStore.h"

using trestle::Point;
using trestle::Size;

namespace {

constexpr const char* kFont = "Arial";
constexpr const char* kTextSheet = "ui/Comm/textImg.plist";
constexpr int kQuitToastZ = 2000;

// The channel's log-in is started once per process, by the first check.
bool s_bFirstLogonCheck = true;

GlobalUserData* user() {
  return GlobalUserData::getInstance();
}
trestle::KeyValueStore& store() {
  return trestle::KeyValueStore::instance();
}
Size winSize() {
  return trestle::Director::instance().winSize();
}

// The game-server address field takes at most 19 characters; a longer
// address is refused (the field is left as it was) rather than cut into a
// different one.
bool setHost(const std::string& ip, int port) {
  // A length equal to kHostSize is refused as well, which leaves room for the terminating zero.
  if (ip.size() >= static_cast<size_t>(GlobalUserData::kHostSize)) {
    trestle::log("LoginUiLayer: address of %zu characters refused", ip.size());
    return false;
  }
  GlobalUserData* u = user();
  // memcpy brings no terminating zero, so the whole field is cleared first; this also removes the
  // tail of a longer earlier address. An empty address leaves host[0] at zero, which
  // applyServerList and enterGame read as "no address yet".
  std::memset(u->host, 0, sizeof u->host);
  std::memcpy(u->host, ip.data(), ip.size());
  // The port changes only together with the host, so a refused address leaves the old pair intact.
  u->port = port;
  return true;
}

}  // namespace

// Makes the next logonWubCheck start the channel's log-in again, as in a fresh process.
void LoginUiLayer::resetProcessFlags() {
  s_bFirstLogonCheck = true;
}

LoginUiLayer* LoginUiLayer::create() {
  auto* layer = new LoginUiLayer();
  layer->init();
  layer->autorelease();
  return layer;
}

void LoginUiLayer::addLayerObj(trestle::LayerMultiplexer* multiplexer) {
  PanelMap::addPanels(multiplexer);
}

// Touches are neither swallowed here nor claimed by touchBegan, so this layer doesn't keep them
// from the buttons or the zone list.
bool LoginUiLayer::init() {
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  setTouchPriority(0);
  setSwallowsTouches(false);
  trestle::SpriteFrameCache::instance().addFramesFromFile(kTextSheet);
  if (user()->musicOn) trestle::AudioPlayer::instance().playMusic(kMusic, true);
  return true;
}

// ---------------------------------------------------------------------------
// [SECTION] Entering and leaving

void LoginUiLayer::onEnter() {
  m_bBlocked = false;
  GlobalUserData* u = user();
  u->bLoginUI = true;
  // Data of a game that was left is dropped here, and the pointer is cleared so that a second
  // entry doesn't delete it again. The activity copy below is treated the other way: made once,
  // then kept for later visits.
  if (u->gameCopyData) {
    delete u->gameCopyData;
    u->gameCopyData = nullptr;
  }
  if (!u->gameActivityCopy) {
    u->gameActivityCopy = new GameActivityCopy();
    u->gameActivityCopy->deserialize();
  }

  Layer::onEnter();
  trestle::log("LoginUiLayer entered");
  buildScreen();
  // Needs the labels from buildScreen. It shows the stored zone at once, before a list has
  // arrived.
  getLogonData();

  // Polls until a channel code turns up; logonWubCheck takes itself off the schedule then.
  schedule(trestle::timer(&LoginUiLayer::logonWubCheck), kCheckInterval);

  if (u->bBackToLogin) {
    // Back from the game: the list of this run stands in the cache.
    useCachedServerList();
    // Cleared only after the list has been applied, because parseData reads the flag to keep the
    // notice from showing again on the way back from the game.
    u->bBackToLogin = false;
  } else {
    showWaitOverlay();
    sendServerListRequest();
  }
}

// The packet pump can outlive this layer, so its callback is withdrawn here. The pointers are
// cleared along with the children they refer to; methods such as setStatusLabel test them for
// null.
void LoginUiLayer::onExit() {
  m_bBlocked = false;
  if (AnalyPackange::hasInstance()) AnalyPackange::getInstance()->setNotNetMenuDeleGate(nullptr, nullptr);
  removeAllChildren(true);
  m_bg = nullptr;
  m_zoneLabel = m_statusLabel = nullptr;
  m_zoneListSprite = nullptr;
  m_menu = nullptr;
  Layer::onExit();  // leaves the touch dispatcher
}

bool LoginUiLayer::touchBegan(trestle::Touch*) {
  return false;
}

void LoginUiLayer::buildScreen() {
  const Size win = winSize();

  long long seed = getSecondNow() % 12345678 + trestle::Random::current().next();
  // The remainder of a negative number is negative in C++ and would give a file name such as
  // "ui/Bg-2.jpg". Seeds from 0 up pick one of Bg0 to Bg4: 12 % 5 = 2 gives "ui/Bg2.jpg".
  if (seed < 0) seed = 0;
  char bgName[32];
  std::snprintf(bgName, sizeof bgName, "ui/Bg%d.jpg", static_cast<int>(seed % 5));
  m_bg = trestle::Sprite::create(bgName);
  if (m_bg) {
    m_bg->setPosition(win.width / 2, win.height / 2);
    addChild(m_bg);
  }

  const char* buttons[] = {"ui/ServerBtn.png", "ui/selServerBtn.png", "ui/enterGameBtn.png"};
  m_menu = CMenuUi::create();
  m_menu->createByName(buttons, 3);
  m_menu->setItemTag(kZoneButtonTag);
  m_menu->setDeleGate(this);
  addChild(m_menu, 0, kMenuTag);

  m_zoneLabel = trestle::TextLabel::create("", kFont, 30);
  m_statusLabel = trestle::TextLabel::create("", kFont, 22);
  if (trestle::MenuItem* zone = m_menu->getItemByTag(kZoneButtonTag)) {
    zone->setPosition(win.width * 0.3f, win.height * 0.28f);
    const Size size = zone->contentSize();
    // Both labels are children of the button and use its coordinates. They start on the same spot;
    // setStatusLabel later moves the status to the right of the name.
    m_zoneLabel->setPosition(size.width / 2 - 30, size.height / 2);
    m_statusLabel->setPosition(size.width / 2 - 30, size.height / 2);
    zone->addChild(m_zoneLabel);
    zone->addChild(m_statusLabel);
  } else {
    // Without its picture the labels still show where the button would be.
    m_zoneLabel->setPosition(win.width * 0.3f - 30, win.height * 0.28f);
    m_statusLabel->setPosition(win.width * 0.3f - 30, win.height * 0.28f);
    addChild(m_zoneLabel);
    addChild(m_statusLabel);
  }
  if (trestle::MenuItem* choose = m_menu->getItemByTag(kChooseZoneTag)) {
    choose->setPosition(win.width * 0.75f, win.height * 0.28f);
    m_menu->AddString(kChooseZoneTag, trestle::TextLabel::create("点击选区", kFont, 30));
  }
  if (trestle::MenuItem* enter = m_menu->getItemByTag(kEnterTag)) {
    enter->setPosition(win.width * 0.5f, win.height * 0.17f);
  }

  char version[32];
  // Gives "V 6.00.00(12)": the two-digit fields are padded with zeros.
  std::snprintf(version, sizeof version, "V %d.00.%02d(%02d)", 6, 0, 12);
  trestle::TextLabel* versionLabel = trestle::TextLabel::create(version, kFont, 30);
  versionLabel->setAnchorPoint(Point(0, 1));
  // The label hangs from its top left corner, 5 in from the picture's left edge, or from the
  // screen's edge when there is no picture.
  if (m_bg) {
    const trestle::Rect box = m_bg->boundingBox();
    versionLabel->setPosition(box.origin.x + 5, box.origin.y + box.size.height);
  } else {
    versionLabel->setPosition(5, win.height);
  }
  addChild(versionLabel);
}

// ---------------------------------------------------------------------------
// [SECTION] The stored zone

bool LoginUiLayer::getLogonData() {
  trestle::KeyValueStore& s = store();
  // kIsExisted tells whether a zone was ever stored. The false result makes applyServerList store
  // one; without the test, the defaults of the missing keys would be taken for a zone.
  if (!s.getBool(settings::kIsExisted, false)) return false;
  if (m_zoneLabel) m_zoneLabel->setString(s.getString(settings::kServerName));
  setStatusLabel(s.getInt(settings::kStatus, 0));
  GlobalUserData* u = user();
  u->selServerIndex = s.getInt(settings::kSelServerIndex, 0);
  setHost(s.getString(settings::kIPAddress), s.getInt(settings::kPort, 0));
  return true;
}

// Stores the zone that selServerIndex points to in serverList, so both must be set before the
// call. An index outside the list, including 0 with an empty list, leaves the stored zone as it
// was.
void LoginUiLayer::safeLogonData() {
  GlobalUserData* u = user();
  const int index = u->selServerIndex;
  if (index < 0 || index >= static_cast<int>(u->serverList.size())) {
    trestle::log("LoginUiLayer: no zone %d of %zu to store", index, u->serverList.size());
    return;
  }
  const Server& zone = u->serverList[static_cast<size_t>(index)];
  trestle::KeyValueStore& s = store();
  s.setString(settings::kServerName, zone.name);
  s.setString(settings::kIPAddress, zone.ip);
  s.setInt(settings::kPort, zone.port);
  s.setInt(settings::kStatus, zone.status);
  s.setInt(settings::kSelServerIndex, index);
  if (!s.getBool(settings::kIsExisted, false)) s.setBool(settings::kIsExisted, true);
  s.flush();
}

// Finds the stored zone in the current list by address and port, not by index, as a new list may
// have another order: a zone that moved from place 2 to place 4 is still found. The name label is
// refreshed on the way. Without a match the status is 1.
int LoginUiLayer::getCurrentStatue() {
  trestle::KeyValueStore& s = store();
  const std::string ip = s.getString(settings::kIPAddress);
  const int port = s.getInt(settings::kPort, 0);
  for (const Server& zone : user()->serverList) {
    if (zone.ip == ip && zone.port == port) {
      if (m_zoneLabel) m_zoneLabel->setString(zone.name);
      return zone.status;
    }
  }
  return 1;
}

void LoginUiLayer::setStatusLabel(int status) {
  if (!m_statusLabel || !m_zoneLabel) return;
  const ZoneStatus shown = ZoneStatus::of(status);
  m_statusLabel->setString(shown.text);
  m_statusLabel->setColor(shown.color);
  // Puts the status directly behind the name, so the name must be set before this is called. With
  // the name centred at 100 and 80 wide, and a status 40 wide, x is 100 + 40 + 20 = 160 and the
  // status spans 140 to 180.
  const float x = m_zoneLabel->position().x + m_zoneLabel->contentSize().width / 2 +
                  m_statusLabel->contentSize().width / 2;
  m_statusLabel->setPosition(x, m_zoneLabel->position().y);
}

// ---------------------------------------------------------------------------
// [SECTION] Web requests

void LoginUiLayer::showWaitOverlay() {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  // The overlay hangs on the running scene, not on this layer, and the tag keeps it single: a
  // second request while it shows adds no other. removeWaitOverlay finds it by the same tag.
  if (!scene || scene->getChildByTag(kWaitOverlayTag)) return;
  auto* box = new NetPopUpBox();
  if (box->addToParent()) box->setTag(kWaitOverlayTag);
}

void LoginUiLayer::removeWaitOverlay() {
  if (trestle::Scene* scene = trestle::Director::instance().runningScene())
    scene->removeChildByTag(kWaitOverlayTag, true);
}

// The tag passed along comes back with the reply or the failure and decides there how it is
// handled.
void LoginUiLayer::sendServerListRequest() {
  const std::string url = WebServiceConfig::shared().url(WebServiceConfig::kWebService, kServerListPage);
  const std::string body = FormBody().add("PartnerID", LoginConfig::shared().partnerId).str();
  trestle::log("LoginUiLayer: zone list from %s", url.c_str());
  WebRequest::create()->getData(this, url.c_str(), body.data(), static_cast<int>(body.size()), kTagGameServer,
                                true);
}

void LoginUiLayer::sendSessionCheck(const char* code) {
  const std::string url =
      WebServiceConfig::shared().url(LoginConfig::kSessionCheckService, kSessionCheckPage);
  const char* imei = getTelephonyImei();
  // Both values percent-encoded: a session code holding "&", "=" or "+"
  // would otherwise change the form.
  const std::string body = FormBody().add("IMei", imei ? imei : "").add("sid", code).str();
  trestle::log("LoginUiLayer: session check at %s", url.c_str());
  WebRequest::create()->getData(this, url.c_str(), body.data(), static_cast<int>(body.size()),
                                kTagSessionCheck, true);
}

void LoginUiLayer::onWebRequestRet(const char* data, const char* tag) {
  removeWaitOverlay();
  if (std::strcmp(tag, kTagGameServer) == 0) {
    ServerListXml list;
    list.parse(data);
    if (!list.isUsable()) {
      // A truncated body or an error page must not destroy the list that
      // worked last time: the cache stays, and the screen goes on with it.
      trestle::log("LoginUiLayer: zone list reply unusable, the cached list stays");
      useCachedServerList();
      return;
    }
    trestle::FileSystem& files = trestle::FileSystem::instance();
    // The reply is saved as received, and only after it has parsed as usable, so
    // useCachedServerList can read it with the same parser. A failed save costs just the cache;
    // the list is still applied.
    if (!files.writeText(files.writableFile(kCacheFile), data))
      trestle::log("LoginUiLayer: cannot save %s", kCacheFile);
    applyServerList(list);
  } else if (std::strcmp(tag, kTagSessionCheck) == 0) {
    parseKXData(data);
  }
}

// The two requests fail differently: without a session check the player can only be told and
// offered to quit, while a missing zone list falls back on the cache.
void LoginUiLayer::onWebRequestFailed(const char* error, const char* tag) {
  trestle::log("LoginUiLayer: %s failed: %s", tag, error ? error : "");
  removeWaitOverlay();
  if (std::strcmp(tag, kTagSessionCheck) == 0) {
    hideWebView();
    showQuitToast(kSessionFailText);
  } else if (std::strcmp(tag, kTagGameServer) == 0) {
    useCachedServerList();
  }
}

void LoginUiLayer::useCachedServerList() {
  trestle::FileSystem& files = trestle::FileSystem::instance();
  const std::optional<std::string> cached = files.readText(files.writableFile(kCacheFile));
  if (cached) {
    ServerListXml list;
    list.parse(cached->c_str());
    if (list.isUsable()) {
      applyServerList(list);
      return;
    }
    // A damaged cache, or one without a zone, leaves nothing to choose:
    // it counts as no cache, so the player is told instead of facing an
    // empty zone button.
    trestle::log("LoginUiLayer: %s holds no zone", kCacheFile);
  }
  // Reached when the cache is absent or unusable. The connection state picks the text, to tell a
  // missing network from an unstable one.
  hideWebView();
  showQuitToast(isConnectingToInternet() ? kUnstableText : kNoNetworkText);
}

// Brings list, store and labels into agreement. On a first run with index 0 and no host,
// getLogonData returns false and safeLogonData stores zone 0. That fills the store but not the
// host, so the block below copies the first zone's address, which getLogonData does on later runs.
void LoginUiLayer::applyServerList(const ServerListXml& list) {
  parseData(list);
  GlobalUserData* u = user();
  if (!getLogonData()) safeLogonData();
  if (u->host[0] == '\0' && !u->serverList.empty()) {
    u->selServerIndex = 0;
    const Server& first = u->serverList.front();
    if (m_zoneLabel) m_zoneLabel->setString(first.name);
    setHost(first.ip, first.port);
    safeLogonData();
  }
  // getCurrentStatue runs first as the argument and may change the name; the status is then placed
  // by the new name's width. It also replaces the stored status with the one from the current
  // list.
  setStatusLabel(getCurrentStatue());
}

void LoginUiLayer::parseData(const ServerListXml& list) {
  GlobalUserData* u = user();
  u->serverList = list.zones;
  trestle::log("LoginUiLayer: %zu zones, notice %d", u->serverList.size(), list.noticeFlag);
  // The notice needs a flag of exactly 1 and is left out when the player returns from the game.
  if (list.noticeFlag == 1 && !u->bBackToLogin) {
    if (trestle::Node* notice = newGameNoticeLayer()) addChild(notice);
  }
}

// Turns the session reply into the local account. The fields are set before safeImei and
// safeUserName are called. The flag set here is what enterGame accepts in place of a device IMEI.
void LoginUiLayer::parseKXData(const char* text) {
  SessionCheckXml reply;
  if (!reply.parse(text)) {
    showQuitToast(kSessionFailText);
    return;
  }
  if (!reply.accepted()) {
    hideWebView();
    showQuitToast(kSessionFailText);
    return;
  }
  LocalUserInfo* account = user()->localUserInfo;
  if (!account) return;
  account->setId(reply.id);
  account->setName(reply.name);
  account->setFlag(true);
  account->setImei(reply.imei);
  account->setUserName(reply.name);
  account->safeImei();
  account->safeUserName();
  trestle::log("LoginUiLayer: session accepted");
}

// ---------------------------------------------------------------------------
// [SECTION] The channel check

void LoginUiLayer::logonWubCheck(float) {
  // The static flag limits this automatic start to one per process, so a later log-in screen goes
  // straight to waiting for the code. enterGame can start the channel's log-in again.
  if (s_bFirstLogonCheck) {
    s_bFirstLogonCheck = false;
    yelkoInterface(kChannelLogin);
  }
  const char* code = user()->channelCode;
  // No code yet: the timer stays scheduled and the next tick looks again.
  if (!code || !*code) return;
  showWaitOverlay();
  sendSessionCheck(code);
  // One check is sent per entry; without this, each further tick would send another.
  unschedule(trestle::timer(&LoginUiLayer::logonWubCheck));
}

// ---------------------------------------------------------------------------
// [SECTION] Buttons and the zone list

void LoginUiLayer::menuCallBack(trestle::Node*, void* tag) {
  // Set while a connection is being made, so the zone can't be changed under it. notNetCallBack
  // lifts it when the attempt fails.
  if (m_bBlocked) return;
  switch (menuTagOf(tag)) {
    case kChooseZoneTag:
      chooseZone();
      break;
    case kEnterTag:
      enterGame();
      break;
    default:
      break;
  }
}

void LoginUiLayer::chooseZone() {
  // Without zones there is nothing to list, and a list already open must not get a second one on
  // top.
  if (user()->serverList.empty() || m_zoneListSprite) return;
  addZoneList();
  if (m_menu) m_menu->setVisible(false);
}

void LoginUiLayer::addZoneList() {
  const Size win = winSize();
  m_zoneListSprite = trestle::Sprite::create(kZoneListImage);
  if (!m_zoneListSprite) {
    trestle::log("LoginUiLayer: no picture %s", kZoneListImage);
    return;
  }
  m_zoneListSprite->setPosition(win.width / 2, win.height / 2);
  addChild(m_zoneListSprite);
  const Size panel = m_zoneListSprite->contentSize();
  // Together with the position (10, 10) this leaves a margin of 10 below and above: on a panel 600
  // high the table is 580 high and runs from 10 to 590.
  auto* table = new PageTableView(trestle::ScrollDirection::Vertical, Size(panel.width, panel.height - 20));
  // This layer supplies the rows in createCellForTable and receives the choice in
  // tableCellTouchedCallBack.
  table->setTableViewDelegate(this);
  table->setTableViewScrollPage(kZonesPerPage, static_cast<int>(user()->serverList.size()), 0);
  table->setDisPageCode(false);
  table->setPosition(10, 10);
  m_zoneListSprite->addChild(table);
  // Gives up the reference from new; from here the sprite owns the table, and removing the sprite
  // removes both.
  table->release();
}

// Every page build lists the whole zone list, so all zones stand in one
// scrolling column whatever the paging says.
void LoginUiLayer::createCellForTable(trestle::RefArray* rows, int) {
  // Rows are added in the order of serverList, and tableCellTouchedCallBack relies on that when it
  // uses a cell's index to find the zone.
  for (const Server& zone : user()->serverList) {
    trestle::TextLabel* name = trestle::TextLabel::create(zone.name, kFont, 40);
    const ZoneStatus shown = ZoneStatus::of(zone.status);
    trestle::TextLabel* status = trestle::TextLabel::create(*shown.text ? shown.text : " ", kFont, 25);
    status->setColor(shown.color);
    // The status is a child of the name, so the name's width is its right edge in these
    // coordinates. A name 200 wide and a status 60 wide give x = 230, and the status starts at
    // 200.
    status->setPosition(name->contentSize().width + status->contentSize().width / 2,
                        name->contentSize().height / 2);
    name->addChild(status, 0, 100);
    rows->add(name);
  }
}

void LoginUiLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, trestle::Point,
                                            int) {
  GlobalUserData* u = user();
  // The list may be shorter than the index of the touched cell, so the index is checked before it
  // is used.
  if (!cell || cell->index() >= u->serverList.size()) return;
  const int index = static_cast<int>(cell->index());
  // Index and zone are taken before the list is removed, as the cell goes away with the table that
  // holds it.
  const Server zone = u->serverList[cell->index()];
  if (m_zoneListSprite) {
    m_zoneListSprite->removeFromParent(true);
    m_zoneListSprite = nullptr;
  }
  if (m_menu) m_menu->setVisible(true);
  // The index must be set before safeLogonData, which stores the zone it points to, and the name
  // before setStatusLabel, which measures it.
  u->selServerIndex = index;
  if (m_zoneLabel) m_zoneLabel->setString(zone.name);
  setStatusLabel(zone.status);
  setHost(zone.ip, zone.port);
  safeLogonData();
}

// ---------------------------------------------------------------------------
// [SECTION] Entering the game

void LoginUiLayer::enterGame() {
  GlobalUserData* u = user();
  // Failures of this attempt are to be reported again.
  if (AnalyPackange::hasInstance()) AnalyPackange::getInstance()->bNetDialogShown = 0;

  // Without an IMEI and without an account that passed the session check, the player gets the
  // binding layer instead of a connection.
  if (!getTelephonyImei() && !(u->localUserInfo && u->localUserInfo->getFlag())) {
    if (trestle::Node* bind = newBandNameLayer(true)) addChild(bind);
    return;
  }
  if (u->serverList.empty() || m_bEntering) return;
  // The channel's log-in is started and this attempt ends. m_bEntering is still false, so the
  // button works again once the code has come.
  if (!u->channelCode || !*u->channelCode) {
    yelkoInterface(kChannelLogin);
    return;
  }

  // Set after all the early returns, so an attempt that stopped there doesn't lock out the next
  // press.
  m_bEntering = true;
  const Size win = winSize();
  trestle::TextLabel* waiting =
      CreateTexts(kEnteringText, kFont, 22, trestle::Color3(0, 0, 0), trestle::Color3(247, 153, 19), false);
  waiting->setPosition(win.width * 0.5f, win.height * 0.1f);
  addChild(waiting);

  // Falls back on the stored address when none has been set in this run.
  if (u->host[0] == '\0')
    setHost(store().getString(settings::kIPAddress), store().getInt(settings::kPort, 0));
  m_bBlocked = true;
  if (u->localCard) u->localCard->initData();
  connectToZone();
}

void LoginUiLayer::connectToZone() {
  GlobalUserData* u = user();
  trestle::log("LoginUiLayer: connecting to %s:%d", u->host, u->port);
  AnalyPackange* pump = AnalyPackange::getInstance();
  // Registered before the connection is started, so that a failure during the start already
  // reaches notNetCallBack.
  pump->setNotNetMenuDeleGate(this, trestle::item(&LoginUiLayer::notNetCallBack));
  pump->initConNet();
  // The flag lives in GlobalUserData and outlasts this layer, so a second attempt or a later
  // log-in screen doesn't schedule the pump twice. The timer's target is the pump itself, which
  // keeps packets being read after this screen has gone.
  if (!u->bConnectStarted) {
    u->bConnectStarted = 1;
    trestle::Director::instance().scheduler().schedule(
        pump, trestle::timer(&AnalyPackange::getPackangeAnalysis), 0, false);
  }
}

// The connection failed: both flags are lifted, one for the menu as a whole and one for enterGame,
// so that the player can choose another zone or try again.
void LoginUiLayer::notNetCallBack(trestle::Ref*) {
  m_bBlocked = false;
  m_bEntering = false;
}

// ---------------------------------------------------------------------------
// [SECTION] Quitting

void LoginUiLayer::showQuitToast(const char* text) {
  ToastLayer* toast = ToastLayer::prompt(text);
  if (!toast) return;
  // The button leads through quitCallBack to quitGame, so this toast is meant for failures that
  // end the log-in.
  toast->showOk(this, trestle::item(&LoginUiLayer::quitCallBack), kQuitCaption);
  toast->setClickRemove(false);
  toast->addToRunningScene(kQuitToastZ);
}

void LoginUiLayer::quitCallBack(trestle::Ref*) {
  quitGame();
}
