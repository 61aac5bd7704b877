#pragma once
// The card family of static tables, one base of LMMemData: base cards,
// grades, properties, combinations, decomposition, splits, introductions,
// extra attributes and order skills. Loaders re-read their file and rebuild
// their table; finders follow the three kinds (pointer, copy, value).
//
// The properties, splits and decomposition rows are list tables searched
// for the first row in file order that matches; their finders answer from
// an index built at load that keeps, per key, that same first row.
#include <array>
#include <cstddef>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/CardContact.h"
#include "core/CardRecords.h"
#include "core/LMCard.h"
#include "core/PositionalTable.h"

// --- row declarations (fill functions in CardTables.cpp) ----------------------

struct CardRows {
  using Record = LMCard;
  using KeyRule = ById;
  static void fill(TableRow& row, LMCard& card);
  static void onMiss(int id, size_t);
};

// Keys (level, star code).
struct CardGradeRows {
  using Record = CardGrade;
  using KeyRule = ByFirstTwo;
  static void fill(TableRow& row, CardGrade& grade);
  static void onMiss(const std::pair<int, int>& key, size_t);
};

// Keys star code, level, upgrade, attack type (1st, 2nd, second-to-last, last).
struct CardPropertyRows {
  using Record = CardProperty;
  using KeyRule = ByFourKeys;
  static void fill(TableRow& row, CardProperty& property);
};

struct CardContactRows {
  using Record = CardContact;
  using KeyRule = ById;
  static void fill(TableRow& row, CardContact& contact);
};

// Keyed by row number; (star code, upgrade) are fields of the record.
struct CardResolveRows {
  using Record = CardResolveInfo;
  using KeyRule = ByRowNumber;
  static void fill(TableRow& row, CardResolveInfo& info);
};

struct CardSplitRows {
  using Record = CardSplit;
  using KeyRule = ByFirstTwo;
  static void fill(TableRow& row, CardSplit& split);
  static CardSplit missing() { return CardSplit{}; }  // star -1, upgrade -1
};

struct CardIntroduceRows {
  using Record = CardIntroduce;
  using KeyRule = ById;
  static void fill(TableRow& row, CardIntroduce& intro);
  static CardIntroduce missing();
};

struct CardExtRows {
  using Record = CardExt;
  using KeyRule = ById;
  static void fill(TableRow& row, CardExt& ext);
  static CardExt missing();
};

struct OrderSkillRows {
  using Record = OrderSkill;
  using KeyRule = ById;
  static void fill(TableRow& row, OrderSkill& skill);
  static void onMiss(int id, size_t);
  static OrderSkill missing();
};

// --- the tables ----------------------------------------------------------------

class CardTables {
 public:
  using PropertyKey = std::array<int, 4>;

  CardTables();
  ~CardTables();
  CardTables(const CardTables&) = delete;
  CardTables& operator=(const CardTables&) = delete;

  // Loaders: each empties its table and reads its file.
  void setBaseCardMap();       // "data/Card.xml"
  void setCardGradeMap();      // "data/CardGrade.xml"
  void setCardPropertymVtl();  // "data/CardProperty.xml"
  void setCardContactVtl();    // "data/CardContact.xml"
  void setCardResolveMap();    // "data/CardResolveInfo.xml"
  void setCardSplit();         // "data/CardSplit.xml"
  void setCardIntroduce();     // "data/CardIntroduce.xml"
  void setCardExtMap();        // "data/CardExt.xml"
  void setOrderSkillMap();     // "data/OrderSkill.xml"
  // The same loads in parts, for a reader that hands over the rows piece
  // by piece (the start screen's loading over frames).
  TableFeed baseCardFeed();
  TableFeed cardGradeFeed();
  TableFeed cardPropertyFeed();
  TableFeed cardContactFeed();
  TableFeed cardResolveFeed();
  TableFeed cardSplitFeed();
  TableFeed cardIntroduceFeed();
  TableFeed cardExtFeed();
  TableFeed orderSkillFeed();

  // Clearers: empty the table and free what it owns.
  void clearBaseCardMap();
  void clearCardGradeMap();
  void clearCardPropertyVtl();
  void clearCardContactVtl();
  void clearCardResolveMap();
  void clearCardSplit();
  void clearCardIntroduce();
  void clearCardExtMap();
  void clearOrderSkillMap();
  void clearCardTables();

  // Pointer finders: the table's own record, or null (with the miss log).
  LMCard* findBaseCardById(int id) const;
  CardGrade* findCardGrade(int level, int star) const;
  CardProperty* findCardProperty(int star, int level, int upgrade, int attackType) const;
  // Every combination listing the class in one of its member slots, in file
  // order, each once.
  std::vector<CardContact*> getCardContactByClassID(int classId) const;

  // Value finder: the fragments of the first (star, upgrade) row, else 0.
  // Logs its search line even on a miss.
  int findCardResolveById(int star, int upgrade) const;
  // Copy finders: a copy, or a record whose first key field is -1.
  CardSplit findCardSplitBystarGrade(int star, int upgrade) const;
  CardIntroduce findCardIntroduce(int id) const;
  CardExt findCardExtByID(int id) const;
  OrderSkill findOrderSkillByID(int id) const;

  // The base cards in id order (the handbook walks and counts them).
  const std::map<int, LMCard*>& getBaseCardMap() const { return baseCards_.rows(); }
  // The list tables themselves, in file order (their find() is the plain
  // file-order scan the indexes must agree with).
  const OwnedListTable<CardPropertyRows>& cardPropertyTable() const { return cardProperties_; }
  const ValueListTable<CardSplitRows>& cardSplitTable() const { return cardSplits_; }
  const ValueMapTable<CardResolveRows>& cardResolveTable() const { return cardResolve_; }

 private:
  struct KeyHash {
    size_t operator()(const PropertyKey& k) const;
  };
  struct PairHash {
    size_t operator()(const std::pair<int, int>& k) const;
  };

  void indexProperties();
  void indexSplits();
  void indexResolve();

  OwnedMapTable<CardRows> baseCards_;
  OwnedMapTable<CardGradeRows> cardGrades_;
  OwnedListTable<CardPropertyRows> cardProperties_;
  OwnedListTable<CardContactRows> cardContacts_;
  ValueMapTable<CardResolveRows> cardResolve_;
  ValueListTable<CardSplitRows> cardSplits_;
  ValueMapTable<CardIntroduceRows> cardIntroduces_;
  ValueMapTable<CardExtRows> cardExts_;
  ValueMapTable<OrderSkillRows> orderSkills_;

  // First row per key, built after each load.
  std::unordered_map<PropertyKey, CardProperty*, KeyHash> propertyIndex_;
  std::unordered_map<std::pair<int, int>, size_t, PairHash> splitIndex_;  // -> position in cardSplits_
  std::unordered_map<std::pair<int, int>, int, PairHash> resolveIndex_;   // -> fragments
};
