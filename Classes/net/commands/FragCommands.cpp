/*
 * Sends the fragment requests and carries their replies to the two fragment panels. List replies
 * rewrite one half of the UserFragData held by GlobalUserData and then refresh the panels; result
 * replies store nothing here and only pass their byte on. The card and weapon variants share the
 * helpers below, so a change in one helper reaches both. The command index finds the reply
 * handlers through the table at the end.
 */
#include "net/commands/FragCommands.h"

#include <vector>

#include "core/GlobalUserData.h"
#include "core/UserFragData.h"
#include "net/protocol/PanelAs.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/CommandUtilUp.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"
#include "net/link/TcpResponse.h"
#include "trestle/base/Log.h"

namespace {

// The order of the appends is the order on the wire: command id, fragment id, then a single byte
// for the flag. The flag must stay one byte, which is why this does not go through request::send
// with its list of ints.
void composeUp(int command, int fragId, uint8_t universalFirst) {
  trestle::log("nCardFragID=%d,char cbUniversalFragFirst=%d", fragId, universalFirst);
  CommandUtilUp up;
  up.appendInt(command);
  up.appendInt(fragId);
  up.appendByte(static_cast<char>(universalFirst));
  up.appendSendData(true);
}

// The fragment panels after a new list: compose (27), decompose (28).
void refreshFragPanels() {
  // Both panels are tried, not just the first found; one that is not showing gives null and is
  // skipped.
  if (auto* panel = panelAs<ComposeChipReplies>()) panel->refreshData();
  if (auto* panel = panelAs<DeComposeChipReplies>()) panel->refreshData();
}

void composeResult(int result) {
  // The narrowing makes large byte values negative for the panel: 255 arrives as -1, while 1 stays
  // 1.
  if (auto* panel = panelAs<ComposeChipReplies>()) panel->getResult(static_cast<int8_t>(result));
}

void resolveResult(int result) {
  if (auto* panel = panelAs<DeComposeChipReplies>()) panel->getResult(static_cast<int8_t>(result));
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Requests

void getCardFragUp() {
  request::send(20024, {}, true);
}

void getWeaponFragUp() {
  request::send(20026, {}, true);
}

void fragComposeUp(int cardFragId, uint8_t universalFirst) {
  composeUp(20028, cardFragId, universalFirst);
}

void WeaponFragComposeUp(int weaponFragId, uint8_t universalFirst) {
  composeUp(20030, weaponFragId, universalFirst);
}

void CardResolveUp(int cardItemId) {
  request::send(20036, {cardItemId}, true);
}

void WeaponResolveUp(int weaponItemId) {
  request::send(20038, {weaponItemId}, true);
}

// ---------------------------------------------------------------------------
// [SECTION] Replies

void getCardFragDown(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* g = GlobalUserData::getInstance();
  // The holder carries the card list and the weapon list together, so it is kept and only one list
  // is cleared. A new holder here would lose the weapon fragments.
  UserFragData& frags = reply::ensureHolder(g->userFragData);
  frags.cardFragVtl.clear();
  reader.analGetRecords(frags.cardFragVtl);
  // Sorting comes before the refresh below, so the panels redraw from the list in its final order.
  frags.sortCardFrag();
  g->cardFragBadge = 1;
  refreshFragPanels();
}

void getWeaponFragDown(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* g = GlobalUserData::getInstance();
  UserFragData& frags = reply::ensureHolder(g->userFragData);
  // Cleared before reading, so a reply without records leaves an empty list instead of the old
  // one.
  frags.weaponFragVtl.clear();
  reader.analGetRecords(frags.weaponFragVtl);
  frags.sortWeaponFrag();
  g->weaponFragBadge = 1;
  refreshFragPanels();
}

void fragComposeDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  trestle::log("cbRetCode=%d", result);
  composeResult(result);
}

void WeaponFragComposeDown(CommandUtilDown& reader, const CCTcpResponse&) {
  composeResult(reply::readResult(reader));
}

void CardResolveDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  trestle::log("cbRetCode=%d", result);
  resolveResult(result);
}

void WeaponResolveDown(CommandUtilDown& reader, const CCTcpResponse&) {
  resolveResult(reply::readResult(reader));
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// Minimum: the bytes after the id that the handler needs before it acts.
const ReplyRoute kFragReplies[] = {
    NET_REPLY(20025, getCardFragDown, 0), NET_REPLY(20027, getWeaponFragDown, 0),
    NET_REPLY(20029, fragComposeDown, 1), NET_REPLY(20031, WeaponFragComposeDown, 1),
    NET_REPLY(20037, CardResolveDown, 1), NET_REPLY(20039, WeaponResolveDown, 1),
};

}  // namespace

const ReplyFamily& fragReplies() {
  // Built on the first call and shared by later ones, so the returned reference stays valid.
  static const ReplyFamily family = replyFamily("fragment", kFragReplies);
  return family;
}
