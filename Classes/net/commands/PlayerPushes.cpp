// The player's own records pushed by the game server (PlayerPushes.h).
#include "net/commands/PlayerPushes.h"

#include <cstring>

#include "core/GlobalUserData.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"
#include "core/UserInfoRecords.h"
#include "core/langUtf8.h"
#include "net/protocol/AnalyPackange.h"
#include "net/commands/CardCommands.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/PanelAs.h"
#include "net/seams/FightFlag.h"
#include "net/commands/FragCommands.h"
#include "net/commands/GrowthCommands.h"
#include "net/commands/LotteryCommands.h"
#include "net/commands/WareHouseCommands.h"
#include "net/commands/WeaponCommands.h"
#include "net/commands/SessionFlags.h"
#include "net/seams/SessionScreens.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

namespace {

constexpr int kFastSpeedLevel = 10;

// Runs fn on the showing panel of that id when it takes these calls.
template <typename Replies, typename Fn>
void onPanel(Fn&& fn) {
  if (Replies* panel = panelAs<Replies>()) fn(*panel);
}

// The running scene when it is the in-game scene (it holds the panel
// multiplexer) and no fight runs.
trestle::Scene* inGameScene() {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene || isFight || !scene->getChildByTag(AnalyPackange::kMultiplexerTag)) return nullptr;
  return scene;
}

}  // namespace

void getUserInfoDown(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* user = GlobalUserData::getInstance();
  if (!user->userData) user->userData = new tagUserInfo();
  tagUserInfo* record = user->userData;
  reader.analGetRecord(*record);
  // A name that fills its 28 bytes has no closing 0: the conversion reads
  // the field only, and the UTF-8 form is cut to fit it.
  langUtf8::getInstance()->LMgetUtf8Field(record->szName, sizeof record->szName);
  if (record->cbLevel >= kFastSpeedLevel && user->maxFightSpeed <= 1) user->maxFightSpeed = 2;

  trestle::Scene* scene = inGameScene();
  if (!scene) return;
  if (auto* bars = dynamic_cast<BaseSceneReplies*>(scene)) bars->upDataUser();
  onPanel<TeamLayerReplies>([](TeamLayerReplies& p) { p.UpdateBattlePower(); });
  onPanel<LotteryLayerReplies>([](LotteryLayerReplies& p) { p.setFriendPointChange(); });
  onPanel<MainPageLayerReplies>([](MainPageLayerReplies& p) { p.UpdateBattle(); });
}

void getUserCardInfoDown(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* user = GlobalUserData::getInstance();
  if (!user->ownCardData) user->ownCardData = new OwnCardData(&user->wareHouse);
  OwnCardData* cards = user->ownCardData;
  cards->clear();
  reader.forEachRecord(static_cast<int>(sizeof(UserCard_V5)), [cards](const char* bytes, int) {
    UserCard_V5 card;
    std::memcpy(static_cast<void*>(&card), bytes, sizeof card);
    cards->addListedCard(card);
  });
  cards->sortCard();

  SessionFlags& session = SessionFlags::instance();
  if (!trestle::Director::instance().runningScene() || session.bResumeFailed) {
    // The card list of the full log-in that replaced a refused resume: the
    // player is already where they were.
    session.bResumeFailed = false;
    return;
  }
  user->team->UpData();
  if (session.isEntryBattle) {
    user->team->IniData();
    session.isEntryBattle = false;
    session.isEntry = false;
    return;
  }
  if (session.isEntry) {
    trestle::log("isEntry==true");
    SessionScreens::current().openInGameScene();
    user->team->IniData();
    session.isEntry = false;
    return;
  }
  // The line-up refresh above is all the evolution panel (21) needs.
  onPanel<UpLVLayerReplies>([](UpLVLayerReplies& p) {
    p.setUserCard();
    p.setLeftLabel();
    p.setUpLabel();
    p.setTouch(true);
  });
  onPanel<SellGodsLayerReplies>([](SellGodsLayerReplies& p) { p.freshData(); });
  onPanel<DeComposeChipReplies>([](DeComposeChipReplies& p) { p.refreshData(); });
  onPanel<WeaponDetailLayerReplies>([](WeaponDetailLayerReplies& p) { p.syncCard(); });
  onPanel<TeamLayerReplies>([](TeamLayerReplies& p) { p.UpDateData(); });
  onPanel<SelUpCardLayerReplies>([](SelUpCardLayerReplies& p) { p.UpdateList(); });
  onPanel<WeaponLayerReplies>([](WeaponLayerReplies& p) { p.UpdateList(); });
  onPanel<CardInHouseReplies>([](CardInHouseReplies& p) { p.synCardList(); });
  onPanel<CardDivisionReplies>([](CardDivisionReplies& p) { p.synCardList(); });
  onPanel<SkillReplaceLayerReplies>([](SkillReplaceLayerReplies& p) { p.synSkillLayer(); });
  onPanel<SuccinctLayerReplies>([](SuccinctLayerReplies& p) { p.updataInfo(); });
  onPanel<CardFlyLayerReplies>([](CardFlyLayerReplies& p) { p.animationCard(); });
}

void getUserExtraInfoDown(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* user = GlobalUserData::getInstance();
  if (!user->userExtraInfo) user->userExtraInfo = new tagUserExtraInfo();
  reader.analGetRecord(*user->userExtraInfo);
  if (user->userExtraInfo->cbThirdSpeed != 0) user->maxFightSpeed = 3;
  if (isFight) return;
  if (auto* bars = dynamic_cast<BaseSceneReplies*>(trestle::Director::instance().runningScene()))
    bars->upSysIcon();
}
