#pragma once
// The rules of the mail screens and the game-master page, as plain
// functions: the paging of the mail list with its prefetch, the date cut of
// a row, which mail asks for its attachments, the reader's button layout,
// the delete rule, the attachment caption, the typing limits of both text
// fields and the game-master send clock.
#include <cstddef>
#include <string>
#include <string_view>

struct MailDetail;
struct UserMailInfo;

constexpr int kMailRowsPerPage = 5;
constexpr int kMailFetchSize = 20;
// Prefetch once no more than this many loaded headers lie beyond the page.
constexpr int kMailPrefetchMargin = 10;
constexpr int kSystemSender = -1;

// --- the list -------------------------------------------------------------------

// The page of 20 headers to ask for while building page `page` (from 1) with
// `loaded` headers held of the server's `total`; 0 when nothing is asked.
int mailPrefetchPage(int loaded, int total, int page);
// How many rows page `page` shows of `pageCount` pages with `loaded` headers
// held (never more than are held from that page on; 0 for a page past them).
int mailRowsOnPage(int loaded, int pageCount, int page);
// The row's date: month without its leading '0', "/", day, " ", time, cut
// from the server's "yyyy-mm-dd hh:mm" (read within its field; a shorter
// text gives what it has).
std::string mailRowDate(std::string_view date);

// --- the reader -------------------------------------------------------------------

bool isSystemMail(const UserMailInfo& mail);
// A system mail, or one not yet read, asks for its attachments on opening.
bool mailWantsDetails(const UserMailInfo& mail);

// The reader's buttons: 0 reply and delete; 1 delete alone (a system mail
// whose attachment has not arrived); 2 claim and delete (an attachment is
// known).
enum class MailLayout { kPlayer = 0, kWaiting = 1, kAttachment = 2 };
MailLayout mailLayout(bool system, bool hasDetail);

enum class MailDelete {
  kWait,     // a system mail before its attachment reply: "请求数据中."
  kAtOnce,   // a player's mail or one without attachment
  kConfirm,  // a system mail with an attachment: ask first
};
MailDelete mailDeleteRule(bool system, bool detailArrived, bool hasDetail);

// "%s  X %d" of the item's name (from the static tables; empty for an id
// they lack) and count; gold, silver and stamina with their own spacing.
// Empty for an unknown type.
std::string mailAttachmentCaption(const MailDetail& detail);

// The claim reply's bag-full prompt with owned over capacity, the offer of
// five more slots at `price` gold, and the way to recharging when the gold
// does not reach it; for the card bag or the weapon bag.
std::string mailBagFullText(bool cards, int owned, int capacity);
std::string mailExpandText(bool cards, int price);
const char* mailNoGoldText(bool cards);

// --- typing -------------------------------------------------------------------

// The mail field refuses an insertion once its text is longer than 199
// bytes, and any insertion that would take it past the 255 bytes the send
// buffer holds with its closing 0.
constexpr size_t kMailTypingLimit = 199;
constexpr size_t kMailTextCapacity = 255;
bool mailRefusesInsertion(size_t currentBytes, size_t insertedBytes);

// The game-master field refuses an insertion once its text is longer than
// 299 bytes (a long insertion may overshoot by its own length).
constexpr size_t kGmTypingLimit = 299;
bool gmRefusesInsertion(size_t currentBytes);

// --- the game-master clock -------------------------------------------------------

constexpr int kGmSendInterval = 1800;  // seconds between two messages

// Minutes shown until the next message may go: 0 once `now` is past
// `nextSend`, else the seconds left over 60 plus 1.
int gmMinutesLeft(int nextSend, int now);

enum class GmSend { kSend, kEmpty, kTooSoon };
GmSend gmSendCheck(int nextSend, int now, bool empty);
