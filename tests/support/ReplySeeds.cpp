/*
 * Builds one fuzz seed per running test in function-local statics and writes it out again after
 * each reply it takes. The first reply of a test, noticed by a changed test name, restarts the
 * seed with the panel then showing.
 */
#include "support/ReplySeeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "net/protocol/AnalyPackange.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

namespace testsupport {
namespace {

// Record kinds and the raw-id selector of the target's input.
constexpr uint8_t kReplyRecord = 0;
constexpr uint8_t kSwitchRecord = 2;
constexpr uint8_t kRawCommandId = 0xF0;

int showingPanel() {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  // With no scene, no such child or a child of another type this ends in panel 0.
  auto* panels = scene ? dynamic_cast<trestle::LayerMultiplexer*>(scene->getChildByTag(AnalyPackange::kMultiplexerTag))
                       : nullptr;
  return panels ? static_cast<int>(panels->getCurrentLayerId()) : 0;
}

// The length goes first, low byte then high: a 300-byte record starts with 0x2C 0x01.
void appendRecord(Bytes& out, const Bytes& record) {
  out.push_back(static_cast<uint8_t>(record.size() & 0xFF));
  out.push_back(static_cast<uint8_t>(record.size() >> 8));
  out.insert(out.end(), record.begin(), record.end());
}

}  // namespace

void recordReplySeed(const Bytes& payload) {
  const char* dir = std::getenv("GAME_REPLY_SEEDS");
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The record puts two bytes before the payload, so 65533 payload bytes make 65535, the most the
  // 16-bit length can hold.
  if (!dir || !test || payload.size() < 4 || payload.size() > 0xFFFF - 2) return;
  static std::string name;
  static Bytes seed;
  static int lastPanel = -1;
  const std::string testName = std::string(test->test_suite_name()) + "." + test->name();
  if (testName != name) {
    name = testName;
    seed.clear();
    lastPanel = showingPanel();
    seed.push_back(static_cast<uint8_t>(lastPanel));
  }
  // The switch record has to precede the reply it applies to.
  if (showingPanel() != lastPanel) {
    lastPanel = showingPanel();
    appendRecord(seed, {kSwitchRecord, static_cast<uint8_t>(lastPanel)});
  }
  Bytes record{kReplyRecord, kRawCommandId};
  record.insert(record.end(), payload.begin(), payload.end());
  appendRecord(seed, record);
  std::string file = name;
  for (char& c : file)
    if (c == '/') c = '_';  // parameterised tests' names
  // The whole seed is rewritten and closed here, so the file is complete up to this reply even if
  // the test dies later.
  std::ofstream(std::string(dir) + "/" + file + ".bin", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
}

}  // namespace testsupport
