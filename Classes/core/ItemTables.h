#pragma once
// The weapon and goods tables, one base of LMMemData: weapons, weapon
// effects, weapon combinations, weapon decomposition, card and weapon
// fragments, goods and the drop places of goods.
#include <cstddef>
#include <map>

#include "core/ItemRecords.h"
#include "core/LMWeapon.h"
#include "core/PositionalTable.h"

// --- row declarations (fill functions in ItemTables.cpp) ----------------------

struct WeaponRows {
  using Record = LMWeapon;
  using KeyRule = ById;
  static void fill(TableRow& row, LMWeapon& weapon);
  static void onMiss(int id, size_t);
};

struct WeaponEffectRows {
  using Record = WeaponEffect;
  using KeyRule = ById;
  static void fill(TableRow& row, WeaponEffect& effect);
  static void onMiss(int id, size_t);
};

struct WeaponContactRows {
  using Record = WeaponContact;
  using KeyRule = ById;  // card class id
  static void fill(TableRow& row, WeaponContact& contact);
  static WeaponContact missing();
};

// Weapon star level -> universal fragments.
struct WeaponResolveRows {
  using Record = int;
  using KeyRule = ById;
  static void fill(TableRow& row, int& fragments);
  static void onMiss(int starLevel, size_t size);
};

// Both fragment files share one layout; the finders log their own miss.
struct FragRows {
  using Record = Frag;
  using KeyRule = ById;
  static void fill(TableRow& row, Frag& frag);
};

struct GoodsRows {
  using Record = Goods;
  using KeyRule = ById;
  static void fill(TableRow& row, Goods& goods);
  static void onMiss(int id, size_t);
};

// Nested rows: goods -> chapters -> stages.
struct GoodsFromRows {
  using Record = ScenceGoodMap;
  using KeyRule = ById;
  static void fill(TableRow& row, ScenceGoodMap& chapters);
  static void onMiss(int id, size_t);
};

// --- the tables ----------------------------------------------------------------

class ItemTables {
 public:
  using FragTable = OwnedMapTable<FragRows>;

  ItemTables();
  ~ItemTables();
  ItemTables(const ItemTables&) = delete;
  ItemTables& operator=(const ItemTables&) = delete;

  void setLMWeaponMap();           // "data/Weapon.xml"
  void setWeaponEffectMap();       // "data/WeaponEffect.xml"
  void setWeaponContact();         // "data/WeaponContact.xml"
  void setWeaponResolveInfoMap();  // "data/WeaponResolveInfo.xml"
  // The shared fragment loader; the two below call it with their table.
  void setFragMap(FragTable& table, const char* fileName);
  void setCardFragMap();    // "data/CardFrag.xml"
  void setWeaponFragMap();  // "data/WeaponFrag.xml"
  void setGoodMap();        // "data/Goods.xml"
  void setGoodsResource();  // "data/GoodsFromInfo.xml"
  // The same loads in parts (see CardTables).
  TableFeed weaponFeed();
  TableFeed weaponEffectFeed();
  TableFeed weaponContactFeed();
  TableFeed weaponResolveFeed();
  TableFeed cardFragFeed();
  TableFeed weaponFragFeed();
  TableFeed goodFeed();
  TableFeed goodsResourceFeed();

  void clearLMWeaponMap();
  void clearWeaponEffectMap();
  void clearWeaponContact();
  void clearWeaponResolveInfoMap();
  void clearFragMap(FragTable& table);
  void clearGoodsMap();
  void clearGoodsResource();
  void clearItemTables();

  LMWeapon* findLMWeaponById(int id) const;
  WeaponEffect* findWeaponEffectById(int id) const;
  WeaponContact findWeaponContact(int cardClass) const;
  int findWeaponResolveInfoById(int starLevel) const;
  Frag* findGCardFragById(int id) const;
  Frag* findGWeaponFragById(int id) const;
  Goods* findGoodById(int id) const;
  // A copy of the goods' chapter map, or an empty map (and its log line).
  ScenceGoodMap findScenceBygoodID(int goodsId) const;

  FragTable& cardFragTable() { return cardFrags_; }
  FragTable& weaponFragTable() { return weaponFrags_; }
  const std::map<int, LMWeapon*>& getLMWeaponMap() const { return weapons_.rows(); }
  const std::map<int, Goods*>& getGoodsMap() const { return goods_.rows(); }

 private:
  OwnedMapTable<WeaponRows> weapons_;
  OwnedMapTable<WeaponEffectRows> weaponEffects_;
  ValueMapTable<WeaponContactRows> weaponContacts_;
  ValueMapTable<WeaponResolveRows> weaponResolve_;
  FragTable cardFrags_;
  FragTable weaponFrags_;
  OwnedMapTable<GoodsRows> goods_;
  ValueMapTable<GoodsFromRows> goodsFrom_;
};
