// The activity cache file "ActivityInfo1.dat", one file for all players on
// the device, little-endian:
//
//   offset 0   int32 B        body length
//   offset 4   B bytes        the chapters, one after the other:
//              1097 bytes     TaskCopyInfo (the 40021 chapter record)
//              int32 m        stage count
//              m x 83 bytes   TaskSceneInfo (the 40025 stage records)
//
// The whole file is at most 163,840 bytes. The reader does not need B: it
// reads chapters while a whole one still fits before the end of the file.
// The stage count comes from a file, so it is checked against the bytes
// left before any stage is read.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/GameActivityInfo.h"
#include "core/WireField.h"
#include "core/myFileUtils.h"
#include "trestle/base/Log.h"

namespace {

constexpr const char* kCacheFile = "ActivityInfo1.dat";
constexpr int kMaxFileBytes = 0x28000;                                    // 163,840
constexpr int kChapterHead = static_cast<int>(sizeof(TaskCopyInfo)) + 4;  // record + stage count
constexpr int kStageBytes = static_cast<int>(sizeof(TaskSceneInfo));

static_assert(kChapterHead == 1101 && kStageBytes == 83, "cache file units");

void putInt32(unsigned char* at, int32_t value) {
  std::memcpy(at, &value, sizeof value);
}

int32_t getInt32(const unsigned char* at) {
  int32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// A text field for a "%s" log line: never read past the field.
template <std::size_t N>
int textLength(const char (&field)[N]) {
  return static_cast<int>(wire::textOf(field).size());
}

}  // namespace

int GameActivitySceneInfo::serialize(unsigned char* buffer, int position) {
  unsigned char* at = buffer + position;
  std::memcpy(at, static_cast<const void*>(taskCopyInfo()), sizeof(TaskCopyInfo));
  at += sizeof(TaskCopyInfo);
  putInt32(at, taskSceneCount());
  at += 4;
  for (const auto& stage : taskSceneInfos()) {
    trestle::log("taskSceneInfo[i]->nCopyID=%d, taskSceneInfo[i]->nSceneID=%d", stage->nCopyID.get(),
                 stage->nSceneID.get());
    std::memcpy(at, static_cast<const void*>(stage.get()), sizeof(TaskSceneInfo));
    at += sizeof(TaskSceneInfo);
  }
  return static_cast<int>(at - (buffer + position));
}

int GameActivitySceneInfo::deSerialize(const unsigned char* data, int available) {
  clearTaskSceneInfo();
  if (!data || available < kChapterHead) return 0;
  TaskCopyInfo* chapter = taskCopyInfo();
  wire::readRecord(*chapter, data, sizeof(TaskCopyInfo));
  // The texts are kept zero-terminated in memory; a damaged file may have
  // filled them to the last byte.
  chapter->szNameGBK[sizeof chapter->szNameGBK - 1] = '\0';
  chapter->szDecriptGBK[sizeof chapter->szDecriptGBK - 1] = '\0';
  trestle::log(
      "deSerialize taskCopyInfo->nCopyID=%d,taskCopyInfo->szNameGBK=%s, taskCopyInfo->szDecriptGBK=%s",
      chapter->nCopyID.get(), chapter->szNameGBK, chapter->szDecriptGBK);

  const int32_t count = getInt32(data + sizeof(TaskCopyInfo));
  const int left = available - kChapterHead;
  if (count < 0 || count > left / kStageBytes) {
    trestle::log("deSerialize bad stage count=%d, bytes left=%d", static_cast<int>(count), left);
    return 0;
  }
  const unsigned char* at = data + kChapterHead;
  for (int32_t i = 0; i < count; ++i, at += kStageBytes) {
    TaskSceneInfo stage;
    wire::readRecord(stage, at, sizeof stage);
    trestle::log(
        "deSerialize SceneInfo->nCopyID=%d, "
        "SceneInfo->nSceneID=%d,SceneInfo->cbCopyType=%d,SceneInfo->cbRound=%d, "
        "SceneInfo->cbTiredPointNeed=%d, SceneInfo->nCopperNeed=%d, SceneInfo->nGoldNeed=%d, "
        "SceneInfo->szSceneNameGBK=%.*s",
        stage.nCopyID.get(), stage.nSceneID.get(), stage.cbCopyType, stage.cbRound, stage.cbTiredPointNeed,
        stage.nCopperNeed.get(), stage.nGoldNeed.get(), textLength(stage.szSceneNameGBK),
        stage.szSceneNameGBK);
    addTaskSceneInfo(stage);
  }
  return kChapterHead + count * kStageBytes;
}

bool GameActivityInfo::serialize() {
  std::vector<unsigned char> buffer(kMaxFileBytes, 0);
  int position = 4;
  for (const auto& chapter : taskCopyInfos()) {
    const long long size = kChapterHead + static_cast<long long>(kStageBytes) * chapter->taskSceneCount();
    if (position + size > kMaxFileBytes) break;  // the rest would not fit the file
    position += chapter->serialize(buffer.data(), position);
  }
  const int body = position - 4;
  putInt32(buffer.data(), body);
  trestle::log("safe file len=%d", body);
  return myFileUtils::saveBFile(buffer.data(), kCacheFile, position);
}

bool GameActivityInfo::deserialize() {
  std::vector<unsigned char> buffer(kMaxFileBytes, 0);
  const int length = myFileUtils::getBContentByName(kCacheFile, buffer.data(), kMaxFileBytes);
  if (length <= 0 || length > kMaxFileBytes) {
    trestle::log("deserialize if(nLen == 0 || nLen > nMaxLen)");
    return false;
  }
  clearTaskCopyInfo();
  trestle::log("deserialize buf nLen=%d", length);
  trestle::log("nTotalLen=%d", length >= 4 ? static_cast<int>(getInt32(buffer.data())) : 0);
  int position = 4;
  while (position + kChapterHead <= length) {
    auto chapter = std::make_unique<GameActivitySceneInfo>();
    const int used = chapter->deSerialize(buffer.data() + position, length - position);
    if (used <= 0) break;
    addTaskCopyInfo(std::move(chapter));
    position += used;
  }
  return true;
}
