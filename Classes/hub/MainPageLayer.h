#pragma once
// Panel 0, the first layer of every panel multiplexer and the target of the
// bottom bar's home button. It shows nothing: when its entry has finished it
// asks for the chapter list if the player state has none yet and passes
// straight on to the hub (panel 65), within the same frame, so it is never
// drawn.
#include "control/IGuideOverlay.h"
#include "net/commands/PlayerPushes.h"
#include "trestle/nodes/Layer.h"

class MainPageLayer : public trestle::Layer, public MainPageLayerReplies {
 public:
  static constexpr int kGuideTag = IGuideOverlay::kSceneTag;
  static constexpr uint8_t kAllChapters = 255;

  // Initialises the panel; the caller holds the creation reference.
  MainPageLayer();

  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // The user record changed while this panel shows: nothing of it is shown.
  void UpdateBattle() override {}
};
