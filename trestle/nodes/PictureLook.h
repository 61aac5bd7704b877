#pragma once
// What a sprite shows, by name, as a frame picture or a check of the
// edition's sizes sees it: an image file (and whether it only has the
// default size, the edition declaring none), a texture made from data, or
// a stand-in for a frame the cache lacked. Main thread.
#include <string>

namespace trestle {

class Sprite;

struct PictureLook {
  std::string name;
  bool defaultSized = false;
  bool fromData = false;
  bool missing = false;  // a stand-in for a frame the cache lacked
  bool valid = false;    // false: the sprite shows nothing
};

PictureLook pictureLookOf(const Sprite& sprite);

}  // namespace trestle
