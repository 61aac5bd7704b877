#pragma once
// Assembly of the in-game scene, after the log-in and after every fight:
//   1. a new BaseScene and a new panel 0 (MainPageLayer);
//   2. the panel multiplexer with panel 0 as its only (and current) layer;
//   3. the panel map (control/PanelMap.h) adds panels 1 to 66;
//   4. panel 0's creation reference is dropped (the multiplexer holds it);
//   5. the multiplexer goes into the scene at z 0 with tag 0;
//   6. after a fight only: the multiplexer switches to the panel the fight
//      names, before the scene runs;
//   7. the scene replaces the running scene, and its creation reference is
//      dropped.
// So the scene holds the multiplexer and the multiplexer the only reference
// of every panel: replacing the scene frees all 67. Opening a scene also
// installs the hub's answer to the sign-in reply (the calendar popup).
class BaseScene;

namespace InGameScene {

constexpr int kMultiplexerTag = 0;

// Steps 1 to 6 (no switch for a negative id); the caller holds the
// scene's creation reference.
BaseScene* assemble(int firstPanel);
// The log-in's scene: panel 0 stays current and passes on to the hub.
void open();
// A fight's scene, showing `panelId`.
void openAt(int panelId);

}  // namespace InGameScene
