#pragma once
// The player's mail: headers (the one added last first: the list reply inserts each new
// header at the front and skips headers already held) and attachment records in arrival
// order (they accumulate; the detail screen picks those of its mail by mail id). The total is
// the server's mail count, lowered by one for each deleted mail.
//
// It also keeps the mails whose attachments were asked for (60002) and not yet answered,
// oldest first: the server answers in order, and a reply without attachments names no mail,
// so only this says which mail such a reply is for.
#include <deque>
#include <optional>

#include "core/MailRecords.h"
#include "core/OwnedList.h"

class UserMailInfoData {
 public:
  UserMailInfo* addUserMailInfo(const UserMailInfo& header) { return mails_.insertFront(header); }
  MailDetail* addUserMailDetail(const MailDetail& record) { return details_.add(record); }

  UserMailInfo* getUserMailById(int mailId) const;
  // The first attachment record of that mail, or null.
  MailDetail* getMailDetailById(int mailId) const;
  // Frees the first attachment record of that mail: 1, or 0 when it has none.
  int deleteMailDetailById(int mailId);
  // Frees the header and the mail's first attachment record and lowers the total: 1, or 0
  // (nothing changed) when no header has that id.
  int deleteUserMailById(int mailId);

  void detailsAsked(int mailId) { asked_.push_back(mailId); }
  // The mail a detail reply answers, its ask forgotten: `named` when the reply names one (its
  // attachments carry their mail id), else the oldest ask; none when nothing names a mail.
  std::optional<int> detailsAnswered(std::optional<int> named);

  void clearAllDetail() { details_.clear(); }
  void clearAllMail();

  int total() const { return total_; }
  void setTotal(int total) { total_ = total; }

  const OwnedList<UserMailInfo>::Items& mails() const { return mails_.items(); }
  const OwnedList<MailDetail>::Items& details() const { return details_.items(); }
  UserMailInfo* mailAt(int index) const { return mails_.at(index); }
  MailDetail* detailAt(int index) const { return details_.at(index); }
  int mailCount() const { return mails_.count(); }
  int detailCount() const { return details_.count(); }

 private:
  OwnedList<UserMailInfo> mails_;
  OwnedList<MailDetail> details_;
  std::deque<int> asked_;
  int total_ = 0;
};
