#pragma once
// The chapter and stage rows of the campaign lists as other screens draw
// them: the material-source panel lists the chapters and stages that drop
// a material with the same rows. The rows belong to the campaign screens,
// which define this (battle/CampaignRowSeams.cpp); it is declared here,
// below every screen folder, so that other screens draw them without
// including the campaign screens.
#include <string>

namespace trestle {
class Sprite;
}

struct CampaignRow {
  bool isStage = false;
  std::string picture;      // chapter rows: the map picture file
  int state = 0;            // 0 newly open, 1 cleared, other coming soon
  std::string name;         // UTF-8
  std::string staminaText;  // stage rows: "体力:n"
  bool showCount = false;   // stage rows: the tries left today
  int triesLeft = 0;
  int levelRequired = 0;  // chapter rows: 0 shows no level
  int playerLevel = 0;
  int id = 0;  // chapter id or scene id
  std::string background;
};

// A new autoreleased row (an empty sprite when its background is missing).
trestle::Sprite* campaignRow(const CampaignRow& row);
