/*
 * Works out paging, captions and the send, delete and typing decisions of the mail screens from
 * plain values. It keeps no state, so callers pass the current counts, flags and clock readings
 * each time.
 */
#include "social/MailRules.h"

#include <algorithm>
#include <cstdio>

#include "control/BagExpandOffer.h"
#include "core/ItemNames.h"
#include "core/MailRecords.h"

namespace {

const char* const kItemFormat = "%s  X %d";
const char* const kGoldFormat = "%s     X%d";
const char* const kSilverFormat = "%s      X%d";
const char* const kStaminaFormat = "%s    X%d";

struct BagTexts {
  const char* fullFormat;  // owned / capacity
};
const BagTexts kCardBag = {"卡牌背包已满(%d/%d),请整理背包后再来挑战!"};
const BagTexts kWeaponBag = {"法宝背包已满(%d/%d),请整理背包后再来挑战!"};

// A std::string must not be built from a null pointer, so a missing name becomes empty text.
std::string nameOrEmpty(const char* name) {
  return name ? name : "";
}

std::string format(const char* fmt, const std::string& name, int count) {
  char text[160];
  std::snprintf(text, sizeof text, fmt, name.c_str(), count);
  return text;
}

}  // namespace

int mailPrefetchPage(int loaded, int total, int page) {
  // With 20 of 45 headers held, page 1 leaves 15 beyond it and asks nothing; page 2 leaves 10 and
  // asks for fetch page 20 / 20 + 1 = 2.
  if (loaded - kMailRowsPerPage * page > kMailPrefetchMargin || loaded >= total) return 0;
  return loaded / kMailFetchSize + 1;
}

int mailRowsOnPage(int loaded, int pageCount, int page) {
  if (page < 1 || loaded <= 0) return 0;
  int count = kMailRowsPerPage;
  if (pageCount == 1)
    count = loaded;
  else if (page == pageCount)
    count = loaded - kMailRowsPerPage * page + kMailRowsPerPage;
  // Caps the count by what is held: page 2 of 3 with 7 headers shows 2 rows, not 5. For a page
  // past the headers this is negative, and max turns it into 0.
  const int heldFromPage = loaded - kMailRowsPerPage * (page - 1);
  return std::max(0, std::min(count, heldFromPage));
}

std::string mailRowDate(std::string_view date) {
  // substr throws when its start lies past the end, so a short date gives empty pieces instead.
  auto cut = [&date](size_t from, size_t n) {
    return from < date.size() ? std::string(date.substr(from, n)) : std::string();
  };
  // "2024-03-09 08:15" becomes "3/09 08:15"; only the month loses its zero.
  std::string month = cut(5, 2);
  if (!month.empty() && month[0] == '0') month.erase(0, 1);
  return month + "/" + cut(8, 2) + " " + cut(11, 5);
}

bool isSystemMail(const UserMailInfo& mail) {
  return mail.nSendID.get() == kSystemSender;
}

bool mailWantsDetails(const UserMailInfo& mail) {
  return isSystemMail(mail) || mail.cbRead == 0;
}

MailLayout mailLayout(bool system, bool hasDetail) {
  // A known attachment decides before the sender does.
  if (hasDetail) return MailLayout::kAttachment;
  return system ? MailLayout::kWaiting : MailLayout::kPlayer;
}

MailDelete mailDeleteRule(bool system, bool detailArrived, bool hasDetail) {
  // Tested first, because hasDetail says nothing final about a system mail until its reply is in.
  if (system && !detailArrived) return MailDelete::kWait;
  if (!system || !hasDetail) return MailDelete::kAtOnce;
  return MailDelete::kConfirm;
}

std::string mailAttachmentCaption(const MailDetail& detail) {
  const int type = detail.cbItemType;
  const int count = detail.cbItemCount.get();
  switch (type) {
    case kItemGold:
      return format(kGoldFormat, "元宝", count);
    case kItemSilver:
      return format(kSilverFormat, "银两", count);
    case kItemStamina:
      return format(kStaminaFormat, "体力", count);
    case kItemCard:
    case kItemGoods:
    case kItemCardFrag:
    case kItemWeapon:
    case kItemWeaponFrag:
      return format(kItemFormat, nameOrEmpty(tableItemName(type, detail.nItemID.get())), count);
    default:
      return std::string();
  }
}

bool mailRefusesInsertion(size_t currentBytes, size_t insertedBytes) {
  // At 199 bytes an insertion of 56 still fits and 57 is refused; at 200 bytes even one byte is
  // refused.
  return currentBytes > kMailTypingLimit || currentBytes + insertedBytes > kMailTextCapacity;
}

bool gmRefusesInsertion(size_t currentBytes) {
  return currentBytes > kGmTypingLimit;
}

int gmMinutesLeft(int nextSend, int now) {
  // When both times are equal the result is 1, matching gmSendCheck, which also sends only once
  // `now` is past `nextSend`. With 60 seconds left it is 2.
  if (nextSend < now) return 0;
  return (nextSend - now) / 60 + 1;
}

GmSend gmSendCheck(int nextSend, int now, bool empty) {
  if (nextSend < now && !empty) return GmSend::kSend;
  // An empty text is reported as empty even while the interval is still running.
  if (empty) return GmSend::kEmpty;
  return GmSend::kTooSoon;
}

std::string mailBagFullText(bool cards, int owned, int capacity) {
  char text[160];
  std::snprintf(text, sizeof text, (cards ? kCardBag : kWeaponBag).fullFormat, owned, capacity);
  return text;
}

std::string mailExpandText(bool cards, int price) {
  return bagExpandText(cards, price);
}

const char* mailNoGoldText(bool cards) {
  return bagExpandNoGoldText(cards);
}
