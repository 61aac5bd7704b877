#pragma once
// The small records of the card tables: growth per level, fighting values,
// decomposition and split rules, introductions, extra attributes and order
// skills. Copy-returned records copy their strings; a record returned for a
// missing key has its first key field at -1 (see each table's missing()).
#include <string>

// "data/CardGrade.xml", keyed by (level, star code) in the table.
struct CardGrade {
  int needExp = 0;    // value 1: experience from this level to the next
  int sellPrice = 0;  // value 2: silver paid when such a card is sold
  int feedExp = 0;    // value 3: experience it gives when fed to another card
  int upCost = 0;     // value 4: silver per fed card, from the target's row
};

// "data/CardProperty.xml": keys star code, level, upgrade count, attack type.
struct CardProperty {
  int star = 0;
  int level = 0;
  int upgrade = 0;
  int attackType = 0;
  int evolveValue = 0;  // value 1: shown on the evolution preview
  int hp = 0;           // value 2
  int attack = 0;       // value 3
  int power = 0;        // value 4: magic power
  int value5 = 0;       // values 5-8: kept, not read
  int value6 = 0;
  int value7 = 0;
  int value8 = 0;
  int speed = 0;     // value 9
  int maxLevel = 0;  // value 10
};

// "data/CardResolveInfo.xml": universal fragments a decomposed card yields.
struct CardResolveInfo {
  int star = 0;
  int upgrade = 0;
  int fragments = 0;
};

// "data/CardSplit.xml". A new record, and a miss, has star and upgrade -1.
struct CardSplit {
  int star = -1;
  int upgrade = -1;
  int cardCount = 0;  // value 1: cards obtained
  int cardLevel = 0;  // value 2: their level
  int value3 = 0;     // kept, not read
  int gold = 0;       // value 4: gold cost of the split
};

// "data/CardIntroduce.xml". A miss has id -1 and an empty text.
struct CardIntroduce {
  int id = 0;
  std::string text;
};

// "data/CardExt.xml": one extra attribute. A player's card carries four ids
// in the order HP, attack, magic power, speed.
struct CardExt {
  enum Slot { kHp = 0, kAttack = 1, kPower = 2, kSpeed = 3 };
  int id = 0;
  int colour = 0;  // 0x00BBGGRR, the label colour
  int bonus = 0;

  // The value a slot shows: base + base * bonus / 100 (integer division)
  // for HP, attack and magic power, base + bonus for speed. A record of a
  // missing id (id -1) shows the plain value.
  int shownValue(int slot, int base) const;
};

// "data/OrderSkill.xml". Shown as "%s:%s%d%%" with name, effect, value.
struct OrderSkill {
  int id = 0;
  std::string name;
  int type = 0;   // 1-5, the colour of the name; 5 red
  int value = 0;  // a percentage
  std::string effect;
};
