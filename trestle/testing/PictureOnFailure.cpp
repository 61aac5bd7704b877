/*
 * Draws the running scene into a PNG named after the current test, either when a guard goes out of
 * scope in a failed test or from a hook before the director's purge. Both ways end in writeNow(),
 * which reports on standard output and returns an empty string when nothing was drawn.
 */
#include "trestle/testing/PictureOnFailure.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "trestle/picture/FrameRenderer.h"
#include "trestle/runtime/Director.h"

namespace trestle {
namespace {

// Parameterised tests carry '/' in their names; a file name cannot.
std::string fileSafe(std::string name) {
  for (char& c : name)
    if (c == '/' || c == '\\' || c == ' ') c = '_';
  return name;
}

}  // namespace

PictureOnFailure::~PictureOnFailure() {
  if (::testing::Test::HasFailure()) writeNow(style_);
}

void PictureOnFailure::armForEveryTest() {
  const char* every = std::getenv(kEveryTestVariable);
  if (!every || !*every) return;
  // Only "opaque" picks the opaque style; another non-empty value still turns the pictures on.
  const PictureStyle style{std::string(every) == "opaque"};
  Director::instance().setBeforePurge([style] {
    if (Director::instance().runningScene()) writeNow(style);
  });
}

std::string PictureOnFailure::pathForCurrentTest() {
  const char* env = std::getenv("TEST_PICTURE_DIR");
  const std::string dir = env && *env ? env : "test-pictures";
  std::string name = "scene";
  // A suite "All/HubTest" with test "Opens/0" gives "All_HubTest.Opens_0.png"; outside a test the
  // name stays "scene".
  if (const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info())
    name = fileSafe(std::string(info->test_suite_name()) + "." + info->name());
  return dir + "/" + name + ".png";
}

std::string PictureOnFailure::writeNow(PictureStyle style) {
  if (!FrameRenderer::available()) {
    std::printf("[ picture  ] not drawn: built without the drawing libraries\n");
    return "";
  }
  const std::string path = pathForCurrentTest();
  std::error_code ec;
  // The error_code form keeps a filesystem error from being thrown out of the guard's destructor,
  // which would end the process.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (!FrameRenderer::writeRunningScene(path, style)) {
    std::printf("[ picture  ] could not draw the running scene into %s\n", path.c_str());
    return "";
  }
  std::error_code absEc;
  const std::string shown = std::filesystem::absolute(path, absEc).string();
  std::printf("[ picture  ] the scene: %s\n", absEc ? path.c_str() : shown.c_str());
  std::fflush(stdout);
  return path;
}

}  // namespace trestle
