/*
 * Requests the activity chapters and their stages and turns the replies into the GameActivityCopy
 * cache held by GlobalUserData. The chapter-list reply stores the player's entries and asks for
 * the content of each chapter that is not cached yet. Stage states and stage tables attach only to
 * a cached chapter, so its content has to arrive before them. The route table at the end ties each
 * reply id to its handler and to the shortest body that handler accepts.
 */
#include "net/commands/ActivityCommands.h"

#include <memory>

#include "core/GameActivityInfo.h"
#include "core/GlobalUserData.h"
#include "core/WireField.h"
#include "net/protocol/PanelAs.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"
#include "net/link/TcpResponse.h"
#include "trestle/base/Log.h"

namespace {

// The width of the name field in the chapter content reply; the 64 in that reply's route minimum
// has to agree with it.
constexpr int kNameBytes = 64;

// The cached chapter with that id, or null (also without a cache).
GameActivitySceneInfo* cachedChapter(int chapterId) {
  GameActivityCopy* cache = GlobalUserData::getInstance()->gameActivityCopy;
  return cache ? cache->getTaskCopyInfoByID(chapterId) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Requests

void getTaskCopyListUp() {
  request::send(40016, {}, true);
}

void getTaskSceneUp(int chapterId) {
  request::send(40018, {chapterId}, true);
}

void getTaskCopyContentUp(int chapterId) {
  request::send(40020, {chapterId}, true);
}

void getTaskSceneContentUp(int chapterId) {
  const GameActivitySceneInfo* chapter = cachedChapter(chapterId);
  // Stage tables are fetched once per cached chapter, whereas getTaskSceneUp asks for the player's
  // stage states on each call.
  if (chapter && chapter->taskSceneCount() > 0) return;  // its stage table is cached
  request::send(40024, {chapterId}, true);
}

// ---------------------------------------------------------------------------
// [SECTION] Replies

void getTaskCopyListDown(CommandUtilDown& reader, const CCTcpResponse& response) {
  GlobalUserData* g = GlobalUserData::getInstance();
  GameActivityCopy& cache = reply::ensureHolder(g->gameActivityCopy);
  // The reply replaces the player's entries, so one that it no longer names does not linger.
  cache.clearUserTaskCopyInfo();
  trestle::log("len===[%d]", response.len);
  // The struct's size is both the step between records and the length copied, so its layout must
  // match the wire format exactly.
  reader.forEachRecord(static_cast<int>(sizeof(UserTaskCopyInfo)), [&cache](const char* bytes, int) {
    UserTaskCopyInfo entry;
    wire::readRecord(entry, bytes, sizeof entry);
    cache.addUserTaskCopyInfo(entry);
    // If the reply names chapters 3 and 5 and 3 is cached, a single content request goes out, for
    // 5.
    if (!cache.getTaskCopyInfoByID(entry.nCopyID)) {
      trestle::log("111111111111111userTaskInfo->nCopyID=%d", entry.nCopyID.get());
      getTaskCopyContentUp(entry.nCopyID);
    }
  });
  // Runs after the whole list is stored, but ahead of the answers to the content requests just
  // sent, so the panel may meet entries whose chapter is not cached yet. Nothing is called when
  // panelAs finds no fitting panel.
  if (auto* panel = panelAs<GameCopyLayerReplies>()) panel->TaskCopyCallBack();
}

void getTaskSceneDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int chapterId = reader.analGetInt();
  // The id is used only if it could be read in full; an unknown chapter ends the handler before
  // anything is cleared.
  GameActivitySceneInfo* chapter = reader.failed() ? nullptr : cachedChapter(chapterId);
  if (!chapter) return;
  chapter->clearUserTaskSceneInfo();
  reader.forEachRecord(static_cast<int>(sizeof(UserTaskSceneInfo)), [chapter](const char* bytes, int) {
    UserTaskSceneInfo state;
    wire::readRecord(state, bytes, sizeof state);
    trestle::log("cbLeftTime=%d, cbLeftBuyTime=%d", state.cbLeftTime, state.cbLeftBuyTime);
    chapter->addUserTaskSceneInfo(state);
  });
}

void getTaskCopyContentDown(CommandUtilDown& reader, const CCTcpResponse&) {
  // The chapter is built apart from the cache, so a reply cut short leaves the cache as it was and
  // the unique_ptr frees the partial chapter.
  auto chapter = std::make_unique<GameActivitySceneInfo>();  // its record starts zeroed
  TaskCopyInfo& record = *chapter->taskCopyInfo();
  // The reads must follow the wire order: id 4 bytes, name 64, map id 4, level 1, and the
  // description in whatever remains. The fixed part is 73 bytes, the minimum in the route table.
  record.nCopyID = reader.analGetInt();
  wire::copyUtf8(record.szNameGBK, reply::readGbk(reader, kNameBytes));
  record.nMapID = reader.analGetInt();
  record.cbNeedLevel = static_cast<uint8_t>(reader.analGetUint8());
  wire::copyUtf8(record.szDecriptGBK, reply::readGbkRest(reader));
  // One check after the last read covers all the fields above, so none of them may be passed on
  // before it.
  if (reader.failed()) {
    trestle::log("getTaskCopyContentDown: reply cut short, dropped");
    return;
  }
  GameActivityCopy& cache = reply::ensureHolder(GlobalUserData::getInstance()->gameActivityCopy);
  // Two requests for the same chapter can both be answered; the first answer stays, along with any
  // stages already attached to it.
  if (cache.getTaskCopyInfoByID(record.nCopyID)) return;  // cached already: the new record is dropped
  cache.addTaskCopyInfo(std::move(chapter));
}

void getTaskSceneContentDown(CommandUtilDown& reader, const CCTcpResponse&) {
  // An empty reply ends here, so it neither creates the cache nor has it written out.
  if (reader.remaining() == 0) return;
  GameActivityCopy& cache = reply::ensureHolder(GlobalUserData::getInstance()->gameActivityCopy);
  reader.forEachRecord(static_cast<int>(sizeof(TaskSceneInfo)), [&cache](const char* bytes, int index) {
    TaskSceneInfo stage;
    wire::readRecord(stage, bytes, sizeof stage);
    const std::string_view name = wire::textOf(stage.szSceneNameGBK);
    // A string_view need not end in a null byte, so the name is printed with an explicit length.
    trestle::log(
        "nSceneID=%d, szSceneNameGBK=%.*s, nCopyID=%d, cbTiredPointNeed=%d, nGoldNeed=%d, nCopperNeed=%d, "
        "cbRound=%d, cbCopyType=%d",
        stage.nSceneID.get(), static_cast<int>(name.size()), name.data(), stage.nCopyID.get(),
        stage.cbTiredPointNeed, stage.nGoldNeed.get(), stage.nCopperNeed.get(), stage.cbRound,
        stage.cbCopyType);
    GameActivitySceneInfo* chapter = cache.getTaskCopyInfoByID(stage.nCopyID);
    // Returns from the lambda only, so the records after this one are still handled.
    if (!chapter) return;  // a chapter not cached: the record is dropped
    // The reply carries a chapter's whole table: its first record starts it afresh.
    if (index == 0) chapter->clearTaskSceneInfo();
    chapter->addTaskSceneInfo(stage);
  });
  // Runs once after the last record, so the cache is written with the whole table and not once per
  // stage.
  cache.serialize();
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// Minimum: the bytes after the id that the handler needs before it acts.
const ReplyRoute kActivityReplies[] = {
    NET_REPLY(40017, getTaskCopyListDown, 0),
    NET_REPLY(40019, getTaskSceneDown, 4),                     // the chapter id
    NET_REPLY(40021, getTaskCopyContentDown, 4 + 64 + 4 + 1),  // up to the description
    NET_REPLY(40025, getTaskSceneContentDown, 0),
};

}  // namespace

// The function static gives the family a fixed address, which gameReplyFamilies keeps as a
// pointer.
const ReplyFamily& activityReplies() {
  static const ReplyFamily family = replyFamily("activity", kActivityReplies);
  return family;
}
