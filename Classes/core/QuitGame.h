#pragma once
// Leaving the game for good: the channel's exit in the Java part, the
// player state (and with it the static tables) destroyed, the frame loop
// ended. The network dialogs' quit button and the Java part's exit both
// come here. Main thread only.
void quitGame();
