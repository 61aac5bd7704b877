#pragma once
// The fight's frame lists, taken from the sprite-frame cache once per fight
// layer: one list per effect id 1 to 35 and one attack and one defend list
// per attack type 1 to 3 ("animation/<name><n>.png", n from 1 to the frame
// count, preloaded by the start screen). Frames the cache lacks are left
// out; a list left empty shows nothing.
#include <vector>

#include "trestle/assets/SpriteFrame.h"
#include "trestle/base/RefPtr.h"

namespace fight {

using FrameList = std::vector<trestle::SpriteFrame*>;

class FightFrames {
 public:
  // Reads every list from the cache.
  void load();
  // Empty for ids or types the tables do not hold.
  const FrameList& effect(int id) const;
  const FrameList& attack(int type) const;
  const FrameList& defend(int type) const;

 private:
  static FrameList read(const char* name, int count, std::vector<trestle::RefPtr<trestle::SpriteFrame>>& keep);

  std::vector<FrameList> effects_;
  std::vector<FrameList> attacks_;
  std::vector<FrameList> defends_;
  std::vector<trestle::RefPtr<trestle::SpriteFrame>> keep_;  // the lists' frames stay alive with them
};

}  // namespace fight
