#pragma once
// The sample edition's picture sizes and caption frames (assets/), declared
// into a test's assets over the sizes its world gave: a screen then lays
// out as the demo shows it, so a test can check what covers what. Call it
// before the screen is built (textures keep the size they were made at).
#include "trestle/testing/AssetFixture.h"

namespace testsupport {

// Every picture of the edition's manifest and every frame of its caption
// sheet; the number of entries declared.
int declareEditionSizes(trestle::AssetFixture& assets);

// The top of the in-game scene's bottom bar in the edition (its height):
// panels show nothing they mean to be seen below it.
float editionBottomBarTop();

}  // namespace testsupport
