/*
 * Turns ids and player records into the answers the fragment and material screens show: texts,
 * candidate lists, counts and drop lists. The player's holders come in as pointers that may be
 * null, and table rows are fetched from LMMemData during the call. Lists go out as ids or plain
 * values, so a caller keeps no record pointer afterwards. Only SaleChoice remembers anything: its
 * counts per goods id, which step changes one at a time and request copies out.
 */
#include "items/ChipRules.h"

#include <algorithm>
#include <cstdio>

#include "control/CardDecomposeCell.h"
#include "core/BattleCardID.h"
#include "core/GameCopyData.h"
#include "core/ItemRecords.h"
#include "core/LMMemData.h"
#include "core/LMWeapon.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserGoodsData.h"
#include "trestle/base/Log.h"

namespace chiprules {

namespace {

// The result is cut at 511 bytes, because snprintf stays within the buffer and ends it with a
// zero. The arguments go on to a C variadic call, so a std::string has to be passed as c_str().
template <class... Args>
std::string format(const char* pattern, Args... args) {
  char text[512];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

const char* const kDoneText = "操作成功";
const char* const kHalfText = "使用万能碎片的数量不能超过一半";
const char* const kNoSilverText = "你的银两不足，是否现在购买?";
const char* const kServerErrorText = "服务器运行出错";

struct SetText {
  const char* title;
  const char* use;
};
const SetText kSetTexts[kSets] = {
    {"修真法器", "卡牌二星进化三星道具"}, {"甲士套装", "卡牌三星进化精英道具"},
    {"真武兵器", "卡牌三星进化四星道具"}, {"孔壁古文", "卡牌四星进化精英道具"},
    {"玉石吊坠", "卡牌五星进化精英道具"}, {"虎符将印", "卡牌四星进化五星道具"},
};

}  // namespace

// --- composing ----------------------------------------------------------------

int usableUniversal(int universal, int need) {
  // With 4 universal fragments and a need of 5, need / 2 is 2 and the result is 2. The outer max
  // turns a negative count into 0.
  return std::max(0, std::min(universal, need / 2));
}

bool composable(const Frag* frag, int owned, int universal) {
  return frag && frag->canCompose(owned, universal);
}

std::string composeConfirmText(int silver, int usable, const std::string& name, bool universalFirst) {
  if (universalFirst && usable > 0)
    return format("是否消耗%d银两和%d万能碎片合成%s？", silver, usable, name.c_str());
  return format("是否消耗%d银两合成%s？", silver, name.c_str());
}

namespace {

// The two panels' replies differ in codes 13 and 14 only.
Reply fragmentReply(int code, const char* text13, const char* text14) {
  // Code 12 alone sets buySilver, and a code without a case ends as the server error. Reply keeps
  // the bare pointer, so text13 and text14 must outlive it; both callers pass constants.
  switch (code) {
    case 1:
      return {false, kDoneText};
    case 11:
      return {false, kHalfText};
    case 12:
      return {true, kNoSilverText};
    case 13:
      return {false, text13};
    case 14:
      return {false, text14};
    default:
      return {false, kServerErrorText};
  }
}

}  // namespace

Reply composeReply(int code) {
  return fragmentReply(code, "万能碎片不够 ", "碎片不够 ");
}

Reply decomposeReply(int code) {
  // Code 14 has no meaning of its own here and reads like an unknown code.
  return fragmentReply(code, "碎片不够 ", kServerErrorText);
}

// --- decomposing ----------------------------------------------------------------

int weaponValue(int weaponId) {
  const LMWeapon* row = LMMemData::GetInstance()->findLMWeaponById(weaponId);
  // The argument is the weapon's table id, not the id of an owned piece. The yield depends on the
  // star level alone, and the 0 for a missing row is what keeps such a weapon out of
  // weaponCandidates.
  return row ? LMMemData::GetInstance()->findWeaponResolveInfoById(row->getStarLv()) : 0;
}

std::vector<int> cardCandidates(const OwnCardData* cards, const BattleCardID* slots) {
  std::vector<int> ids;
  if (!cards) return ids;
  for (const auto& card : cards->ownCard()) {
    const int id = card->nItemID.get();
    // Without a slot holder no card counts as being in battle, so only the value test below
    // filters.
    if (slots && slots->bInBattle(id)) continue;
    if (CardDecomposeCell::cardValue(card->cbStarLevel, card->cbExtraUpgrade) > 0) ids.push_back(id);
  }
  return ids;
}

std::vector<int> weaponCandidates(const OwnWeaponData* weapons, const OwnCardData* cards) {
  std::vector<int> ids;
  if (!weapons) return ids;
  for (const auto& weapon : weapons->ownWeapon()) {
    // Two ids are in play: nWeaponItemID names the owned piece, which a card may carry and which
    // is returned, while nWeaponID finds the table row behind its value.
    const int id = weapon->nWeaponItemID.get();
    if (weaponValue(weapon->nWeaponID.get()) <= 0) continue;
    if (cards && cards->getUserCardByWeaponID(id)) continue;
    ids.push_back(id);
  }
  return ids;
}

std::string decomposeConfirmText(const std::string& name, int value) {
  return format("是否要分解  %s?\n可获得万能碎片%d", name.c_str(), value);
}

// --- evolution materials -----------------------------------------------------------

const char* setTitle(int set) {
  return set >= 0 && set < kSets ? kSetTexts[set].title : "";
}

const char* setUse(int set) {
  return set >= 0 && set < kSets ? kSetTexts[set].use : "";
}

int ownedCount(const UserGoodsData* goods, int goodsId) {
  const UserGood* entry = goods ? goods->getUserGoodsById(goodsId) : nullptr;
  return entry ? entry->nCount.get() : 0;
}

int completeSets(const UserGoodsData* goods, int set) {
  int sets = ownedCount(goods, goodsIdOf(set, 0));
  // The scarcest material decides: owned counts of 3, 5, 2, 4 and 9 make 2 sets. For set 1 the
  // five goods are ids 6 to 10.
  for (int position = 1; position < kSetSize; ++position)
    sets = std::min(sets, ownedCount(goods, goodsIdOf(set, position)));
  return std::max(sets, 0);
}

// --- where a material drops -----------------------------------------------------------

std::vector<int> dropChapters(int goodsId, const GameCopyData* copies) {
  std::vector<int> ids;
  if (!copies) return ids;
  LMMemData* tables = LMMemData::GetInstance();
  const ScenceGoodMap drops = tables->findScenceBygoodID(goodsId);
  // The map is ascending; each chapter goes in front, so the highest comes first.
  for (const auto& chapter : drops) {
    // A chapter the player lacks is an ordinary case and is skipped silently; one the player has
    // but the chapter table does not know is logged.
    if (!copies->getGameCopyById(chapter.first)) continue;
    if (!tables->findGameFBById(chapter.first)) {
      trestle::log("ChipResource: chapter %d is not in the chapter table", chapter.first);
      continue;
    }
    ids.insert(ids.begin(), chapter.first);
  }
  return ids;
}

int dropChapterCount(int goodsId, const GameCopyData* copies) {
  return static_cast<int>(dropChapters(goodsId, copies).size());
}

std::vector<DropStage> dropStages(int goodsId, int chapterId, const GameCopyData* copies) {
  std::vector<DropStage> stages;
  const GameCopy* chapter = copies ? copies->getGameCopyById(chapterId) : nullptr;
  if (!chapter) return stages;
  LMMemData* tables = LMMemData::GetInstance();
  // This local map must live through the loop, since found points into it.
  const ScenceGoodMap drops = tables->findScenceBygoodID(goodsId);
  const auto found = drops.find(chapterId);
  if (found == drops.end()) return stages;
  for (const ScenceGood& drop : found->second) {
    if (!chapter->getGameLevelByID(drop.sceneId)) continue;
    if (!tables->findSceneById(drop.sceneId)) {
      trestle::log("ChipResource: scene %d is not in the scene table", drop.sceneId);
      continue;
    }
    stages.push_back({drop.sceneId, drop.rate});
  }
  return stages;
}

std::string dropRateText(int rate) {
  // Dividing by 100.0 keeps the decimals: a rate of 1234 prints as 12.34, and the doubled percent
  // sign prints one.
  return format("%s%0.2f%%", "掉落概率:", rate / 100.0);
}

// --- the goods chosen for sale ------------------------------------------------------------

SaleChoice::SaleChoice(int highestGoodsId)
    : m_counts(static_cast<size_t>(std::max(highestGoodsId, kSellableGoods)) + 1, 0) {}

int SaleChoice::count(int goodsId) const {
  // The negative test has to come before the cast, which would turn -1 into a huge index.
  if (goodsId < 0 || static_cast<size_t>(goodsId) >= m_counts.size()) return 0;
  return m_counts[static_cast<size_t>(goodsId)];
}

bool SaleChoice::step(int goodsId, int stepBy, int owned) {
  // Only the sign of stepBy matters: 5 still adds one. If owned has fallen below the chosen count,
  // a step up is refused while steps down still work.
  if (!sellable(goodsId) || static_cast<size_t>(goodsId) >= m_counts.size()) return false;
  int32_t& chosen = m_counts[static_cast<size_t>(goodsId)];
  if (stepBy > 0 && chosen < owned) {
    ++chosen;
    return true;
  }
  if (stepBy < 0 && chosen > 0) {
    --chosen;
    return true;
  }
  return false;
}

void SaleChoice::clear() {
  std::fill(m_counts.begin(), m_counts.end(), 0);
}

std::vector<int32_t> SaleChoice::request() const {
  // The end is exclusive, hence the + 1. The constructor makes at least that many entries, so the
  // range always fits, and entry 0 stays 0 because step refuses goods 0.
  return std::vector<int32_t>(m_counts.begin(), m_counts.begin() + kSellableGoods + 1);
}

bool SaleChoice::empty() const {
  return std::all_of(m_counts.begin(), m_counts.end(), [](int32_t n) { return n == 0; });
}

int highestGoodsId() {
  const auto& rows = LMMemData::GetInstance()->getGoodsMap();
  // The last row has the highest id because the map is ordered by it; an empty map has no last row
  // to read, so it is tested first.
  return rows.empty() ? 0 : rows.rbegin()->first;
}

}  // namespace chiprules
