#pragma once
// The arena screens' rules as plain functions (their pages are the shared
// paged list's, control/PagedList.h): the attacks-left label, the buy prompt, the message tables of the rival
// list, the rank reward and the title ladder, the next title, and where the
// battle-record list comes from and goes back to.
#include <string>

namespace arena {

constexpr int kAttacksPerDay = 5;
constexpr int kTopTitle = 30;  // the client never shows a next title above it

// --- the rival list -----------------------------------------------------------

// "%d/5" of the attacks left.
std::string attacksText(int attacksLeft);
// The buy prompt with the purchases left; members see no member hint.
std::string buyPromptText(bool member, int purchasesLeft);

// Codes of the rival list's messages (the purchase reply's result bytes, a
// refused challenge shifted by 2, and the local buy prompt).
constexpr int kPaid = 1;
constexpr int kBuyPrompt = 13;
// The text of a rival-list message other than the buy prompt.
const char* rivalMessageText(int code);

// --- the ranking ----------------------------------------------------------------

constexpr int kRewardClaimed = 1;
// The claim reply's toast.
std::string rankClaimText(int code, int points, int fragments);
// The note on the nightly settlement.
std::string settlementText(int hour);

// --- the titles -------------------------------------------------------------------

constexpr int kDailyPayCollected = 14;  // the daily-pay reply's 1, shifted by 13
constexpr int kNoDailyPay = 100;        // local: the title pays nothing
// min(title + 1, 30).
int nextTitleId(int titleId);
// The title ladder's message; `dailyPay` fills the collected text.
std::string titleMessageText(int code, int dailyPay);

// --- the battle records -----------------------------------------------------------

// Whether a record from this panel names whose battle records to list.
bool isRecordsSource(int fromId);
// Arena records (37, 38) rather than the cross-server ones (55, 56).
bool isArenaSource(int source);
// Where the header's back button leads: 55 and 56 to themselves, 37 and 38
// to the rival list, anything else to the activities hub.
int recordsBackPanel(int source);

}  // namespace arena
