/*
 * Sends the card growth requests (order skill, extra attributes, ascension) and gives each reply
 * to the panel that shows it. Resetting and confirming are separate exchanges: a reset reply
 * brings the new values for the panel to show, a confirm reply only a result. Nothing is stored
 * here, so a reply whose panel has closed leaves no trace beyond a log line. Results are read as
 * signed, so the panels can receive negative codes.
 */
#include "net/commands/GrowthCommands.h"

#include "net/protocol/PanelAs.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/CommandUtilUp.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"
#include "trestle/base/Log.h"

// ---------------------------------------------------------------------------
// [SECTION] Requests

void orderSkillResetUp(int cardItemId) {
  request::send(200000, {cardItemId}, true);
}
void orderSkillComfirmUp(int cardItemId) {
  request::send(200002, {cardItemId}, true);
}

// Taking the array by reference makes the compiler reject one of another length. One byte goes out
// per attribute, in slot order, unlocked ones included, so the position tells which slot a lock
// belongs to.
void cardExtResetUp(int cardItemId, const bool (&locks)[kExtAttrCount]) {
  CommandUtilUp up;
  up.appendInt(210000);
  up.appendInt(cardItemId);
  for (bool locked : locks) up.appendByte(locked ? 1 : 0);
  up.appendSendData(true);
}

void cardExtComfirmUp(int cardItemId) {
  request::send(210002, {cardItemId}, true);
}
// The order matters: the main card's id goes first on the wire, the second card's after it.
void cardFlyUp(int mainCardItemId, int secondCardItemId) {
  request::send(210004, {mainCardItemId, secondCardItemId}, true);
}

// ---------------------------------------------------------------------------
// [SECTION] Replies

void orderSkillResetDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readSignedResult(reader);
  // The id is read only after a success and only if four bytes remain; otherwise the panel gets
  // kNoOrderSkill, never a leftover value.
  const int newId = result == 1 && reader.fits(4) ? reader.analGetInt() : kNoOrderSkill;
  if (auto* panel = panelAs<SkillReplaceLayerReplies>()) panel->resetSkill(result, newId);
}

void orderSkillComfirmDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readSignedResult(reader);
  if (auto* panel = panelAs<SkillReplaceLayerReplies>()) panel->comfirmSkill(result);
}

void cardExtResetDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readSignedResult(reader);
  trestle::log("cardExtResetDown result =%d", result);
  int32_t ids[kExtAttrCount] = {};
  // No reply field fills this array; the panel's third argument is all zeros whatever the result.
  const int32_t further[kExtAttrCount] = {};
  // On any other result the ids stay 0, so the panel must look at `result` before using them.
  if (result == 1)
    for (int32_t& id : ids) id = reader.analGetInt();
  if (auto* panel = panelAs<SuccinctLayerReplies>()) panel->resultDown(result, ids, further);
}

void cardExtComfirmDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readSignedResult(reader);
  trestle::log("cardExtResetDown result =%d", result);
  if (auto* panel = panelAs<SuccinctLayerReplies>()) panel->synSuccinctNet(result);
}

void cardFlayDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readSignedResult(reader);
  trestle::log("cardFlayDown resutl =%d", result);
  if (auto* panel = panelAs<CardFlyLayerReplies>()) panel->netDown(result);
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// One byte is enough even for the two reset replies, because their ids follow only a success. A
// higher minimum would hold back a refusal made of the result alone.
const ReplyRoute kGrowthReplies[] = {
    NET_REPLY(200001, orderSkillResetDown, 1), NET_REPLY(200003, orderSkillComfirmDown, 1),
    NET_REPLY(210001, cardExtResetDown, 1),    NET_REPLY(210003, cardExtComfirmDown, 1),
    NET_REPLY(210005, cardFlayDown, 1),
};

}  // namespace

const ReplyFamily& growthReplies() {
  static const ReplyFamily family = replyFamily("growth", kGrowthReplies);
  return family;
}
