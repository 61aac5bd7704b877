/*
 * Visits the tree under a capture and files the name of a drawn sprite under missing frames,
 * default-sized images or both, as its picture look says; a null root gives two empty lists.
 */
#include "trestle/nodes/UnsizedPictures.h"

#include <algorithm>

#include "trestle/nodes/PictureLook.h"
#include "trestle/nodes/ProgressBar.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/DrawRecorder.h"

namespace trestle {
namespace {

void addOnce(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

UnsizedPictures findUnsizedPictures(Node* root) {
  UnsizedPictures found;
  if (!root) return found;
  DrawCapture capture;
  root->visit();
  for (const DrawRecord& record : capture.draws()) {
    const Sprite* sprite = dynamic_cast<const Sprite*>(record.node);
    // The record names the bar, so its sprite is fetched here; a null one is skipped below.
    if (auto* bar = dynamic_cast<const ProgressBar*>(record.node)) sprite = bar->sprite();
    if (!sprite) continue;
    const PictureLook look = pictureLookOf(*sprite);
    if (look.missing) addOnce(found.missingFrames, look.name);
    if (look.defaultSized) addOnce(found.defaultSized, look.name);
  }
  return found;
}

}  // namespace trestle
