#pragma once
// The weapon family of records: a weapon row of "data/Weapon.xml"
// (`LMWeapon`), its effect ("data/WeaponEffect.xml", `WeaponEffect`) and
// the weapon combination of a card class ("data/WeaponContact.xml",
// `WeaponContact`). The next level of a weapon is the row with id + 1.
#include <string>

class LMWeapon {
 public:
  void setWeaponId(int v) { weaponId = v; }
  int getWeaponId() const { return weaponId; }
  void setClassId(int v) { classId = v; }
  int getClassId() const { return classId; }
  void setName(const char* text) { name = text ? text : ""; }
  const char* getName() const { return name.c_str(); }
  void setStarLv(int v) { starLv = v; }
  int getStarLv() const { return starLv; }
  void setLv(int v) { lv = v; }
  int getLv() const { return lv; }
  void setPower(int v) { power = v; }
  int getPower() const { return power; }
  void setEffectId(int v) { effectId = v; }
  int getEffectId() const { return effectId; }
  void setGradeLimit(int v) { gradeLimit = v; }
  int getGradeLimit() const { return gradeLimit; }
  void setAddExp(int v) { addExp = v; }
  int getAddExp() const { return addExp; }
  void setNeedExp(int v) { needExp = v; }
  int getNeedExp() const { return needExp; }
  void setSellPrice(int v) { sellPrice = v; }
  int getSellPrice() const { return sellPrice; }
  void setUpFree(int v) { upFree = v; }
  int getUpFree() const { return upFree; }

  // Value 12, read directly: the anger the weapon's effect uses in battle.
  int angerCost = 0;

 private:
  int weaponId = 0;
  int classId = 0;  // picture number and the class weapon combinations test
  std::string name;
  int starLv = 0;  // frame "weapon/WQ%d.png" / "card/Q%d.png"
  int lv = 0;
  int power = 0;       // magic power the weapon adds
  int effectId = 0;    // row of "data/WeaponEffect.xml"
  int gradeLimit = 0;  // highest level
  int addExp = 0;      // experience given when consumed
  int needExp = 0;     // experience to the next level
  int sellPrice = 0;
  int upFree = 0;  // silver per consumed weapon when upgrading
};

struct WeaponEffect {
  int id = 0;
  std::string name;
  int level = 0;   // value 2: shown after "等级:"
  int value3 = 0;  // values 3 and 4: kept, not read
  int value4 = 0;
  std::string dis;  // value 5: description

  void setEffectName(const char* text) { name = text ? text : ""; }
  void setDis(const char* text) { dis = text ? text : ""; }
};

// A miss has cardClass -1.
struct WeaponContact {
  int cardClass = 0;
  int weaponClass = 0;
  std::string WeaponName;
  std::string effect;
};
