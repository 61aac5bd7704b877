/*
 * Lists the held mail headers page by page and opens the one that is tapped. Entering just sends a
 * request; initUI, called for the reply, then builds the table or the no-mail label, and the table
 * calls back for the rows of a page and for taps. Rows and taps turn page and row into a holder
 * index with the same sum, so the two must be changed together.
 */
#include "social/mailLayer.h"

#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/TransitionRecord.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/MailRecords.h"
#include "core/UserInfoRecords.h"
#include "core/UserMailInfoData.h"
#include "social/MailBox.h"
#include "social/MailRules.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Point;
using trestle::Size;

namespace {

const PanelRegistration kRegistration({PanelId::mailLayer,
                                       "mailLayer",
                                       makePanel<mailLayer>,
                                       false,
                                       "returnBtnStr",
                                       "mailBtnStr",
                                       nullptr,
                                       {MailBox::kReadImage, MailBox::kUnreadImage, MailBox::kPlayerIcon,
                                        MailBox::kSystemIcon, PageTableView::kBadgeImage},
                                       {}});

const trestle::Color3 kNoMailColor(120, 120, 120);
constexpr float kNoMailFontSize = 30;

// A missing holder counts as nothing unread, so onEnter then clears the news flag too.
bool anyUnread(const UserMailInfoData* holder) {
  if (!holder) return false;
  for (const auto& m : holder->mails())
    if (m->cbRead == 0) return true;
  return false;
}

}  // namespace

mailLayer::mailLayer() : MainUi(PanelId::mailLayer) {
  init();
}

bool mailLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

UserMailInfoData* mailLayer::mail() {
  return GlobalUserData::getInstance()->userMailInfoData;
}

void mailLayer::onEnter() {
  MainUi::onEnter();
  m_pageCount = 1;
  GlobalUserData* g = GlobalUserData::getInstance();
  // Judged by the headers held before the new request is answered. The reader sets cbRead when it
  // opens a mail, so coming back from the last unread one clears the flag.
  if (!anyUnread(mail()) && g->userExtraInfo) g->userExtraInfo->cbNewMail = 0;
  getMailListUp(1, kMailRowsPerPage);
}

void mailLayer::onExit() {
  MainUi::onExit();  // drops every child
  m_table = nullptr;
  m_noMail = nullptr;
}

void mailLayer::menuCallBack(trestle::Node*, void* tag) {
  if (menuTagOf(tag) == 0) switchPanel(PanelId::SystemLayer);
}

void mailLayer::initUI() {
  if (!m_bg) return;
  // Can run more than once in a visit, since later fetches are answered too. The old table is
  // removed first so that tables do not pile up.
  m_bg->removeChildByTag(kTableTag);
  m_table = nullptr;
  UserMailInfoData* holder = mail();
  if (holder && holder->mailCount() > 0) {
    if (m_noMail) {
      m_noMail->removeFromParent();
      m_noMail = nullptr;
    }
    auto* table = new PageTableView(trestle::ScrollDirection::Both, m_bg->contentSize());
    // Sized by the server's total, not by the headers loaded, so that pages exist for mail still
    // to be fetched.
    m_pageCount = table->setTableViewScrollPage(kMailRowsPerPage, holder->total(), 0);
    table->setTableViewDelegate(this);
    table->setPosition(0, kTableY);
    m_bg->addChild(table, 0, kTableTag);
    table->release();
    m_table = table;
    return;
  }
  // The label from an earlier empty reply is kept instead of adding a second one on top.
  if (m_noMail) return;
  const Size s = m_bg->contentSize();
  m_noMail = CreateText(kNoMailText, "Arial", kNoMailFontSize);
  m_noMail->setColor(kNoMailColor);
  m_noMail->setPosition(s.width / 2, 0.8f * s.height);
  m_bg->addChild(m_noMail);
}

void mailLayer::createCellForTable(trestle::RefArray* rows, int page) {
  UserMailInfoData* holder = mail();
  if (!rows || !holder || page < 1) return;
  const int loaded = holder->mailCount();
  // A result of 0 means no fetch is needed. The request does not hold up the page, which is built
  // from what is loaded now.
  if (const int fetch = mailPrefetchPage(loaded, holder->total(), page))
    getMailListUp(static_cast<uint8_t>(fetch), kMailFetchSize);
  // Pages count from 1: page 3 starts at index 10. With 12 headers loaded, the loop stops after
  // index 11 even if the page has room for more.
  const int first = kMailRowsPerPage * (page - 1);
  const int count = mailRowsOnPage(loaded, m_pageCount, page);
  for (int i = first; i < first + count && i < loaded; ++i) {
    if (const UserMailInfo* header = holder->mailAt(i)) rows->add(MailBox::getMailData(*header));
  }
}

void mailLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point, int page) {
  UserMailInfoData* holder = mail();
  if (!cell || !holder || page < 1 || cell->index() == trestle::TableCell::kNoIndex) return;
  // The row index is relative to its page: with five rows a page, row 3 of page 2 is header 5 + 3
  // = 8.
  const UserMailInfo* header =
      holder->mailAt(kMailRowsPerPage * (page - 1) + static_cast<int>(cell->index()));
  if (!header) return;
  // The reader takes the mail id from the record and its base class frees it, so the record is not
  // kept or freed here.
  switchPanel(PanelId::detailMail, newTransitionRecord(PanelId::mailLayer, header->nMailID.get()));
}
