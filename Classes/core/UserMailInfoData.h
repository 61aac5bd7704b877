#pragma once
// The player's mail: headers (the one added last first: the list reply inserts each new
// header at the front and skips headers already held) and attachment records in arrival
// order (they accumulate; the detail screen picks those of its mail by mail id). The total is
// the server's mail count, lowered by one for each deleted mail.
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
  int total_ = 0;
};
