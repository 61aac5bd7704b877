#pragma once
// True while the fight scene exists: set when it is made, cleared when it
// is destroyed (battle screens). While it is set no reply reaches a hub
// panel (AnalyPackange::getcurrLayer and getCurrScene answer null). Main
// thread only.
extern bool isFight;
