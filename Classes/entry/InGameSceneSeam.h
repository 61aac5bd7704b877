#pragma once
// Where an admitted log-in gets its in-game scene (status bar, the panel
// multiplex of 67 panels at tag 0, panel 0 showing). The scene belongs to
// the hub, above which only the panel map's folder stands: declared here,
// defined there (game/InGameSceneSeam.cpp).
// A new in-game scene replaces the running one.
void openInGameScene();
// How often it was asked for (the host's demo reports it).
int inGameSceneRequests();
