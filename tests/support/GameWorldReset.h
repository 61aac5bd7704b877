#pragma once
// Puts every game singleton, static list and installed screen seam back to
// its start state, so each screen test begins from a fresh game. Fixtures
// call it in TearDown before HeadlessTest::TearDown (which then purges the
// engine and checks for leaks). Safe to call when nothing was set up.
namespace testsupport {

void resetGameWorld();

}  // namespace testsupport
