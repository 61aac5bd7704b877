/*
 * Requests the sign-in calendar and stores the answer. The header comes first because its day
 * count sizes the list behind it, and both go into the global user data before the calendar may
 * open.
 */
#include "net/commands/SignInCommands.h"

#include <vector>

#include "core/GlobalUserData.h"
#include "core/SignInRecords.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/seams/SignInScreens.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"
#include "trestle/base/Log.h"

void getSignInfoUp() {
  request::send(14000, {}, true);
}

void getSignInfoDown(CommandUtilDown& reader, const CCTcpResponse&) {
  UserSignInInfo header;
  reader.analGetRecord(header);
  if (header.nActivity == 0 && header.nSignedDays == 0) {
    reply::showToast("目前没有相关活动");
    return;
  }
  std::vector<SignInInfo> days;
  // The count is the server's; no more entries are read than arrived.
  reader.analGetRecords(days, header.nDayCount);
  // A short list is logged but still stored, so with 30 days announced and 28 arrived
  // signInInfo.nDayCount says 30 while signInList holds 28; loops must go by the list's size.
  if (static_cast<int>(days.size()) < header.nDayCount)
    trestle::log("getSignInfoDown: %d days announced, %d arrived", static_cast<int>(header.nDayCount),
                 static_cast<int>(days.size()));
  GlobalUserData* g = GlobalUserData::getInstance();
  g->signInInfo = header;
  g->signInList = days;
  // days is given away here, so the copy into signInList has to come first.
  if (g->bGuideOver && !days.empty()) SignInScreens::current().openSignInCalendar(header, std::move(days));
}

namespace {

const ReplyRoute kSignInReplies[] = {
    NET_REPLY(14001, getSignInfoDown, static_cast<int>(sizeof(UserSignInInfo))),
};

}  // namespace

const ReplyFamily& signInReplies() {
  static const ReplyFamily family = replyFamily("sign-in", kSignInReplies);
  return family;
}
