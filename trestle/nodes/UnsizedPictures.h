#pragma once
// The pictures a frame of a node tree draws without a size of their own:
// the images the edition declares no size for (made at the default size,
// dashed in frame pictures) and the sprite frames the cache stood in for
// (crossed boxes), each name once in the order drawn. The tree is visited
// as a frame visits it, so only what would reach the screen counts (a
// progress bar counts by its sprite). Main thread.
#include <string>
#include <vector>

namespace trestle {

class Node;

struct UnsizedPictures {
  std::vector<std::string> defaultSized;
  std::vector<std::string> missingFrames;
  bool empty() const { return defaultSized.empty() && missingFrames.empty(); }
};

UnsizedPictures findUnsizedPictures(Node* root);

}  // namespace trestle
