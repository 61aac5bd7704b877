// Every picture each road of the scripted player shows has its size from
// the edition: the host names, on its output, every image a screen draws
// at the default size and every sprite frame no sheet holds; a road that
// shows any fails with the whole list.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "HostProcess.h"
#include "roads/RoadBook.h"
#include "trestle/testing/TempDir.h"

namespace {

// The host's lines naming a picture without a size, one a line.
std::string unsizedLines(const std::string& output) {
  std::string out;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.find("unsized picture: ") != std::string::npos || line.find("missing frame: ") != std::string::npos)
      out += line + "\n";
  return out;
}

class RoadPictures : public testing::TestWithParam<std::string> {};

TEST_P(RoadPictures, EveryPictureTheRoadShowsHasASize) {
  const std::string road = GetParam();
  trestle::TempDir dir("host-pictures");
  const std::string source = GAME_SOURCE_DIR;
  const int status = hosttest::runProcess(
      {GAME_HOST_PATH, "--demo", "--fresh", "--unpaced", "--road", road, "--data-dir", dir.file("data"), "--assets",
       source + "/assets", "--config", source + "/host/edition.cfg"},
      dir.file("output.txt"), 200);
  const std::string output = hosttest::readFile(dir.file("output.txt"));
  ASSERT_EQ(status, 0) << output;
  ASSERT_NE(output.find("road " + road + ": done"), std::string::npos) << output;
  EXPECT_EQ(unsizedLines(output), "") << "give these a size in assets/assets.manifest or a frame in a sheet";
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, RoadPictures, testing::ValuesIn(roadNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
