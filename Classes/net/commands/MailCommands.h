#pragma once
// The mail commands: the mail list with its attachments, sending, deleting
// and claiming mail, and the messages to the game masters.
//
// Requests (after the 32-bit command id, little-endian; all kept for resending):
//   60000 getMailListUp       u8 page (from 1), u8 page size
//   60002 getMailDetailUp     i32 mail id
//   60004 deleteMailUp        i32 mail id
//   60006 sendMailUp          i32 recipient user id, the text as typed (UTF-8) and
//                             its closing 0; no length field
//   60008 getMailGiftToolUp   i32 mail id
//   100000 GMMessageUp        the text (GBK) and its closing 0; no reply ever comes,
//                             so the TCP client drops the kept copy once written
//
// Replies (the reader stands after the command id):
//   60001 getMailListDown     i32 total, then 325-byte UserMailInfo headers to the end:
//                             merged (a mail already held stays as it is, new ones go
//                             to the front) -> panel 6
//   60003 getMailDetailDown   n x 16-byte MailDetail, appended (never cleared here)
//                             -> panel 7 when it answers the mail shown: the mail the
//                             attachments name, else the oldest unanswered 60002
//   60005 deleteMailDown      nothing read
//   60007 sendMailDown        u8 result, told in a toast
//   60009 getMailGiftToolDown u8 result -> panel 7, else panel 6, else the fight's
//                             gift mail is deleted here and at the server
#include <cstdint>

#include "control/PanelIds.h"

class CommandUtilDown;
struct CCTcpResponse;
struct ReplyFamily;

// --- what the replies call on the panels (the panels implement these) ------

class mailLayerReplies {  // the mail list
 public:
  static constexpr int kPanelId = PanelId::mailLayer;
  virtual ~mailLayerReplies() = default;
  // Rebuilds the rows from the mail holder.
  virtual void initUI() = 0;
  virtual void AnalysisDown(uint8_t result) = 0;
};

class detailMailReplies {  // the mail reader
 public:
  static constexpr int kPanelId = PanelId::detailMail;
  virtual ~detailMailReplies() = default;
  // The mail it shows: a detail reply that answers another is not told.
  virtual int mailId() const = 0;
  virtual void setTouch(bool enabled) = 0;
  // Shows the attachments of its mail.
  virtual void getGift() = 0;
  // The result of taking an attachment.
  virtual void AnalysisDown(uint8_t result) = 0;
};

// --- requests -----------------------------------------------------------------

void getMailListUp(uint8_t page, uint8_t pageSize);
void getMailDetailUp(int mailId);
void deleteMailUp(int mailId);
// The text's bytes up to its first 0 but at most `length`, then one 0 (the
// callers count the 0 in `length`; it is sent once either way). The typed
// texts' builders answer whether the request went to the connection: false
// for one too long for a packet, which is neither sent nor kept.
bool sendMailUp(int recipientUserId, int length, const char* utf8Text);
void getMailGiftToolUp(int mailId);
bool GMMessageUp(const char* gbkText);

// --- replies ------------------------------------------------------------------

void getMailListDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getMailDetailDown(CommandUtilDown& reader, const CCTcpResponse& response);
void deleteMailDown(CommandUtilDown& reader, const CCTcpResponse& response);
void sendMailDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getMailGiftToolDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The replies above, for the command index.
const ReplyFamily& mailReplies();
