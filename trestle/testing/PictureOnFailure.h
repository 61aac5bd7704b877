#pragma once
// One line in a screen test keeps a picture of the scene a failing test
// left on the screen:
//
//   TEST_F(HubTest, ButtonsDoNotOverlap) {
//     PictureOnFailure picture;
//     ...
//   }
//
// When the guard ends (the end of the test body, before the fixture tears
// the scene down) and the test has failed, the running scene is drawn into
// <dir>/<Suite>.<Test>.png and the path is printed with the test's output.
// <dir> is $TEST_PICTURE_DIR, else "test-pictures" in the working
// directory (under ctest: the build's tests folder). A passing test writes
// nothing. Without the drawing libraries the guard says so and writes
// nothing. `PictureOnFailure picture{PictureStyle{true}};` draws opaquely.
//
// With $TEST_PICTURES set to "every" (or "opaque" for the opaque style)
// every test of a HeadlessTest fixture leaves the picture of the scene it
// ends with, failing or not, drawn when the tear-down begins to take the
// scene down.
#include <string>

#include "trestle/picture/FrameRenderer.h"

namespace trestle {

class PictureOnFailure {
 public:
  static constexpr const char* kEveryTestVariable = "TEST_PICTURES";

  explicit PictureOnFailure(PictureStyle style = {}) : style_(style) {}
  ~PictureOnFailure();
  PictureOnFailure(const PictureOnFailure&) = delete;
  PictureOnFailure& operator=(const PictureOnFailure&) = delete;

  // The file the current test's picture goes to.
  static std::string pathForCurrentTest();
  // Draws the running scene there at once; the path, or "" when nothing
  // was written.
  static std::string writeNow(PictureStyle style = {});
  // When $TEST_PICTURES asks for it, the director's next purge first draws
  // the running scene for the current test (HeadlessTest arms it after
  // every purge of its own).
  static void armForEveryTest();

 private:
  PictureStyle style_;
};

}  // namespace trestle
