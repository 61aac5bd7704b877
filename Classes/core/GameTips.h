#pragma once
// The game's eleven tips: one shows under the start screen's progress while
// it loads, and one under the picture at the end of a fight.
namespace gametips {

constexpr int kCount = 11;
extern const char* const kTexts[kCount];

}  // namespace gametips
