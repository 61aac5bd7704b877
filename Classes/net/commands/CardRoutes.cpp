/*
 * Ties the reply ids of the card, weapon, goods and fragment commands to the functions that handle
 * them. Each row hands NET_REPLY the id, the handler and the smallest payload that handler can
 * work with. The tables stay local to this file; each one leaves through its own accessor, which
 * wraps it in a named family for the command index. When a handler's leading reads change, the
 * minimum in its row has to change with them.
 */
#include "net/commands/CardRoutes.h"

#include "net/commands/CardCommands.h"
#include "net/commands/FragCommands.h"
#include "net/commands/GoodsCommands.h"
#include "net/protocol/ReplyIndex.h"
#include "net/commands/WeaponCommands.h"

namespace {

// Minimum: the bytes after the id that the handler needs before it acts.
// Lists need none (an empty list empties its holder); a result reply needs
// its result byte.
const ReplyRoute kCardRoutes[] = {
    NET_REPLY(20005, setCaptainDown, 1),
    NET_REPLY(20007, cardGradeDown, 1),
    NET_REPLY(20011, setChangeFormDown, 6 * 4),  // all six slots
    NET_REPLY(20013, sellCardDown, 1),
    NET_REPLY(20021, getOneCardDown, 0),
    NET_REPLY(20033, cardEvolveDown, 1),
    NET_REPLY(20041, getRenameCountDown, 4),
    NET_REPLY(20043, sendNameDown, 1),
    NET_REPLY(20047, getUserCardDown, 0),  // whatever part of the record came
    NET_REPLY(20051, cardDivisonDown, 1),
    NET_REPLY(20053, cardExchargeDown, 1),
    NET_REPLY(20055, cardExchargeConfirmDown, 0),
    NET_REPLY(20061, changeTimeDown, 4),
};

// 20057 asks for 1 byte rather than 5, because the new id follows the result only when that is 1;
// a refusal is a single byte.
const ReplyRoute kWeaponRoutes[] = {
    NET_REPLY(20009, getUserWeaponDown, 0),         NET_REPLY(20015, sellWeaponDown, 1),
    NET_REPLY(20017, upgradeWeaponDown, 1),         NET_REPLY(20019, equipWeaponDown, 1),
    NET_REPLY(20023, getOneWeaponDown, 0),          NET_REPLY(20057, weaponExchargeDown, 1),
    NET_REPLY(20059, weaponExchargeConfirmDown, 0),
};

const ReplyRoute kGoodsRoutes[] = {
    NET_REPLY(20035, getUserGoodsDown, 0),
    NET_REPLY(20045, sellGoodDown, 1),
};

const ReplyRoute kFragRoutes[] = {
    NET_REPLY(20025, getCardFragDown, 0), NET_REPLY(20027, getWeaponFragDown, 0),
    NET_REPLY(20029, fragComposeDown, 1), NET_REPLY(20031, WeaponFragComposeDown, 1),
    NET_REPLY(20037, CardResolveDown, 1), NET_REPLY(20039, WeaponResolveDown, 1),
};

}  // namespace

// The family is built on the first call and lives until the program ends, so callers may keep the
// reference.
const ReplyFamily& cardReplies() {
  static const ReplyFamily family = replyFamily("card", kCardRoutes);
  return family;
}

const ReplyFamily& weaponReplies() {
  static const ReplyFamily family = replyFamily("weapon", kWeaponRoutes);
  return family;
}

const ReplyFamily& goodsReplies() {
  static const ReplyFamily family = replyFamily("goods", kGoodsRoutes);
  return family;
}

const ReplyFamily& fragReplies() {
  static const ReplyFamily family = replyFamily("fragment", kFragRoutes);
  return family;
}
