#pragma once
// A base card of "data/Card.xml": the fixed facts of one card id. Player
// cards (UserCard_V5) name their base card by id; screens read the fields
// directly.
#include <string>

struct LMCard {
  int id = 0;
  std::string name;    // value 1
  int ImageId = 0;     // value 2: "card/ka_2_%d.png", "card/ka_3_%d.png", "card/ka_4_%d.png"
  int classId = 0;     // value 3: family; combinations and weapon combinations name it
  int star = 0;        // value 4: star code (see CardLooks.h)
  int attackType = 0;  // value 5: 1 to 6
  int castRange = 0;   // value 6: 0 none, 1 single ... 7 all
  int skillID = 0;     // value 7: passive skill in "data/CardSkill.xml"; -1 or 0 none
  int value8 = 0;      // value 8: kept, no screen reads it
  int cardIndex = 0;   // value 9: 1-based handbook number, also the card-flag file slot + 1
  std::string memo;    // value 10 (optional): where the card is obtained; empty when absent

  void setName(const char* text) { name = text ? text : ""; }
  void setMemo(const char* text) { memo = text ? text : ""; }
};
