#pragma once
// The log-in screen: zone choice and the way into the game.
//
// On entering it asks the web service for the zone list ("GAMESERVER",
// cached as "server.xml" in the writable directory; back from the game it
// reads the cache instead), restores the zone chosen last time from the
// settings, and checks every second whether the channel's log-in has
// delivered a session code, which it has the web service confirm
// ("KXLOGIN"). The enter button connects to the chosen zone's log-in
// server through the reply pump; the log-in replies go on from there. A
// network dialog during the attempt gives the buttons back (the pump's
// no-network callback), so the player can try again once it is gone.
//
// It stands as the child 10000 of the start screen, as a child of the
// scene the opening cartoon opens, or as the child 10000 of the scene the
// Java part's return to the log-in screen opens.
#include <string>

#include "control/MenuDeleGate.h"
#include "control/TableViewDeleGate.h"
#include "net/commands/LoginCommands.h"
#include "net/web/IWebRequestSink.h"
#include "trestle/nodes/Layer.h"

class CMenuUi;
struct ServerListXml;
namespace trestle {
class LayerMultiplexer;
class Sprite;
class TextLabel;
}  // namespace trestle

class LoginUiLayer : public trestle::Layer,
                     public MenuDeleGate,
                     public IWebRequestSink,
                     public TableViewDeleGate,
                     public LoginUiLayerReplies {
 public:
  static constexpr int kTag = 10000;
  static constexpr int kMenuTag = 100;
  static constexpr int kZoneButtonTag = 100;
  static constexpr int kChooseZoneTag = 101;
  static constexpr int kEnterTag = 102;
  static constexpr int kWaitOverlayTag = 500;
  static constexpr int kZonesPerPage = 10;
  static constexpr int kChannelLogin = 4;  // yelkoInterface: start the channel's log-in
  static constexpr float kCheckInterval = 1.0f;
  static constexpr const char* kTagGameServer = "GAMESERVER";
  static constexpr const char* kTagSessionCheck = "KXLOGIN";
  static constexpr const char* kServerListPage = "/GetPartnerServerList.aspx";
  static constexpr const char* kSessionCheckPage = "/sidInfo.aspx";
  static constexpr const char* kCacheFile = "server.xml";
  static constexpr const char* kMusic = "music/backMusic1.OGG";
  static constexpr const char* kZoneListImage = "ui/HostListFect.png";
  static constexpr const char* kSessionFailText = "您的网络暂时无法连接，请重新登录游戏或稍后再试.";
  static constexpr const char* kNoNetworkText = "本游戏需要网络支持,请将设备开启网络连接后再试.";
  static constexpr const char* kUnstableText = "网络不稳定,游戏连接失败,您可以尝试重新连接或退出游戏。";
  static constexpr const char* kEnteringText = "正在进入游戏,请耐心等待\n30秒后没有进入请退出重新登录";
  static constexpr const char* kQuitCaption = "affirmBtnStr.png";

  static LoginUiLayer* create();
  // Fills a new in-game multiplexer with panels 1 to 66 in id order (panel
  // 0 is the multiplexer's first layer, made by the caller): the panel map's
  // PanelMap::addPanels (control/PanelMap.h), under its old name.
  static void addLayerObj(trestle::LayerMultiplexer* multiplexer);

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;

  // LoginUiLayerReplies: a refused game log-in gives the buttons back.
  void setbEnterMenu(bool blocked) override { m_bBlocked = blocked; }
  void setisEntryGame(bool entering) override { m_bEntering = entering; }

  // MenuDeleGate: the zone-choice (101) and enter (102) buttons.
  void menuCallBack(trestle::Node* item, void* tag) override;
  // IWebRequestSink.
  void onWebRequestRet(const char* data, const char* tag) override;
  void onWebRequestFailed(const char* error, const char* tag) override;
  // TableViewDeleGate: the zone list, every zone in one scrolling column.
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  // The channel check, every second while the screen shows.
  void logonWubCheck(float dt);
  // The pump's no-network callback while connecting: the attempt is over.
  void notNetCallBack(trestle::Ref* sender);

  // The zone list reply (or the cache) into the player state.
  void parseData(const ServerListXml& list);
  void parseKXData(const char* text);
  // The stored zone into the labels and the player state; false when none
  // was ever stored.
  bool getLogonData();
  // The chosen zone (selServerIndex) into the settings.
  void safeLogonData();
  // The status of the stored zone in the list (its name to the label), 1
  // when the list does not hold it.
  int getCurrentStatue();
  void setStatusLabel(int status);
  void addZoneList();

  bool isEntering() const { return m_bEntering; }
  bool isBlocked() const { return m_bBlocked; }
  trestle::TextLabel* zoneLabel() const { return m_zoneLabel; }
  trestle::TextLabel* statusLabel() const { return m_statusLabel; }
  trestle::Sprite* zoneListSprite() const { return m_zoneListSprite; }
  CMenuUi* menu() const { return m_menu; }

  // The process-wide "first check" flag back to its start value (tests).
  static void resetProcessFlags();

 private:
  LoginUiLayer() = default;
  bool init() override;

  void buildScreen();
  void chooseZone();
  void enterGame();
  void connectToZone();
  void sendServerListRequest();
  void sendSessionCheck(const char* code);
  // The cached list, as if it had just arrived; the network toast without
  // one that holds a zone.
  void useCachedServerList();
  void applyServerList(const ServerListXml& list);
  void showQuitToast(const char* text);
  void quitCallBack(trestle::Ref* sender);
  void showWaitOverlay();
  void removeWaitOverlay();

  // Children (null while the screen is not built).
  trestle::Sprite* m_bg = nullptr;
  trestle::TextLabel* m_zoneLabel = nullptr;
  trestle::TextLabel* m_statusLabel = nullptr;
  trestle::Sprite* m_zoneListSprite = nullptr;
  CMenuUi* m_menu = nullptr;
  bool m_bEntering = false;
  bool m_bBlocked = false;
};
