#pragma once
// What is wrong with the touch areas of a scene (trestle::TouchReach: what
// would take a touch now, clipped as drawn): two areas that overlap, so a
// tap on the shared part reaches only one of them, and areas that stick out
// of the 720 x 1280 window, so part of them cannot be touched. An area
// inside another one's subtree (a button in a scrolling table) is meant to
// lie on it and is no overlap.
//
// Areas are named "<class> #<tag> <image>" (the image or frame of the
// first picture in them); an accepted case names a substring of each of
// the two (or one, for the window) and says why it stands.
#include <string>
#include <vector>

namespace trestle {
class Node;
}

namespace testsupport {

struct AcceptedTouchCase {
  const char* panel;   // substring of the scene's context the caller gives ("" any)
  const char* first;   // substring of one area's name
  const char* second;  // substring of the other's; null: the area may leave the window
  const char* reason;
};

// One line per problem not accepted; `context` names what is shown (it is
// matched against AcceptedTouchCase::panel and starts each line).
std::vector<std::string> touchLayoutProblems(trestle::Node* root, const std::string& context,
                                             const std::vector<AcceptedTouchCase>& accepted);

}  // namespace testsupport
