#pragma once
// Pictures of the entry screens. The screens are content-driven (card
// portraits, guide images, story frames) and must still work when one
// picture is missing from a build: a missing picture gives an empty sprite
// of zero size, logged once per call, never a null child.
#include <string>

namespace trestle {
class Sprite;
}

// A sprite showing `file`, or an empty sprite when it cannot be made.
trestle::Sprite* spriteOrBlank(const std::string& file);
// Shows `file` on `sprite`; false (picture unchanged) when it cannot be made.
bool showPicture(trestle::Sprite* sprite, const std::string& file);
