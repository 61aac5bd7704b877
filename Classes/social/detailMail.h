#pragma once
// Panel 7, the mail reader: sender, date, days left and text of one mail,
// its attachment with the claim button, and reply and delete.
//
// It opens with {6 or 8, mail id} (any other record is freed and ignored)
// and keeps only the mail id, looking the header and its attachment up in
// the mail holder at every use. Opening asks for the attachments (60002)
// of a system mail or an unread one and marks the mail read; only the
// reply that answers this mail's ask reaches it (a late one for a mail
// opened before does not). The buttons:
//   layout 0, a player's mail:          reply, delete
//   layout 1, a system mail waiting:    delete
//   layout 2, an attachment is known:   claim, delete
// Claim sends 60008 for an attachment not yet taken, else deletes the mail
// (60004 and the holder) and returns to the list. Reply opens the compose
// popup with the mail id. Delete waits while a system mail's attachment
// reply is missing, asks first for a system mail with an attachment, and
// otherwise deletes at once and returns to the list.
//
// The claim reply (60009): 1 and 11 delete the mail and return to the list
// with a toast; 12 and 13 prompt that the card or weapon bag is full, with
// the ways to the bag's list (13 or 15), to buying five more slots (gold
// against the capacity price record, or the way to the recharge panel 35)
// and to selling (14 or 16). Every switch from these prompts clears the
// transition data first; they close only by their buttons.
#include <cstdint>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "net/commands/MailCommands.h"
#include "social/MailRules.h"

class CMenuUi;
class ToastLayer;
struct MailDetail;
struct UserMailInfo;

class detailMail : public MainUi, public MenuDeleGate, public detailMailReplies {
 public:
  static constexpr int kClaimTag = 3;
  static constexpr int kReplyTag = 4;
  static constexpr int kDeleteTag = 5;
  static constexpr int kAttachmentTag = 300;
  static constexpr int kToastZ = 100;
  static constexpr int kSceneToastZ = 1;
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kClaimCaption = "getBtnStr.png";
  static constexpr const char* kReplyCaption = "replyBtnStr.png";
  static constexpr const char* kDeleteCaption = "deleteBtnStr.png";

  detailMail();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  void setTouch(bool enabled) override;
  void getGift() override;
  void AnalysisDown(uint8_t result) override;

  // The toast buttons' answers.
  void cardBagAnswer(trestle::Ref* sender);
  void weaponBagAnswer(trestle::Ref* sender);
  void buyCardCapacity(trestle::Ref* sender);
  void buyWeaponCapacity(trestle::Ref* sender);
  void recharge(trestle::Ref* sender);
  void confirmDelete(trestle::Ref* sender);
  void closePrompt(trestle::Ref* sender);

  int mailId() const override { return m_mailId; }
  bool attachmentArrived() const { return m_giftArrived; }
  MailLayout layout() const { return m_layout; }
  CMenuUi* menu() const { return m_menu; }
  trestle::Sprite* mailBackground() const { return m_mailBg; }
  trestle::Sprite* contentFrame() const { return m_frame; }
  // The prompt or toast shown last, while it is on the screen; else null.
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  UserMailInfo* header() const;
  MailDetail* attachment() const;
  void applyLayout(MailLayout layout);
  void showAttachment(const MailDetail& detail);
  void addMailText(const UserMailInfo& mail);
  void deleteAndLeave();
  void bagFull(bool cards);
  void bagAnswer(trestle::Ref* sender, bool cards);
  void offerCapacity(bool cards);
  void leaveTo(int panelId);

  int m_mailId = 0;
  bool m_giftArrived = false;
  MailLayout m_layout = MailLayout::kPlayer;
  trestle::Sprite* m_mailBg = nullptr;  // child of the panel background
  trestle::Sprite* m_frame = nullptr;   // child of the mail background
  CMenuUi* m_menu = nullptr;            // child of the mail background
  PanelToast m_toast{this, kToastZ};
};
