#pragma once
// Small builders the fight's steps share: pictures that never come back
// null (a missing image is logged and stands as an empty sprite, so a
// choreography keeps its shape and timing), the step lists that drop the
// parts that show nothing, and the sound step that plays only with the
// effects switch on.
#include <initializer_list>
#include <string>
#include <vector>

#include "trestle/base/Geometry.h"

namespace trestle {
class Action;
class Sprite;
}  // namespace trestle

namespace fight {

trestle::Sprite* picture(const std::string& file);
trestle::Sprite* framePicture(const std::string& frameName);

// A sequence / parallel group of the non-null parts; null when none is left.
trestle::Action* seqOf(std::initializer_list<trestle::Action*> parts);
trestle::Action* seqOf(const std::vector<trestle::Action*>& parts);
trestle::Action* parOf(std::initializer_list<trestle::Action*> parts);
trestle::Action* parOf(const std::vector<trestle::Action*>& parts);

// An instant step that plays the effect sound `file` when effects are on.
trestle::Action* soundStep(const std::string& file);
void playEffectSound(const std::string& file);

}  // namespace fight
