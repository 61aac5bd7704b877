#pragma once
// The tutorial's pause after the first card level-up, as the level-up
// screen sees it: for `seconds` every touch is swallowed, then the
// level-up screen's next tutorial pointer replaces the running scene's
// overlay. The pause belongs to the tutorial in the entry screens, which
// define this (entry/TutorialDelaySeam.cpp); it is declared here, below
// every screen folder, so that the card screens start it without including
// them. Nothing happens without a running scene.
void startTutorialDelay(int seconds);
