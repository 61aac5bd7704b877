/*
 * Turns arena actions into numbered requests and handles the replies the route table at the end
 * assigns to them. Most replies that carry data first store it in the GlobalUserData singleton and
 * then notify the interested panel, if it is there, so the panel reads its rows from that shared
 * state. Replies that carry only a result code pass it on, sometimes shifted, to a message box. A
 * challenge also runs through FightAttempt: the request begins an attempt, and its reply either
 * opens a fight or ends the attempt.
 */
#include "net/commands/ArenaCommands.h"

#include <cstring>
#include <memory>

#include "core/ArenaLists.h"
#include "core/GlobalUserData.h"
#include "net/protocol/AnalyPackange.h"
#include "net/commands/BattleCommands.h"
#include "net/commands/BattleInfo.h"
#include "net/commands/FightAttempt.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/seams/FightScreens.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/seams/CardDetailScreens.h"
#include "net/protocol/PanelAs.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"
#include "net/link/TcpResponse.h"
#include "trestle/base/Log.h"

namespace {

// Number of values sendList takes from the caller's pointer in startChallengeUp1, so the array
// behind it must hold at least six.
constexpr int kBattleSlots = 6;
// A refused challenge reaches the panels shifted past the purchase codes.
constexpr int kChallengeShift = 2;
// The line-up confirmation says nothing for this refusal (the arena panel does).
constexpr int kNoMorePurchases = 12;
// The title's daily pay shares the title panel's codes, shifted.
constexpr int kCaptionShift = 13;

// Panels that show the captain card themselves, in the order asked.
constexpr int kOwnDetailPanels[] = {PanelId::RankingListView, PanelId::AthleticsListView, PanelId::CrossRank,
                                    PanelId::CrossRival, PanelId::AssistFriendListView};
// Panels for which the reply itself opens the card popup.
constexpr int kSharedDetailPanels[] = {PanelId::FriendAddLayer, PanelId::FriendLayer, PanelId::RankHeroLayer};

// Rows of the ranking and rival lists: each name converted within its field.
void readRankRows(CommandUtilDown& reader, std::vector<RankInfo_V5>& rows) {
  // Cleared first, so a reply without rows leaves an empty list instead of the previous one.
  rows.clear();
  reader.forEachRecord(static_cast<int>(sizeof(RankInfo_V5)), [&rows](const char* bytes, int) {
    RankInfo_V5 row;
    // Copies the wire bytes straight over the struct, so RankInfo_V5 must keep exactly the
    // record's layout and size; a member added to it would shift every later row.
    std::memcpy(static_cast<void*>(&row), bytes, sizeof row);
    reply::nameToUtf8(row.szName);
    rows.push_back(row);
  });
}

// The shared detail popup of the friend and leaderboard panels.
void userCardDetailCallBack() {
  // Builds the popup from the stored captainDetail, so the reply must have written the card there
  // before this is called.
  CardDetailScreens::current().openCardDetail(
      DetailInfo::fromCard(GlobalUserData::getInstance()->captainDetail));
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Requests

void getBoarUp(uint8_t kind) {
  request::sendSmall(18000, {kind}, true);
}

void getRankListUp(uint8_t start, uint8_t count) {
  request::sendSmall(80000, {start, count, 1}, true);
}

void getUserRingInfoUp() {
  request::send(80002, {}, true);
}

void getRIVALUsersListUp() {
  request::sendSmall(80004, {1}, true);
}

void startChallengeUp1(int rivalUserId, const int32_t* slots) {
  // Without slots nothing is sent and, because this comes before begin(), no attempt is left
  // waiting for a reply.
  if (!slots) return;
  FightAttempt::begin();
  request::sendList(80006, rivalUserId, slots, kBattleSlots, true);
}

// The false keeps this request out of those resent after a lost link, as with the four below; the
// list requests and the challenge pass true.
void payAttackTimesUp(uint8_t count) {
  request::sendSmall(80008, {count}, false);
}

void upGradeRingUp() {
  request::send(80010, {}, false);
}
void awardCaptionUp() {
  request::send(80012, {}, false);
}
void awardRankUp() {
  request::send(80014, {}, false);
}
void getUserCaptainDetailUp(int userId) {
  request::send(80016, {userId}, false);
}

// ---------------------------------------------------------------------------
// [SECTION] Replies

bool openArenaFight(CommandUtilDown& reader, const char* handler, bool withScore, int fightMode) {
  const int before = reader.remaining();
  auto record = std::make_unique<BattleInfo>();
  // Deserialize starts at the reader's current position but does not move it; it returns the bytes
  // it used, or 0 for a refused record.
  const int used = record->Deserialize(reader.data() + reader.analGetLen(), reader.remaining());
  if (used == 0) {
    trestle::log("%s: battle record refused, no fight", handler);
    return false;
  }
  // Steps over the record so that the reader stands on the optional score; without this the score
  // would be read from the record's own first bytes.
  reader.analGetBytes(used);
  trestle::log("%s nLen = %d,battle len = %d", handler, before, used);
  trestle::log("cbWaveInfo=%d", record->GetCurrentWave());
  trestle::log("GetCurrentWave=%d, GetMaxWave=%d", record->GetCurrentWave(), record->GetMaxWave());
  GlobalUserData* g = GlobalUserData::getInstance();
  g->fightMode = fightMode;
  if (withScore) {
    // Reset first, so a reply without a score does not show the one from an earlier fight. Callers
    // that pass withScore as false leave the old value untouched.
    g->arenaScore = 0;
    // The score is optional; only a whole 32-bit value after the record counts.
    if (reader.fits(4)) {
      g->arenaScore = reader.analGetInt();
      trestle::log("nScore=%d", g->arenaScore);
    }
  }
  // Marks the attempt as fought here, which is why callers end an attempt only when this function
  // returns false.
  FightAttempt::fought();
  FightScreens::current().openFightScene(*record, FightScreens::kArenaMap);
  return true;
}

// The rows live only for this call and are not stored: the panel gets a reference and must copy
// what it wants to keep.
void getBoarDown(CommandUtilDown& reader, const CCTcpResponse&) {
  std::vector<BoardItem> rows;
  reader.analGetRecords(rows);
  if (auto* panel = panelAs<RankHeroLayerReplies>()) panel->NetBoarDown(rows);
}

// The list is refilled even when the ranking panel is not there, so the stored rows are current
// whenever it reads them.
void getRankListDown(CommandUtilDown& reader, const CCTcpResponse&) {
  RankList& list = reply::ensureHolder(GlobalUserData::getInstance()->rankList);
  readRankRows(reader, list.rows);
  if (auto* panel = panelAs<RankingListViewReplies>()) panel->addAthleticsList();
}

void getUserRingInfoDown(CommandUtilDown& reader, const CCTcpResponse&) {
  RivalUsersList& rivals = reply::ensureHolder(GlobalUserData::getInstance()->rivalUsersList);
  reader.analGetRecord(rivals.ringInfo);
  if (auto* panel = panelAs<TitleUpGradeViewReplies>()) panel->upDataData();
}

void getRIVALUsersListDown(CommandUtilDown& reader, const CCTcpResponse&) {
  RivalUsersList& rivals = reply::ensureHolder(GlobalUserData::getInstance()->rivalUsersList);
  readRankRows(reader, rivals.rows);  // the player's own state stays
  if (auto* panel = panelAs<AthleticsListViewReplies>()) panel->addAthleticsList();
}

// Result 1 means a battle record follows. Any other code is a refusal, shown shifted by 2: code 12
// reaches the rivals panel as 14, and the line-up confirmation is skipped for it. Both ways of not
// getting a fight end the attempt, with different reasons.
void startChallengeDown1(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  if (result == 1) {
    if (!openArenaFight(reader, "startChallengeDown1", true, kArenaFightMode))
      FightAttempt::end(FightAttempt::End::RecordRefused);
    return;
  }
  if (auto* panel = panelAs<AthleticsListViewReplies>()) panel->showMessageBox(result + kChallengeShift);
  if (result != kNoMorePurchases) {
    if (auto* panel = panelAs<ConfirmArmyReplies>()) panel->showMessageBox1(result + kChallengeShift);
  }
  FightAttempt::end(FightAttempt::End::Refused);
}

void payAttackTimesDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  if (auto* panel = panelAs<AthleticsListViewReplies>()) panel->showMessageBox(result);
}

// Passes on the result only; the stored ring state is written by getUserRingInfoDown, not here.
void upGradeRingDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  if (auto* panel = panelAs<TitleUpGradeViewReplies>()) panel->showMessageBox(result);
}

void awardCaptionDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  // The shift keeps these codes apart from those of upGradeRingDown, which use the same message
  // box: result 1 arrives as 14.
  if (auto* panel = panelAs<TitleUpGradeViewReplies>()) panel->showMessageBox(result + kCaptionShift);
}

void awardRankDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  if (auto* panel = panelAs<RankingListViewReplies>()) panel->showMessageBox(result);
}

void getUserCaptainDetailDown(CommandUtilDown& reader, const CCTcpResponse& response) {
  GlobalUserData* g = GlobalUserData::getInstance();
  // Nothing after the id: the player has no captain to show. A part of a
  // card is no card either.
  if (!reader.fits(static_cast<int>(sizeof(UserCard_V5)))) {
    if (reader.remaining() > 0)
      trestle::log("getUserCaptainDetailDown len=%d: not a card, ignored", response.len);
    return;
  }
  // Stored before any panel is told, since the callbacks carry no card and the popup reads this
  // field.
  reader.analGetRecord(g->captainDetail);
  for (int id : kOwnDetailPanels) {
    if (auto* panel = panelAs<CaptainDetailReplies>(id)) panel->userCardDetailCallBack();
  }
  for (int id : kSharedDetailPanels) {
    if (AnalyPackange::getcurrLayer(id)) userCardDetailCallBack();
  }
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// The third value is the fewest bytes needed after the command id. Lists take 0 because an empty
// list is a valid reply, and 80017 takes 0 because it checks the card's size itself.
const ReplyRoute kArenaReplies[] = {
    NET_REPLY(18001, getBoarDown, 0),          NET_REPLY(80001, getRankListDown, 0),
    NET_REPLY(80003, getUserRingInfoDown, 28), NET_REPLY(80005, getRIVALUsersListDown, 0),
    NET_REPLY(80007, startChallengeDown1, 1),  NET_REPLY(80009, payAttackTimesDown, 1),
    NET_REPLY(80011, upGradeRingDown, 1),      NET_REPLY(80013, awardCaptionDown, 1),
    NET_REPLY(80015, awardRankDown, 1),        NET_REPLY(80017, getUserCaptainDetailDown, 0),
};

}  // namespace

const ReplyFamily& arenaReplies() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const ReplyFamily family = replyFamily("arena", kArenaReplies);
  return family;
}
