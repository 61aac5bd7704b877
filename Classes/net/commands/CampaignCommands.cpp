/*
 * Sends the campaign requests and stores their replies in the holders of GlobalUserData, which the
 * rest of the game reads. Chapters have to arrive before stages, because a stage reply looks up
 * its chapter among those already held. The lists of chapters, stages and helpers are replaced as
 * a whole, not merged. The table at the end ties each reply id to its handler and to the bytes it
 * needs.
 */
#include "net/commands/CampaignCommands.h"

#include <cstring>

#include "core/AssistCardData.h"
#include "core/GameCopyData.h"
#include "core/GlobalUserData.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"
#include "net/link/TcpResponse.h"
#include "trestle/base/Log.h"

namespace {

constexpr int kCardBytes = static_cast<int>(sizeof(UserCard_V5));

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Requests

void getUserCopyInfoUp(uint8_t selector) {
  request::sendSmall(40000, {selector}, true);
}

void getDuserSceneUp(int chapterId) {
  request::send(40002, {chapterId}, true);
}

void getAssistFriendCardUp() {
  request::send(40004, {}, true);
}

// ---------------------------------------------------------------------------
// [SECTION] Replies

void getUserCopyInfoDown(CommandUtilDown& reader, const CCTcpResponse& response) {
  // Clearing frees every chapter with its stages.
  GameCopyData& chapters = reply::freshHolder(GlobalUserData::getInstance()->gameCopyData);
  trestle::log("getUserCopyInfoDown len=%d", response.len);
  // An empty reply leaves the player with no chapters, since the holder has already been cleared.
  // Stages come separately, through getDuserSceneDown.
  reader.forEachRecord(static_cast<int>(sizeof(UserCopyInfo)), [&chapters](const char* bytes, int) {
    UserCopyInfo record;
    wire::readRecord(record, bytes, sizeof record);
    chapters.addGameCopy(record);
  });
}

void getDuserSceneDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int chapterId = reader.analGetInt();
  GameCopyData* chapters = GlobalUserData::getInstance()->gameCopyData;
  GameCopy* chapter = chapters ? chapters->getGameCopyById(chapterId) : nullptr;
  // Tested before the clear below, so a reply for an unknown chapter or without a readable id
  // leaves the held stages alone.
  if (!chapter || reader.failed()) return;
  chapter->clear();
  reader.forEachRecord(static_cast<int>(sizeof(UserSceneInfo)), [chapter](const char* bytes, int) {
    UserSceneInfo stage;
    wire::readRecord(stage, bytes, sizeof stage);
    chapter->addGameLevel(stage);
  });
}

void getAssistFriendCardDown(CommandUtilDown& reader, const CCTcpResponse&) {
  AssistCardData& helpers = reply::freshHolder(GlobalUserData::getInstance()->assistCardData);
  // Entries of variable length: stop at the first one that is not whole.
  while (reader.remaining() > 0) {
    // The fixed part of an entry: 81 bytes of card, 4 of owner id and 1 of name length, 86 in all.
    if (!reader.fits(kCardBytes + 4 + 1)) break;
    AssistCardInfo entry;
    reader.analGetRecord(entry.card);
    entry.nUserID = reader.analGetInt();
    const int nameLength = reader.analGetUint8();
    // The name length can be up to 255 and is known only now, so it needs its own check. An entry
    // whose name is cut off is dropped, as it joins the list only at the end of the loop; the
    // entries before it stay.
    if (!reader.fits(nameLength)) break;
    entry.setName(reply::readGbk(reader, nameLength));
    trestle::log("assistCardInfo->nUserID=%d，weaponid = %d", entry.nUserID.get(),
                 entry.card.nEquipWeaponID.get());
    helpers.addAssistCard(entry);
  }
}

void getBuySenceTimesDown(CommandUtilDown& reader, const CCTcpResponse&) {
  // Has to come before the reset below, or an empty push would wipe the offer already held.
  if (reader.remaining() == 0) return;
  BuySenceInfo& bought = GlobalUserData::getInstance()->buySenceInfo;
  bought = BuySenceInfo();
  bought.nSceneID = reader.analGetInt();
  bought.cbLeftBuyTime = static_cast<uint8_t>(reader.analGetUint8());
  bought.nPrice = reader.analGetInt();
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// Minimum: the bytes after the id that the handler needs before it acts.
const ReplyRoute kCampaignReplies[] = {
    NET_REPLY(40001, getUserCopyInfoDown, 0), NET_REPLY(40003, getDuserSceneDown, 4),  // the chapter id
    NET_REPLY(40005, getAssistFriendCardDown, 0),
    NET_REPLY(40015, getBuySenceTimesDown, 0),  // an empty push changes nothing
};

}  // namespace

// The family is built on the first call and lives until the program ends, so the returned
// reference stays valid.
const ReplyFamily& campaignReplies() {
  static const ReplyFamily family = replyFamily("campaign", kCampaignReplies);
  return family;
}
