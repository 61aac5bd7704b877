/*
 * Sends the mail requests and merges their replies into the mail store held by GlobalUserData,
 * then tells whichever mail panel is open. Lists and details arrive as fixed-size records that are
 * copied straight into structs. The detail request and its reply are paired through the store, so
 * that a late answer is not taken for the mail now on screen.
 */
#include "net/commands/MailCommands.h"

#include <cstring>
#include <optional>

#include "core/AttackResult.h"
#include "core/GlobalUserData.h"
#include "core/UserMailInfoData.h"
#include "net/protocol/PanelAs.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/CommandUtilUp.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"
#include "trestle/base/Log.h"

namespace {

const reply::ResultText kSendMailTexts[] = {
    {1, "发送邮件成功"},
    {11, "对方已不是您的好友，无法回复！"},
};

// The bytes of `text` before its first 0, at most `limit`.
int textLength(const char* text, int limit) {
  // The limit keeps the scan inside the caller's buffer when the text has no closing 0. A null
  // text counts as empty.
  if (!text || limit <= 0) return 0;
  return static_cast<int>(strnlen(text, static_cast<size_t>(limit)));
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Requests

void getMailListUp(uint8_t page, uint8_t pageSize) {
  request::sendSmall(60000, {page, pageSize}, true);
}

void getMailDetailUp(int mailId) {
  // Noted before the request goes out, so that getMailDetailDown can ask the store which mail a
  // reply answers.
  reply::ensureHolder(GlobalUserData::getInstance()->userMailInfoData).detailsAsked(mailId);
  request::send(60002, {mailId}, true);
}
void deleteMailUp(int mailId) {
  request::send(60004, {mailId}, true);
}

bool sendMailUp(int recipientUserId, int length, const char* utf8Text) {
  CommandUtilUp up;
  up.appendInt(60006);
  up.appendInt(recipientUserId);
  // The closing 0 is appended separately and never counted here: "hi" with length 5 goes as two
  // bytes and then the 0.
  up.appendBytes(utf8Text, textLength(utf8Text, length));
  up.appendByte(0);
  return up.appendSendData(true);
}

void getMailGiftToolUp(int mailId) {
  request::send(60008, {mailId}, true);
}

bool GMMessageUp(const char* gbkText) {
  CommandUtilUp up;
  up.appendInt(100000);
  up.appendStr(gbkText);
  up.appendByte(0);
  return up.appendSendData(true);
}

// ---------------------------------------------------------------------------
// [SECTION] Replies

void getMailListDown(CommandUtilDown& reader, const CCTcpResponse&) {
  UserMailInfoData& mail = reply::ensureHolder(GlobalUserData::getInstance()->userMailInfoData);
  mail.setTotal(reader.analGetInt());
  reader.forEachRecord(static_cast<int>(sizeof(UserMailInfo)), [&mail](const char* bytes, int) {
    UserMailInfo header;
    // The struct's layout is the wire layout, so a field added or resized in UserMailInfo changes
    // how every record is read. Copying also avoids relying on the alignment of the payload.
    std::memcpy(static_cast<void*>(&header), bytes, sizeof header);
    reply::nameToUtf8(header.szName);
    if (mail.getUserMailById(header.nMailID)) return;  // held already: it stays as it is
    // Front insertion reverses the order of arrival: new records A, B, C end up as C, B, A.
    mail.addUserMailInfo(header);                      // inserted at the front
  });
  // Runs for a list without records too, as the total may have changed.
  if (auto* panel = panelAs<mailLayerReplies>()) panel->initUI();
}

void getMailDetailDown(CommandUtilDown& reader, const CCTcpResponse&) {
  UserMailInfoData& mail = reply::ensureHolder(GlobalUserData::getInstance()->userMailInfoData);
  // Stays empty when the reply carries no record; otherwise the first record names the mail.
  std::optional<int> named;
  reader.forEachRecord(static_cast<int>(sizeof(MailDetail)), [&mail, &named](const char* bytes, int) {
    MailDetail record;
    std::memcpy(static_cast<void*>(&record), bytes, sizeof record);
    if (!named) named = record.nMailID.get();
    mail.addUserMailDetail(record);
  });
  // A late reply for another mail must not tell the reader that its own
  // attachment has arrived (that would let it delete an unclaimed one).
  const std::optional<int> answered = mail.detailsAnswered(named);
  auto* panel = panelAs<detailMailReplies>();
  if (!panel) return;
  if (!answered || *answered != panel->mailId()) {
    trestle::log("getMailDetailDown: not for mail %d, ignored", panel->mailId());
    return;
  }
  // A matching reply without records still gives touch back, but getGift waits for a reply that
  // brought at least one.
  panel->setTouch(true);
  if (named) panel->getGift();
}

// The reply changes nothing here: getMailGiftToolDown, for one, removes its local copy without
// waiting for it.
void deleteMailDown(CommandUtilDown&, const CCTcpResponse&) {}

void sendMailDown(CommandUtilDown& reader, const CCTcpResponse&) {
  reply::toastResult(reply::readResult(reader), kSendMailTexts, nullptr);
}

void getMailGiftToolDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  // The detail panel is asked before the list, and each branch returns, so one panel at most
  // handles the result. Only with neither open is the claim taken to be the fight's.
  if (auto* panel = panelAs<detailMailReplies>()) {
    panel->AnalysisDown(static_cast<uint8_t>(result));
    return;
  }
  if (auto* panel = panelAs<mailLayerReplies>()) {
    panel->AnalysisDown(static_cast<uint8_t>(result));
    return;
  }
  // The result screen claimed the fight's gift mail: it is gone now, here
  // and at the server.
  GlobalUserData* g = GlobalUserData::getInstance();
  if (!g->attackResult || !g->userMailInfoData) return;
  const int giftMail = g->attackResult->battleResult.nGiftMailID;
  // Zero or less means the fight left no gift mail, so there is nothing to delete.
  if (giftMail <= 0) return;
  trestle::log("getMailGiftToolDown delete gift mail %d", giftMail);
  g->userMailInfoData->deleteUserMailById(giftMail);
  deleteMailUp(giftMail);
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// 60001 needs just the four bytes of the total, and 60003 needs none, because a reply without
// records is handled as well.
const ReplyRoute kMailReplies[] = {
    NET_REPLY(60001, getMailListDown, 4),     NET_REPLY(60003, getMailDetailDown, 0),
    NET_REPLY(60005, deleteMailDown, 0),      NET_REPLY(60007, sendMailDown, 1),
    NET_REPLY(60009, getMailGiftToolDown, 1),
};

}  // namespace

const ReplyFamily& mailReplies() {
  static const ReplyFamily family = replyFamily("mail", kMailReplies);
  return family;
}
