/*
 * Sends the friend requests and turns their replies into stored lists or calls on the interface.
 * The two list replies, 50001 and 50003, rebuild a holder in GlobalUserData record by record and
 * then hand the showing panel a pointer to it. The other replies store nothing here: they report a
 * result to a panel found through panelAs, or to the detail popup found by tag in the current
 * scene. If the target is not showing, the reply is still read but no call is made.
 */
#include "net/commands/FriendCommands.h"

#include <cstring>

#include "core/ApplyFriendData.h"
#include "core/GlobalUserData.h"
#include "core/UserFriendData.h"
#include "net/protocol/AnalyPackange.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/PanelAs.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"
#include "trestle/nodes/Scene.h"

namespace {

// Kinds of the friend detail popup's results.
constexpr int kCollectStamina = 1;
// These numbers are a contract with the popup, which receives them as `kind`; changing one here
// alone would show the wrong result.
constexpr int kGiveStamina = 2;
constexpr int kDeleteFriend = 3;
// The count the popup gets when the reply carries none.
constexpr int kNoCount = 10;

// Looked up afresh for each reply, because the popup may have closed since the request. The result
// is null without a scene, without a child of that tag, or when that child is of another type.
FriendDetailInfoLayerReplies* friendDetailPopup() {
  trestle::Scene* scene = AnalyPackange::getCurrScene();
  if (!scene) return nullptr;
  return dynamic_cast<FriendDetailInfoLayerReplies*>(
      scene->getChildByTag(FriendDetailInfoLayerReplies::kTag));
}

void tellFriendDetail(int result, int kind, int count) {
  if (auto* popup = friendDetailPopup()) popup->setNetFriendDetailResult(result, kind, count);
}

// Accepting and refusing report to the same panel method, so `kind` is the one thing that tells
// the panel which request was answered.
void tellApplyResult(CommandUtilDown& reader, int kind) {
  const int result = reply::readResult(reader);
  if (auto* panel = panelAs<FriendAddLayerReplies>()) panel->setNetApplyResult(result, kind);
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Requests

void getFriendListUp(uint8_t start, uint8_t count) {
  // Both fields travel as single bytes, hence sendSmall; 255 is the largest count one request can
  // ask for.
  request::sendSmall(50000, {start, count}, true);
}

void getApplyFriendUp() {
  request::send(50002, {}, true);
}
void applyAddFriendUp(int userId) {
  request::send(50004, {userId}, true);
}
void agreeAddFriendUp(int userId) {
  request::send(50006, {userId}, true);
}
void refuseAddFriendUp(int userId) {
  request::send(50008, {userId}, true);
}
void deleteFriendUp(int userId) {
  request::send(50010, {userId}, true);
}
void giveFiredPointUp(int userId) {
  request::send(50012, {userId}, true);
}
void recvFiredPointUp(int userId) {
  request::send(50014, {userId}, true);
}

// ---------------------------------------------------------------------------
// [SECTION] Replies

void getFriendListDOwn(CommandUtilDown& reader, const CCTcpResponse&) {
  // The list starts over with each reply, so a friend absent from the new records disappears.
  UserFriendData& friends = reply::freshHolder(GlobalUserData::getInstance()->userFriendData);
  reader.forEachRecord(static_cast<int>(sizeof(UserFriendInfoEx)), [&friends](const char* bytes, int) {
    UserFriendInfoEx record;
    // The struct mirrors the wire record, so its size is both the copy length and the step to the
    // next record: 240 bytes make three 80-byte friends. Changing a field breaks the reading of
    // each record.
    std::memcpy(static_cast<void*>(&record), bytes, sizeof record);
    // Converted before the record is stored, so readers of the list meet only UTF-8 names.
    reply::nameToUtf8(record.szName);
    friends.addUserFriend(record);
  });
  // The panel gets the stored list itself, not a copy, and only once it is complete.
  if (auto* panel = panelAs<FriendLayerReplies>()) panel->getNetAllFriendListData(&friends);
}

void getApplyFriendDown(CommandUtilDown& reader, const CCTcpResponse&) {
  ApplyFriendData& requests = reply::freshHolder(GlobalUserData::getInstance()->applyFriendData);
  reader.forEachRecord(static_cast<int>(sizeof(FriendApplyInfo)), [&requests](const char* bytes, int) {
    FriendApplyInfo record;
    // Records of 69 bytes start at offsets 0, 69, 138 and so on, mostly unaligned; copying the
    // bytes out avoids reading fields through a misaligned pointer.
    std::memcpy(static_cast<void*>(&record), bytes, sizeof record);
    reply::nameToUtf8(record.szName);
    requests.addApplyFriend(record);
  });
  if (auto* panel = panelAs<FriendAddLayerReplies>()) panel->getNetAllAddFriendListData(&requests);
}

void applyAddFriendDOwn(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  if (auto* panel = panelAs<FriendInviteLayerReplies>()) panel->setNetResult(result);
}

void agreeAddFriendDown(CommandUtilDown& reader, const CCTcpResponse&) {
  tellApplyResult(reader, 1);
}

void refuseAddFriendDown(CommandUtilDown& reader, const CCTcpResponse&) {
  tellApplyResult(reader, 2);
}

void deleteFriendDown(CommandUtilDown& reader, const CCTcpResponse&) {
  tellFriendDetail(reply::readResult(reader), kDeleteFriend, kNoCount);
}

void giveFiredPointDown(CommandUtilDown& reader, const CCTcpResponse&) {
  tellFriendDetail(reply::readResult(reader), kGiveStamina, kNoCount);
}

void recvFiredPointDown(CommandUtilDown& reader, const CCTcpResponse&) {
  // The read has to stay even though its value is dropped: it moves the reader on to the result.
  // Bytes 0, 1, 5 give result 1 and count 5.
  reader.analGetUint8();  // not used
  const int result = reply::readResult(reader);
  const int count = reader.analGetUint8();
  tellFriendDetail(result, kCollectStamina, count);
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// The last number is the least payload a handler needs. It is 0 for the lists, since having no
// friends or requests is a valid reply, and 3 for 50015, which reads three bytes.
const ReplyRoute kFriendReplies[] = {
    NET_REPLY(50001, getFriendListDOwn, 0),   NET_REPLY(50003, getApplyFriendDown, 0),
    NET_REPLY(50005, applyAddFriendDOwn, 1),  NET_REPLY(50007, agreeAddFriendDown, 1),
    NET_REPLY(50009, refuseAddFriendDown, 1), NET_REPLY(50011, deleteFriendDown, 1),
    NET_REPLY(50013, giveFiredPointDown, 1),  NET_REPLY(50015, recvFiredPointDown, 3),
};

}  // namespace

const ReplyFamily& friendReplies() {
  static const ReplyFamily family = replyFamily("friend", kFriendReplies);
  return family;
}
