/*
 * Reads the sample edition's manifest and caption sheet from the repository's assets and declares
 * each entry's size to a test's asset fixture. The manifest is parsed afresh on each call, so no
 * state is shared between the two public functions.
 */
#include "support/EditionSizes.h"

#include <fstream>
#include <sstream>
#include <string>

#include "entry/LogoLayer.h"
#include "hub/BaseScene.h"
#include "trestle/assets/AssetCatalog.h"
#include "trestle/assets/SheetReader.h"

namespace testsupport {
namespace {

// A file that cannot be opened reads as an empty string rather than raising an error.
std::string editionFile(const std::string& name) {
  std::ifstream in(std::string(GAME_REPO_ASSETS) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int declareEditionSizes(trestle::AssetFixture& assets) {
  int count = 0;
  const std::string manifest = editionFile(trestle::AssetCatalog::kManifestName);
  for (const auto& [name, size] : trestle::AssetCatalog::parseManifest(manifest, GAME_REPO_ASSETS)) {
    assets.image(name, size.width, size.height);
    // The start screen makes a frame of the whole hub panorama.
    if (name == LogoLayer::kMenuBackground) assets.frame(name, size.width, size.height);
    // Counted once per manifest entry, even for the background declared both as image and as
    // frame.
    ++count;
  }
  // When the sheet does not parse, the manifest's pictures still stand and the count covers them
  // alone.
  if (auto sheet = trestle::SheetReader::parse(editionFile(LogoLayer::kTextSheet))) {
    for (const trestle::SheetFrame& f : sheet->frames) {
      assets.frame(f.name, f.rect.size.width, f.rect.size.height);
      ++count;
    }
  }
  return count;
}

float editionBottomBarTop() {
  const std::string manifest = editionFile(trestle::AssetCatalog::kManifestName);
  const auto sizes = trestle::AssetCatalog::parseManifest(manifest, GAME_REPO_ASSETS);
  const auto bar = sizes.find(BaseScene::kBarImage);
  // A manifest without the bar gives 0, not a failure.
  return bar == sizes.end() ? 0 : bar->second.height;
}

}  // namespace testsupport
