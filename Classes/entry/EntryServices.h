#pragma once
// The screen-side services the server link and the toolkit call through
// seams: the network dialogs, the session's scene openers and the tutorial
// overlay maker. Installed once when the start screen is made; tests that
// built a start screen uninstall them again.
void installEntryServices();
void uninstallEntryServices();
