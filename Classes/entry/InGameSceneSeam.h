#pragma once
// Where an admitted log-in gets its in-game scene (status bar, the panel
// multiplex of 67 panels at tag 0, panel 0 showing). The scene belongs to
// the hub; until it exists this only logs and counts, and the running
// scene stays.
// A new in-game scene replaces the running one.
void openInGameScene();
// How often it was asked for (the host's demo reports it).
int inGameSceneRequests();
