#pragma once
// The rules of the team, picker, card list and selling screens as plain
// functions over the holders: what each list shows, what a tick may do,
// what the growth buttons refuse, the low cards and the sale's silver.
// Everything takes item ids and looks the cards up at each call (a card
// list push frees every card record); a missing holder holds nothing, an
// id that no longer resolves counts as no card.
#include <cstdint>
#include <vector>

class BattleCardID;
class OwnCardData;
struct UserCard_V5;

namespace cardrules {

constexpr int kRowsPerPage = 10;
constexpr int kTeamMost = 5;
// Star codes above this ask before a sale ("four stars and more").
constexpr int kFourStarCode = 39;
// The filter takes at most this many low cards.
constexpr int kFilterMost = 100;

// --- paging ---------------------------------------------------------------
// Rows on page `page` (from 1) of `count`: 10, or the rest on the last.
int rowsOnPage(int count, int page);
// The list index of row `cell` of page `page`; -1 when it lies outside.
int itemIndex(int count, int page, int cell);
// The 0-based page a list of `count` rows opens on when page `remembered`
// (from 1; -1 none) was shown last: that page while it still exists, else 0.
int startPage(int remembered, int count);

// --- stars and leadership ---------------------------------------------------
// Stars shown for a star code: code / 10, minus 3 above 6 (70-99: 4-6).
int starCount(int starCode);
// The unsigned leadership costs of the cards with these ids; -1 and ids
// that no longer resolve count 0.
int leadershipSum(const int32_t* ids, int count, const OwnCardData* cards);
int leadershipSum(const std::vector<int32_t>& ids, const OwnCardData* cards);

// --- growth refusals ----------------------------------------------------------
// The toast that refuses the level-up of `card`, or null when it may grow.
const char* upgradeRefusal(const UserCard_V5& card);
// The toast that refuses the evolution of `card`, or null when it may evolve.
const char* evolveRefusal(const UserCard_V5& card);

// --- the picker ---------------------------------------------------------------
enum class PickerMode { Team, Feed, Evolve };
// The mode of a record's sender id; false for an id the picker does not take.
bool pickerModeOf(int fromId, PickerMode* mode);
int pickerMost(PickerMode mode);
// The picker's candidates as item ids in holder order: team, every card;
// feed, every card in no battle slot other than `target`; evolve, the
// cards in no battle slot with the base card of `target`, upgrade 0, other
// than it, none when `target` is gone or cannot evolve.
std::vector<int32_t> pickerCandidates(PickerMode mode, int target, const OwnCardData* cards,
                                      const BattleCardID* slots);

enum class TickAnswer { Untick, Tick, KeepLast, TooMany, NoLeadership };
// What a tap on `id` does to a team selection within `limit`: unticking
// the only card or ticking a sixth is refused, as is a cost sum above the
// limit (equal is accepted). Outside team mode only Untick and Tick.
TickAnswer tickAnswer(PickerMode mode, const std::vector<int32_t>& selection, int id, int limit,
                      const OwnCardData* cards);

// --- selling ------------------------------------------------------------------
// The low cards: 104 base card ids, searched by bisection.
bool bInSelCard(int baseCardId);
int lowCardCount();
// The cards that may be sold (in no battle slot): the low cards first,
// then the others, each group in the reverse of holder order.
std::vector<int32_t> sellCandidates(const OwnCardData* cards, const BattleCardID* slots);
// The filter: the first 100 low cards of the candidates, in their order.
std::vector<int32_t> lowCardPick(const std::vector<int32_t>& candidates, const OwnCardData* cards);
// The silver of selling one card (card-grade column 2; 0 without a row).
int saleValue(const UserCard_V5& card);
int saleTotal(const std::vector<int32_t>& ids, const OwnCardData* cards);
// Whether a card with a star code above 39 is among them.
bool hasFourStar(const std::vector<int32_t>& ids, const OwnCardData* cards);

}  // namespace cardrules
