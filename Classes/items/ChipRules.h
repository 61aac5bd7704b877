#pragma once
// The rules of the fragment and material screens, apart from any screen:
// which fragment rows can be composed and their confirmation, the results
// of composing and decomposing, which cards and weapons may be decomposed
// and what a split yields, the evolution material sets, the goods chosen
// for sale, and where a material drops.
//
// Everything works on ids and looks records up at each call: the card,
// weapon, fragment, goods and chapter pushes free every record between two
// frames.
#include <cstdint>
#include <string>
#include <vector>

#include "net/commands/GoodsCommands.h"

struct Frag;
class BattleCardID;
class GameCopyData;
class OwnCardData;
class OwnWeaponData;
class UserGoodsData;

namespace chiprules {

// --- composing ----------------------------------------------------------------
// Universal fragments one compose may use: the player's count, at most
// half the need (integer division).
int usableUniversal(int universal, int need);
// A fragment row can be composed when its table row exists, the owned
// fragments cover at least half the need (compared as real numbers: an odd
// need of 5 asks for 3) and owned plus universal cover all of it. A row
// without a table row never can.
bool composable(const Frag* frag, int owned, int universal);
// The compose question: the universal count is named only while the
// universal-first box is ticked and some may be used.
std::string composeConfirmText(int silver, int usable, const std::string& name, bool universalFirst);

// What a compose or decompose reply shows: a toast, or the offer to buy
// silver (a confirm / cancel box whose confirm opens the silver purchase).
struct Reply {
  bool buySilver = false;
  const char* text = "";
};
Reply composeReply(int code);
Reply decomposeReply(int code);

// --- decomposing ----------------------------------------------------------------
// Item ids of the cards that may be decomposed, in holder order: not in a
// battle slot and with a decompose value above 0.
std::vector<int> cardCandidates(const OwnCardData* cards, const BattleCardID* slots);
// Item ids of the weapons that may be decomposed, in holder order: carried
// by no card, with a weapon-table row and a decompose value above 0.
std::vector<int> weaponCandidates(const OwnWeaponData* weapons, const OwnCardData* cards);
// The universal fragments a weapon yields (a card's: CardDecomposeCell::cardValue).
int weaponValue(int weaponId);
std::string decomposeConfirmText(const std::string& name, int value);

// --- evolution materials -----------------------------------------------------------
constexpr int kSets = 6;
constexpr int kSetSize = 5;
// The materials are goods 1 to 30: set s, position p is s * 5 + p + 1.
inline int goodsIdOf(int set, int position) {
  return set * kSetSize + position + 1;
}
inline bool isMaterial(int goodsId) {
  return goodsId >= 1 && goodsId <= kSets * kSetSize;
}
inline int setOf(int goodsId) {
  return (goodsId - 1) / kSetSize;
}
inline int positionOf(int goodsId) {
  return goodsId - kSetSize * setOf(goodsId) - 1;
}
const char* setTitle(int set);
const char* setUse(int set);
// The owned count of goods `goodsId`; 0 without an entry or a holder.
int ownedCount(const UserGoodsData* goods, int goodsId);
// Complete sets of set `set`: the smallest owned count of its five.
int completeSets(const UserGoodsData* goods, int set);

// --- where a material drops -----------------------------------------------------------
// The chapters of the material's drop table that the player has and the
// chapter table knows, highest chapter id first.
std::vector<int> dropChapters(int goodsId, const GameCopyData* copies);
// How many chapters of the drop table the player has.
int dropChapterCount(int goodsId, const GameCopyData* copies);
struct DropStage {
  int sceneId = 0;
  int rate = 0;  // hundredths of a percent
};
// The stages of chapter `chapterId` in the drop table's order that the
// player's chapter has and the scene table knows.
std::vector<DropStage> dropStages(int goodsId, int chapterId, const GameCopyData* copies);
// "掉落概率:12.34%"
std::string dropRateText(int rate);

// --- the goods chosen for sale ------------------------------------------------------------
// The chosen count per goods id, as large as the highest goods id of the
// goods table (at least the 30 materials), every index checked. Only the
// materials are on sale: the sale request carries ids 1 to 30.
class SaleChoice {
 public:
  explicit SaleChoice(int highestGoodsId = kSellableGoods);
  static bool sellable(int goodsId) { return goodsId >= 1 && goodsId <= kSellableGoods; }
  // The chosen count of `goodsId`; 0 outside the counts.
  int count(int goodsId) const;
  // One more (step 1) or one fewer (step -1) of a sellable goods within 0
  // and `owned`; false (nothing changed) otherwise.
  bool step(int goodsId, int stepBy, int owned);
  void clear();
  // The counts of goods 0 to 30 as the sale request reads them.
  std::vector<int32_t> request() const;
  bool empty() const;

 private:
  std::vector<int32_t> m_counts;  // index = goods id
};
// The highest goods id of the goods table; 0 without rows.
int highestGoodsId();

}  // namespace chiprules
