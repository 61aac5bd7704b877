#pragma once
// The rules of the card evolution, apart from the screen: the recipe's
// evolution type, the card after evolution, the material candidates and
// the slots' "%d/%d" labels, the materials sent, the evolve button's checks
// and the reply's texts.
//
// Cards are named by item id and looked up at each call (the card-list push
// 20003 frees every card record). A missing holder holds nothing, missing
// battle slots are six empty ones, a missing goods holder no goods.
#include <array>
#include <string>
#include <vector>

#include "core/CardEvolve.h"

class BattleCardID;
class LMTeam;
class OwnCardData;
class UserGoodsData;
struct UserCard_V5;

namespace evolverules {

constexpr int kSlots = CardEvolve::kStageCount;
constexpr int kEmptySlot = -1;
constexpr int kCardMaterials = 1;  // nMaterialType of a recipe of cards
constexpr int kOwnBaseCard = -1;   // group id: copies of the target's base card
using Materials = std::array<int, kSlots>;

// The type the recipe is looked up with, by the target's star code.
int evolveType(const UserCard_V5& target);
// Experience cards (star codes 70 and 80) never open the picker.
bool isExperienceStar(int star);

// The card after evolution: its base card id and upgrade level.
struct AfterCard {
  int cardId = 0;
  int upgrade = 0;
};
AfterCard afterCard(const UserCard_V5& target, int type);

// The cards that may fill a group, item ids sorted by level, lowest first
// (ties keep the holder's order).
std::vector<int> candidates(const _EvolveStageStru& group, const UserCard_V5& target,
                            const OwnCardData* cards, const BattleCardID* battle);

// What a material slot shows: "%d/%d" of `have` and `need`, red with the
// missing mark when short.
struct SlotLabel {
  int have = 0;
  int need = 0;
  bool shortOf = false;
};
std::string labelText(const SlotLabel& label);
SlotLabel cardLabel(const _EvolveStageStru& group, size_t candidateCount);
// A goods slot: owned against needed; `owned` false when the player has
// none of that goods (the picture is grey then).
struct GoodsLabel : SlotLabel {
  bool owned = false;
};
GoodsLabel goodsLabel(const _EvolveStageStru& group, const UserGoodsData* goods);

// The materials of a cards recipe: per used slot the first min(ToolNum,
// candidates) candidates appended in slot order, -1 after them. The card
// the player picked in the picker for `pickedSlot` takes that slot's first
// place when it is one of the slot's candidates and not already sent.
// `ready` is false when a used slot has fewer candidates than it needs.
struct MaterialPlan {
  Materials ids{};
  int count = 0;
  bool ready = true;
  // The item id each slot shows (its first material), -1 for none.
  std::array<int, kSlots> shown{};
};
MaterialPlan planCards(const CardEvolve& recipe, const std::array<std::vector<int>, kSlots>& candidates,
                       int pickedSlot, int pickedItemId);
// A goods recipe is ready when every used slot is owned in the needed amount.
bool goodsReady(const CardEvolve& recipe, const UserGoodsData* goods);

// The evolve button.
// After a success it does nothing (the success is the only way a panel is
// evolved, so "卡牌已完成进化" is never reached); else short materials, then
// a target below its max level refuse.
enum class EvolveCheck { kNothing, kLevelTooLow, kMissingMaterials, kSend };
EvolveCheck evolveCheck(bool succeeded, bool ready, const UserCard_V5* target);
// The toast of a check; "" for kNothing and kSend.
std::string checkText(EvolveCheck check);

// The toast of a refusal result (11, 12, 14); "" for the others.
std::string resultText(int result, int type, int targetStar);

// The toast after a success when the line-up costs more leadership than the
// limit and the new card is in it; "" otherwise.
std::string leadershipText(int newItemId, const LMTeam* team, const OwnCardData* cards, int limit);

}  // namespace evolverules
