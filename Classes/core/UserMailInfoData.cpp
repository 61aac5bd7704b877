/*
 * Finds and removes mails and their attachment records, and matches detail replies to the queue of
 * pending asks.
 */
#include "core/UserMailInfoData.h"

UserMailInfo* UserMailInfoData::getUserMailById(int mailId) const {
  return mails_.findFirst([&](const UserMailInfo& m) { return m.nMailID == mailId; });
}

MailDetail* UserMailInfoData::getMailDetailById(int mailId) const {
  return details_.findFirst([&](const MailDetail& d) { return d.nMailID == mailId; });
}

int UserMailInfoData::deleteMailDetailById(int mailId) {
  return details_.eraseFirst([&](const MailDetail& d) { return d.nMailID == mailId; }) ? 1 : 0;
}

int UserMailInfoData::deleteUserMailById(int mailId) {
  // Leaving here on an unknown id keeps total_ from dropping for a mail not held.
  if (getUserMailById(mailId) == nullptr) return 0;
  deleteMailDetailById(mailId);
  mails_.eraseFirst([&](const UserMailInfo& m) { return m.nMailID == mailId; });
  --total_;
  return 1;
}

// With asks 5 and 8 pending, an unnamed reply yields 5, while one naming 8 removes 8 and leaves 5
// waiting.
std::optional<int> UserMailInfoData::detailsAnswered(std::optional<int> named) {
  if (!named) {
    if (asked_.empty()) return std::nullopt;
    const int oldest = asked_.front();
    asked_.pop_front();
    return oldest;
  }
  for (auto it = asked_.begin(); it != asked_.end(); ++it)
    if (*it == *named) {
      asked_.erase(it);
      break;
    }
  return named;
}

void UserMailInfoData::clearAllMail() {
  clearAllDetail();
  mails_.clear();
}
