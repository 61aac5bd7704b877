// Arbitrary bytes as the activity cache file "ActivityInfo1.dat". What the
// reader takes from it, written back and read again, must come back the
// same: the same chapters with the same records and stage records.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/GameActivityInfo.h"
#include "trestle/assets/FileSystem.h"

using fuzzsupport::check;

namespace {

// The cache as bytes: each chapter's record, then its stage records.
std::vector<unsigned char> contents(const GameActivityInfo& info) {
  std::vector<unsigned char> out;
  auto add = [&out](const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    out.insert(out.end(), b, b + n);
  };
  for (const auto& chapter : info.taskCopyInfos()) {
    add(chapter->taskCopyInfo(), sizeof(TaskCopyInfo));
    const int count = chapter->taskSceneCount();
    add(&count, sizeof count);
    for (const auto& stage : chapter->taskSceneInfos()) add(stage.get(), sizeof(TaskSceneInfo));
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::quiet();
  static const std::string file = fuzzsupport::writableDirectory() + "ActivityInfo1.dat";
  if (size > 0x30000) return 0;  // a little past the reader's limit
  trestle::FileSystem& files = trestle::FileSystem::instance();
  if (!files.write(file, data, size)) return 0;

  GameActivityInfo first;
  const bool read = first.deserialize();
  check(read == (size > 0 && size <= 0x28000));
  if (!read) {
    check(first.taskCopyCount() == 0);
    return 0;
  }
  check(first.serialize());
  GameActivityInfo second;
  check(second.deserialize());
  check(contents(second) == contents(first));
  return 0;
}
