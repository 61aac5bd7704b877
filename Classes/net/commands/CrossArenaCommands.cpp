/*
 * Sends the cross-server arena requests and files their replies in GlobalUserData, from where the
 * panels draw them. A typical reply handler gets its holder through ensureHolder, overwrites the
 * part it is responsible for, and then calls the matching panel if that is showing. The ranking,
 * the zone ranking and the two battle-record lists have holders of their own, while the player's
 * state, the rivals, the last winner, the seconds left and the double-experience value share
 * crossRivalUserList. The challenge also spans a FightAttempt, begun with the request and ended
 * here when the reply brings no fight.
 */
#include "net/commands/CrossArenaCommands.h"

#include <cstring>
#include <vector>

#include "core/ArenaLists.h"
#include "core/GlobalUserData.h"
#include "core/WireField.h"
#include "net/protocol/PanelAs.h"
#include "net/commands/ArenaCommands.h"
#include "net/commands/BattleCommands.h"
#include "net/commands/FightAttempt.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"
#include "net/link/TcpResponse.h"
#include "trestle/base/Log.h"

namespace {

constexpr int kBattleSlots = 6;
// Added to a refusal code to get the message number for the panel: result 3 is shown as message 5.
constexpr int kChallengeShift = 2;
// The cross-server refusal nobody is told of.
constexpr int kSilentRefusal = 12;

// Several replies fill different fields of this one holder and may arrive in any order, so a
// handler must change its own fields only and never reset the whole.
CrossRivalUsersList& crossState() {
  return reply::ensureHolder(GlobalUserData::getInstance()->crossRivalUserList);
}

void readCrossRows(CommandUtilDown& reader, std::vector<CrossRankInfo>& rows) {
  // Each reply replaces the list, so one without rows leaves it empty rather than showing old
  // entries.
  rows.clear();
  reader.forEachRecord(static_cast<int>(sizeof(CrossRankInfo)), [&rows](const char* bytes, int) {
    CrossRankInfo row;
    // Copied into a local first, since the payload bytes need not be aligned for the struct and
    // the names are then converted in place.
    std::memcpy(static_cast<void*>(&row), bytes, sizeof row);
    reply::nameToUtf8(row.szName);
    reply::nameToUtf8(row.szServerName);
    rows.push_back(row);
  });
}

// 160011 and 160017: the same rows into their own list.
void readBattleList(CommandUtilDown& reader, const CCTcpResponse& response, RingBattleInfoList*& slot,
                    bool arenaRecords) {
  // The slot is a reference to the pointer in GlobalUserData, so the rows land in the shared state
  // and outlive this call.
  RingBattleInfoList& list = reply::ensureHolder(slot);
  list.rows.clear();
  trestle::log("response->len=%d", response.len);
  reader.forEachRecord(static_cast<int>(sizeof(RingBattleInfo)), [&list](const char* bytes, int) {
    RingBattleInfo row;
    std::memcpy(static_cast<void*>(&row), bytes, sizeof row);
    trestle::log("battleInfo.nID=%d,battleInfo.nUserID=%d", row.nID.get(), row.nUserID.get());
    reply::nameToUtf8(row.szName1);
    reply::nameToUtf8(row.szName2);
    list.rows.push_back(row);
  });
  // Both record lists open in the same panel, so the flag tells it which kind has arrived. The
  // panel gets the address of the stored holder, whose rows the next reply of that kind replaces.
  if (auto* panel = panelAs<BattleInfoListLayerReplies>()) panel->setBattleInfoData(&list, arenaRecords);
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Requests

void getCrossRankUp(uint8_t start, uint8_t count) {
  // sendSmall puts each argument in one byte: start 0 and count 20 add two bytes after the id, not
  // two 32-bit integers.
  request::sendSmall(160000, {start, count}, true);
}

void getCrossRingInfoUp() {
  request::send(160002, {}, true);
}
void getCrossRivalusersUp() {
  request::send(160004, {}, true);
}

void challengeCrossRivalUp(int rivalUserId, const int32_t* slots) {
  // Must come before the attempt begins: with nothing sent, no reply would come to end it.
  if (!slots) return;
  FightAttempt::begin();
  // Reads exactly six entries from slots, so the caller's array must hold that many. The payload
  // after the id is 4 + 6 x 4 = 28 bytes.
  request::sendList(160006, rivalUserId, slots, kBattleSlots, true);
}

void payAttackCrossTimesUp(uint8_t count) {
  request::sendSmall(160008, {count}, true);
}

void getCommonRingBattleListUp(int userId) {
  request::send(160010, {userId}, true);
}
void getCommonRingBattleDetailUp(int userId, int recordId) {
  request::send(160012, {userId, recordId}, true);
}
void getCrossRingLastWinnerUp() {
  request::send(160014, {}, true);
}

void getRingBattleListUp(int userId) {
  trestle::log("nUserID=%d", userId);
  request::send(160016, {userId}, true);
}

void getRingBattleDetailUp(int userId, int recordId) {
  request::send(160018, {userId, recordId}, true);
}
void getCrossRingStillSecondUp() {
  request::send(160020, {}, true);
}
void getCrossDistRankUp() {
  request::send(160022, {}, true);
}
void doubelExpUp() {
  request::send(190000, {}, true);
}

// ---------------------------------------------------------------------------
// [SECTION] Replies

void getCrossRankDown(CommandUtilDown& reader, const CCTcpResponse&) {
  CrossRankList& list = reply::ensureHolder(GlobalUserData::getInstance()->crossRankList);
  readCrossRows(reader, list.rows);
  if (auto* panel = panelAs<CrossRankReplies>()) panel->addAthleticsList();
}

void getCrossRingInfoDown(CommandUtilDown& reader, const CCTcpResponse&) {
  // Overwrites the player's own state only; the rivals in the same holder stay.
  reader.analGetRecord(crossState().ringInfo);
  if (auto* panel = panelAs<ListVisitLayerReplies>()) panel->skipCrossModel();
}

void getCrossRivalusersDown(CommandUtilDown& reader, const CCTcpResponse&) {
  readCrossRows(reader, crossState().rows);
  if (auto* panel = panelAs<CrossRivalReplies>()) panel->addAthleticsList();
}

void challengeCrossRivalDown(CommandUtilDown& reader, const CCTcpResponse&) {
  // Read as signed, so a negative code stays negative when the shift is added: -1 becomes message
  // 1.
  const int result = reply::readSignedResult(reader);
  if (result == 1) {
    // The reader now stands at the battle record. If the record is refused, no fight opens and the
    // attempt has to be ended here; if it is accepted, this handler leaves the attempt running.
    if (!openArenaFight(reader, "challengeCrossRivalDown", true, kCrossFightMode))
      FightAttempt::end(FightAttempt::End::RecordRefused);
    return;
  }
  // Result 12 skips only the message. The attempt below is ended for every result other than 1,
  // whether or not the panel is showing.
  if (result != kSilentRefusal) {
    if (auto* panel = panelAs<ConfirmArmyReplies>()) panel->showMessageBox1(result + kChallengeShift);
  }
  FightAttempt::end(FightAttempt::End::Refused);
}

void payAttackCrossTimesDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  if (auto* panel = panelAs<CrossRivalReplies>()) panel->showMessageBox(result);
}

void getCommonRingBattleListDown(CommandUtilDown& reader, const CCTcpResponse& response) {
  readBattleList(reader, response, GlobalUserData::getInstance()->commonRingBattleList, true);
}

void getCommonRingBattleDetailDown(CommandUtilDown& reader, const CCTcpResponse&) {
  // The record fills the payload; the fight mode brings the record list
  // back when the replay ends.
  openArenaFight(reader, "getCommonRingBattleDetailDown", false, kCommonReplayMode);
}

void getCrossRingLastWinnerDown(CommandUtilDown& reader, const CCTcpResponse&) {
  CrossRivalUsersList& cross = crossState();
  // The id must be read first, because the name is whatever remains of the payload. With a payload
  // of just 4 bytes the name is empty.
  cross.nLastWinnerID = reader.analGetInt();
  // Whatever the reply's length: at most 63 bytes of UTF-8 and a closing 0.
  wire::copyUtf8(cross.szLastWinnerName, reply::readGbkRest(reader));
}

void getRingBattleListDown(CommandUtilDown& reader, const CCTcpResponse& response) {
  readBattleList(reader, response, GlobalUserData::getInstance()->ringBattleList, false);
}

void getRingBattleDetailDown(CommandUtilDown& reader, const CCTcpResponse& response) {
  trestle::log("getRingBattleDetailDown response->len=%d", response.len);
  // The replay requests begin no FightAttempt, so there is none to end if the record is refused.
  openArenaFight(reader, "getRingBattleDetailDown", false, kRingReplayMode);
}

void getCrossRingStillSecondDown(CommandUtilDown& reader, const CCTcpResponse&) {
  CrossRivalUsersList& cross = crossState();
  // Stored before the panel is called, so that a refresh from the shared state finds the new
  // value.
  cross.nStillSecond = reader.analGetInt();
  trestle::log("GlobalUserData::getInstance()->crossRivalUserList->nStillSecond=%d", cross.nStillSecond);
  if (auto* panel = panelAs<ListVisitLayerReplies>()) panel->callBackFunc();
}

void getCrossDistRankDown(CommandUtilDown& reader, const CCTcpResponse&) {
  CrossDistRankList& list = reply::ensureHolder(GlobalUserData::getInstance()->crossDistRankList);
  list.rows.clear();
  reader.forEachRecord(static_cast<int>(sizeof(CrossDistRankInfo)), [&list](const char* bytes, int) {
    CrossDistRankInfo row;
    std::memcpy(static_cast<void*>(&row), bytes, sizeof row);
    reply::nameToUtf8(row.szServerName);
    list.rows.push_back(row);
  });
  if (auto* panel = panelAs<CrossScoreRankReplies>()) panel->addAthleticsList();
}

// Only stores the value; no panel is told, so whoever shows it has to read it from the holder.
void doubleExpDown(CommandUtilDown& reader, const CCTcpResponse&) {
  CrossRivalUsersList& cross = crossState();
  cross.nDoubleExp = reader.analGetInt();
  trestle::log("doubleExpDown nDoubleExp=%d", cross.nDoubleExp);
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// The challenge needs only its result byte, since a refusal carries no battle record. The replays
// ask for 0 and leave judging the record to openArenaFight. The last winner needs 4, the id
// without a name.
const ReplyRoute kCrossArenaReplies[] = {
    NET_REPLY(160001, getCrossRankDown, 0),
    NET_REPLY(160003, getCrossRingInfoDown, 28),
    NET_REPLY(160005, getCrossRivalusersDown, 0),
    NET_REPLY(160007, challengeCrossRivalDown, 1),
    NET_REPLY(160009, payAttackCrossTimesDown, 1),
    NET_REPLY(160011, getCommonRingBattleListDown, 0),
    NET_REPLY(160013, getCommonRingBattleDetailDown, 0),
    NET_REPLY(160015, getCrossRingLastWinnerDown, 4),
    NET_REPLY(160017, getRingBattleListDown, 0),
    NET_REPLY(160019, getRingBattleDetailDown, 0),
    NET_REPLY(160021, getCrossRingStillSecondDown, 4),
    NET_REPLY(160023, getCrossDistRankDown, 0),
    NET_REPLY(190001, doubleExpDown, 4),
};

}  // namespace

const ReplyFamily& crossArenaReplies() {
  static const ReplyFamily family = replyFamily("cross-arena", kCrossArenaReplies);
  return family;
}
