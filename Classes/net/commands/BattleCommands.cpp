#include "net/commands/BattleCommands.h"

#include <climits>
#include <memory>

#include "core/AttackResult.h"
#include "core/BattleEntryRecords.h"
#include "core/CampaignRecords.h"
#include "core/GameActivityInfo.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "net/protocol/PanelAs.h"
#include "net/commands/BattleInfo.h"
#include "net/commands/FightAttempt.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/ReplyIndex.h"
#include "net/seams/FightFlag.h"
#include "net/seams/FightScreens.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/RequestHelpers.h"
#include "net/commands/RequestRecords.h"
#include "net/link/TcpResponse.h"
#include "trestle/base/Log.h"

namespace {

constexpr int kFightTrailerBytes = 4 + 1 + 4;  // chapter id, chapter kind, activity scene id

// Sweep refusals told in a toast; the bag-full and token refusals go to
// the panels (below), everything else says nothing.
const reply::ResultText kSweepToasts[] = {
    {11, "当前体力值不足"},
    {12, "今日次数已用完"},
    {14, "等级不够"},
    {18, "该关卡还没有通关,不能使用清场令"},
};

// Card bag full, weapon bag full, too few clearing tokens: the panels' own
// codes for them.
int sweepPanelCode(int result) {
  switch (result) {
    case 15:
      return 15;
    case 16:
      return 16;
    case 17:
      return 20;
    default:
      return 0;
  }
}

void appendOwnDrop(AttackResult& result, int type, int count) {
  DropItem drop;
  drop.nType = type;
  drop.nID = -1;
  drop.cbReserved = 0xFF;
  drop.nCount = count;
  result.dropItems.push_back(drop);
}

bool isCampaignKind(int kind) {
  return kind == 1 || kind == 3 || kind == 5;
}

// The battle map of a fight in that chapter: the chapter table's, else the
// cached activity chapter's (which also names the activity stage for the
// end of each wave), else the fight scene's own.
int fightMap(int chapterId, int activitySceneId) {
  if (const GameFB* chapter = LMMemData::GetInstance()->findGameFBById(chapterId)) return chapter->mapId;
  GlobalUserData* g = GlobalUserData::getInstance();
  if (g->gameActivityCopy) {
    if (const GameActivitySceneInfo* activity = g->gameActivityCopy->getTaskCopyInfoByID(chapterId)) {
      g->saveCopyVaule.nCopyID = chapterId;
      g->saveCopyVaule.nSceneID = activitySceneId;
      return activity->taskCopyInfo()->nMapID;
    }
  }
  return FightScreens::kDefaultMap;
}

void tellResultPanel() {
  if (auto* panel = panelAs<BalanceUILayerReplies>()) panel->createDropGoods();
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Requests

void entryBattleUp(const tagStartBattle* body) {
  if (!body) return;
  FightAttempt::begin();
  request::sendRecord(40006, *body, true);
}

void startBattleUp(const ContinueBattle* body) {
  if (!body) return;
  FightAttempt::waveAsked();
  request::sendRecord(40008, *body, true);
}

void endBattleUp() {
  request::send(40010, {}, true);
}

void reviveCardUp(int cardItemId) {
  request::send(40012, {cardItemId}, false);
}

void startSceneSweepUp(int chapterId, int sceneId, int assistUserId) {
  request::send(40026, {chapterId, sceneId, assistUserId}, true);
}

// ---------------------------------------------------------------------------
// [SECTION] Replies

void entryBattleDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  if (result == 1) {
    // The battle record follows as 40009; the result panel's lock goes now.
    if (auto* balance = panelAs<BalanceUILayerReplies>()) balance->showMessageBox(result);
    FightAttempt::entryAccepted();
    return;
  }
  if (auto* confirm = panelAs<ConfirmArmyReplies>())
    confirm->showMessageBox(result);
  else if (auto* balance = panelAs<BalanceUILayerReplies>())
    balance->showMessageBox(result);
  FightAttempt::end(FightAttempt::End::Refused);
}

void startBattleDown(CommandUtilDown& reader, const CCTcpResponse&) {
  auto record = std::make_unique<BattleInfo>();
  const int used = record->Deserialize(reader.data() + reader.analGetLen(), reader.remaining());
  if (used == 0) {
    // Refused and logged: a record that does not check out is not played.
    FightAttempt::recordRefused();
    return;
  }
  reader.analGetBytes(used);
  if (!reader.fits(kFightTrailerBytes)) {
    trestle::log("startBattleDown: %d bytes after the record, %d needed: dropped", reader.remaining(),
                 kFightTrailerBytes);
    FightAttempt::recordRefused();
    return;
  }
  int chapterId = reader.analGetInt();
  if (chapterId == 0) chapterId = kFirstChapter;
  const int kind = reader.analGetUint8();
  const int activitySceneId = reader.analGetInt();
  trestle::log("cbReviveCount=%d", record->cbReviveCount);
  trestle::log("GetCurrentWave=%d, GetMaxWave=%d", record->GetCurrentWave(), record->GetMaxWave());

  FightScreens& screens = FightScreens::current();
  if (record->GetCurrentWave() == 1 || !isFight) {
    GlobalUserData* g = GlobalUserData::getInstance();
    const int mapId = fightMap(chapterId, activitySceneId);
    if (isCampaignKind(kind) || kind == 2) g->copyType = kind;
    g->fightMode = isCampaignKind(kind) ? 0 : 1;
    // A new fight of a stage, whatever started it: a repeat from the result
    // of a sweep must not keep the sweep's id, or its result is never asked.
    g->m_nFightID = kStageFightId;
    FightAttempt::fought();
    screens.openFightScene(*record, mapId);
    return;
  }
  // A later wave of the running fight: only a fight that waits takes it.
  FightLayerReplies* fight = screens.runningFightLayer();
  if (!fight || !fight->getBReiceData()) {
    trestle::log("startBattleDown: wave %d arrived with no fight waiting: ignored", record->GetCurrentWave());
    return;
  }
  FightAttempt::fought();
  fight->setFightData(*record);
  fight->mapMoveStart();
}

void readBattleResult(CommandUtilDown& reader, AttackResult& result) {
  reader.analGetRecord(result.battleResult);
  result.dropItems.clear();
  // The count is the server's; no more drops are read than the payload holds.
  reader.analGetRecords(result.dropItems, result.battleResult.cbDropCount);
}

void endBattleDown(CommandUtilDown& reader, const CCTcpResponse&) {
  AttackResult& result = reply::ensureHolder(GlobalUserData::getInstance()->attackResult);
  readBattleResult(reader, result);
  appendOwnDrop(result, kGoldDrop, reader.analGetInt());
  tellResultPanel();
}

void reviveCardDown(CommandUtilDown& reader, const CCTcpResponse& response) {
  const int result = reply::readResult(reader);
  const int cardItemId = reader.analGetInt();
  trestle::log("reviveCardDown nCardItemID=%d, len=%d", cardItemId, response.len);
  if (!isFight) return;
  FightLayerReplies* fight = FightScreens::current().runningFightLayer();
  if (!fight) return;
  fight->showMessageBox(result);
  fight->reviveHero(result, cardItemId);
}

void startSceneSweepDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  trestle::log("startSceneSweepDown cbSucceeded=%d", result);
  if (result == 1) {
    GlobalUserData* g = GlobalUserData::getInstance();
    AttackResult& sweep = reply::ensureHolder(g->attackResult);
    readBattleResult(reader, sweep);
    appendOwnDrop(sweep, kGoldDrop, reader.analGetInt());
    appendOwnDrop(sweep, kSweepTokenDrop, reader.analGetInt());
    g->m_nFightID = kSweepFightId;  // tells the result panel this was a sweep
    tellResultPanel();
    if (panelAs<ConfirmArmyReplies>() && reply::switchHubPanel(BalanceUILayerReplies::kPanelId))
      tellResultPanel();
    return;
  }
  reply::toastResult(result, kSweepToasts, nullptr);
  if (const int code = sweepPanelCode(result)) {
    if (auto* balance = panelAs<BalanceUILayerReplies>()) balance->showMessageBox(code);
    if (auto* confirm = panelAs<ConfirmArmyReplies>()) confirm->showMessageBox(code);
  }
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// Minimum: the bytes after the id that the handler needs before it acts.
const ReplyRoute kBattleReplies[] = {
    NET_REPLY(40007, entryBattleDown, 1),
    NET_REPLY(40009, startBattleDown, 0),  // the record reader checks its own length
    NET_REPLY(40011, endBattleDown, 29),   // the result header
    NET_REPLY(40013, reviveCardDown, 1 + 4),
    NET_REPLY(40027, startSceneSweepDown, 1),
};

}  // namespace

const ReplyFamily& battleReplies() {
  static const ReplyFamily family = replyFamily("battle", kBattleReplies);
  return family;
}
