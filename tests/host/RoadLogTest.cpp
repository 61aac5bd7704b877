// Each road of the scripted player walked against the demo's servers, its
// log compared line by line with the committed one (tests/host/roads/
// <road>.log): a screen entered, a request sent or a toast shown that
// differs fails the road with the first differing line. After a change
// that is meant, write the logs again with
//   game_host --demo --fresh --unpaced --road NAME --road-log tests/host/roads
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostProcess.h"
#include "roads/RoadBook.h"
#include "trestle/testing/TempDir.h"

namespace {

const std::string kGoldenDir = std::string(GAME_SOURCE_DIR) + "/tests/host/roads/";

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// "" when equal, else the first line that differs.
std::string firstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
  for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
    const std::string want = i < expected.size() ? expected[i] : "(the end of the log)";
    const std::string got = i < actual.size() ? actual[i] : "(the end of the log)";
    if (want != got) return "line " + std::to_string(i + 1) + ": expected \"" + want + "\", got \"" + got + "\"";
  }
  return "";
}

class RoadWalk : public testing::TestWithParam<std::string> {};

TEST_P(RoadWalk, TheRoadWalksAsItsCommittedLogSays) {
  const std::string road = GetParam();
  const std::string golden = kGoldenDir + road + ".log";
  ASSERT_TRUE(std::filesystem::exists(golden)) << "no committed log " << golden;
  trestle::TempDir dir("host-road");
  const std::string source = GAME_SOURCE_DIR;
  const int status = hosttest::runProcess(
      {GAME_HOST_PATH, "--demo", "--fresh", "--unpaced", "--road", road, "--road-log", dir.file("logs"),
       "--data-dir", dir.file("data"), "--assets", source + "/assets", "--config", source + "/host/edition.cfg"},
      dir.file("output.txt"), 200);
  const std::string output = hosttest::readFile(dir.file("output.txt"));
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("road " + road + ": done"), std::string::npos) << output;
  const std::string difference = firstDifference(lines(hosttest::readFile(golden)),
                                                 lines(hosttest::readFile(dir.file("logs/" + road + ".log"))));
  EXPECT_EQ(difference, "") << road << " differs from " << golden;
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, RoadWalk, testing::ValuesIn(roadNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// A committed log belongs to a road: none stays behind when a road goes.
TEST(RoadLogs, EveryCommittedLogBelongsToARoad) {
  const std::set<std::string> roads(roadNames().begin(), roadNames().end());
  for (const auto& entry : std::filesystem::directory_iterator(kGoldenDir))
    EXPECT_TRUE(roads.count(entry.path().stem().string())) << entry.path() << " is no road's log";
}

}  // namespace
