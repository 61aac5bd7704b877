/*
 * Turns the fight tables' names and frame counts into lists of sprite frames and hands them out by
 * 1-based id. The lists hold plain pointers, while keep_ holds the references that keep those
 * frames alive, so both are cleared and refilled together in load. Until load has run, the getters
 * return the shared empty list.
 */
#include "battle/FightFrames.h"

#include <string>

#include "battle/FightTables.h"
#include "trestle/assets/SpriteFrameCache.h"

namespace fight {

namespace {
// Gives the getters something to return by reference when the id is out of range.
const FrameList kNone;
}

FrameList FightFrames::read(const char* name, int count, std::vector<trestle::RefPtr<trestle::SpriteFrame>>& keep) {
  FrameList list;
  if (!name) return list;
  trestle::SpriteFrameCache& cache = trestle::SpriteFrameCache::instance();
  for (int n = 1; n <= count; ++n) {
    const std::string frameName = std::string("animation/") + name + std::to_string(n) + ".png";
    // A missing frame shortens the list instead of leaving a gap: with frame 2 of 3 absent, index
    // 1 holds frame 3.
    if (trestle::SpriteFrame* frame = cache.frame(frameName)) {
      keep.emplace_back(frame);
      list.push_back(frame);
    }
  }
  return list;
}

void FightFrames::load() {
  keep_.clear();
  attacks_.clear();
  defends_.clear();
  effects_.clear();
  for (int type = 1; type <= kAttackTypes; ++type) {
    attacks_.push_back(read(attackFrames(type).name, attackFrames(type).frames, keep_));
    defends_.push_back(read(defendFrames(type).name, defendFrames(type).frames, keep_));
  }
  for (int id = 1; id <= kEffectCount; ++id) {
    const EffectInfo* info = effectInfo(id);
    effects_.push_back(read(info->name, info->frames, keep_));
  }
}

const FrameList& FightFrames::effect(int id) const {
  if (id < 1 || id > static_cast<int>(effects_.size())) return kNone;
  return effects_[static_cast<size_t>(id - 1)];
}

const FrameList& FightFrames::attack(int type) const {
  if (type < 1 || type > static_cast<int>(attacks_.size())) return kNone;
  return attacks_[static_cast<size_t>(type - 1)];
}

const FrameList& FightFrames::defend(int type) const {
  if (type < 1 || type > static_cast<int>(defends_.size())) return kNone;
  return defends_[static_cast<size_t>(type - 1)];
}

}  // namespace fight
