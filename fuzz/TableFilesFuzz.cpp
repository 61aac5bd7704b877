// Arbitrary bytes as the game's table files, read by the start screen's
// loading steps through the positional table reader. Every table file name
// is a link to one input file, so one write feeds all of them; byte 0 picks
// the loading step (1 to 19, as the start screen runs them), the rest is
// the file. The tables are emptied again after each input.
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/LMMemData.h"
#include "core/StoryRecords.h"
#include "core/TableLoadOrder.h"
#include "trestle/assets/FileSystem.h"

namespace {

// Every table file the game reads.
const char* const kTableFiles[] = {
    "CaptionInfo",   "Card",          "CardContact", "CardEvolve",  "CardExt",          "CardFrag",
    "CardGrade",     "CardIntroduce", "CardProperty", "CardResolveInfo", "CardSkill",   "CardSplit",
    "Copy",          "Goods",         "GoodsFromInfo", "GradeInfo",  "NameSystem",      "OrderSkill",
    "Scene",         "TalkInfo",      "Weapon",      "WeaponContact", "WeaponEffect",   "WeaponFrag",
    "WeaponResolveInfo", "explain",   "newInfo",
};

std::string setUp() {
  const std::string& dir = fuzzsupport::writableDirectory();
  const std::string root = dir + "assets/";
  const std::string input = root + "input.xml";
  trestle::FileSystem::makeDirectories(root + "data");
  for (const char* name : kTableFiles) symlink(input.c_str(), (root + "data/" + name + ".xml").c_str());
  trestle::FileSystem::instance().setAssetRoots({root});
  return input;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::quiet();
  static const std::string input = setUp();
  if (size < 1 || size > (256u << 10)) return 0;
  if (!trestle::FileSystem::instance().write(input, data + 1, size - 1)) return 0;
  const int step = 1 + data[0] % kTableLoadSteps;
  loadTableStep(*LMMemData::GetInstance(), step, [](std::vector<TalkInfo>&&) {});
  LMMemData::destroyInstance();
  return 0;
}
