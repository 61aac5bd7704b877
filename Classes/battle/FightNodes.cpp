/*
 * Builds pictures and action steps for the fight and absorbs what is missing. A picture that
 * cannot be loaded is logged and replaced by an empty sprite, so callers need no null check. The
 * step builders work the other way: they accept null parts, drop them, and may return null
 * themselves, which lets their results be nested freely.
 */
#include "battle/FightNodes.h"

#include "core/GlobalUserData.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/services/AudioPlayer.h"

namespace fight {

namespace {

std::vector<trestle::Action*> present(const std::vector<trestle::Action*>& parts) {
  std::vector<trestle::Action*> kept;
  kept.reserve(parts.size());
  for (trestle::Action* a : parts)
    if (a) kept.push_back(a);
  return kept;
}

}  // namespace

trestle::Sprite* picture(const std::string& file) {
  if (trestle::Sprite* s = trestle::Sprite::create(file)) return s;
  trestle::log("fight: no picture %s", file.c_str());
  return trestle::Sprite::createEmpty();
}

trestle::Sprite* framePicture(const std::string& frameName) {
  if (trestle::Sprite* s = trestle::Sprite::createWithFrameName(frameName)) return s;
  trestle::log("fight: no frame %s", frameName.c_str());
  return trestle::Sprite::createEmpty();
}

trestle::Action* seqOf(std::initializer_list<trestle::Action*> parts) {
  // The explicit vector picks the other overload; passing the list on as it is would call this
  // function again.
  return seqOf(std::vector<trestle::Action*>(parts));
}

trestle::Action* seqOf(const std::vector<trestle::Action*>& parts) {
  std::vector<trestle::Action*> kept = present(parts);
  if (kept.empty()) return nullptr;
  // A lone part is returned unwrapped, so the result is not always a Sequence: {null, a, null}
  // gives a itself.
  if (kept.size() == 1) return kept.front();
  return trestle::Sequence::createFromVector(kept);
}

trestle::Action* parOf(std::initializer_list<trestle::Action*> parts) {
  return parOf(std::vector<trestle::Action*>(parts));
}

trestle::Action* parOf(const std::vector<trestle::Action*>& parts) {
  std::vector<trestle::Action*> kept = present(parts);
  if (kept.empty()) return nullptr;
  if (kept.size() == 1) return kept.front();
  return trestle::Parallel::createFromVector(kept);
}

void playEffectSound(const std::string& file) {
  // The switch is read when the sound is due, not when soundStep builds the step, so a change in
  // mid-fight affects steps already queued.
  if (GlobalUserData::getInstance()->effectOn) trestle::AudioPlayer::instance().playEffect(file);
}

trestle::Action* soundStep(const std::string& file) {
  return trestle::Call::create([file](trestle::Node*) { playEffectSound(file); });
}

}  // namespace fight
