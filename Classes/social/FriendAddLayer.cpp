/*
 * Builds the request list's widgets on entry and fills them later, when the server's answer
 * arrives. onEnter sends the request and sets up an empty table; getNetAllAddFriendListData then
 * sets the page count and refreshes the table, whose rows createCellForTable makes from the shared
 * request holder. Row buttons report to action, which sends the answer, and setNetApplyResult
 * shows its outcome. The m_listed flag ties these steps together: until a reply has come in during
 * the current visit, no rows are built.
 */
#include "social/FriendAddLayer.h"

#include <cstdint>
#include <cstdio>
#include <tuple>

#include "control/CCButton.h"
#include "control/PageTableView.h"
#include "control/PagedList.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/ApplyFriendData.h"
#include "core/FriendRecords.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/UserFriendData.h"
#include "core/UserInfoRecords.h"
#include "net/commands/ArenaCommands.h"
#include "social/FriendRules.h"
#include "social/publicListItemUI.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Point;
using trestle::Size;

namespace {

// Registers the panel's factory during static initialization. The first list names image files
// that rows and buttons load; the bare names are sprite frames that addCaption looks up.
const PanelRegistration kRegistration({PanelId::FriendAddLayer,
                                       "FriendAddLayer",
                                       makePanel<FriendAddLayer>,
                                       false,
                                       "returnBtnStr",
                                       "addFriendBtnStr",
                                       nullptr,
                                       {friendrow::kRowImage, FriendAddLayer::kAcceptImage,
                                        FriendAddLayer::kRefuseImage, FriendAddLayer::kFindImage,
                                        friendrow::kCapBackground, PageTableView::kBadgeImage},
                                       {"agreeBtnStr.png", "refuseBtnStr.png", "findFriendStr.png"}});

constexpr const char* kFont = "Arial";
constexpr float kFontSize = 25;
constexpr float kNoRequestFontSize = 30;
const trestle::Color3 kNoRequestColor(120, 120, 120);

// Packs the id into the pointer value itself: id 7 becomes the address value 7. Nothing is
// allocated, so there is nothing to free, and the result must never be dereferenced; userIdOf
// turns it back.
void* userIdData(int userId) {
  return reinterpret_cast<void*>(static_cast<intptr_t>(userId));
}

void addCaption(trestle::Node* button, const char* frame) {
  if (trestle::Sprite* caption = trestle::Sprite::createWithFrameName(frame)) {
    caption->setPosition(button->contentSize().width / 2, button->contentSize().height / 2);
    button->addChild(caption);
  }
}

}  // namespace

FriendAddLayer::FriendAddLayer() : MainUi(PanelId::FriendAddLayer) {
  init();
}

bool FriendAddLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

ApplyFriendData* FriendAddLayer::requests() {
  return GlobalUserData::getInstance()->applyFriendData;
}

int FriendAddLayer::userIdOf(const CCButton* button) {
  return button ? static_cast<int>(reinterpret_cast<intptr_t>(button->getObjectData())) : 0;
}

// The request goes out and the flag is cleared even when there is no background to build on.
// Resetting m_listed keeps records left in the holder by an earlier visit off the table until the
// new reply arrives.
void FriendAddLayer::onEnter() {
  MainUi::onEnter();
  getApplyFriendUp();
  m_pageCount = 1;
  m_listed = false;
  GlobalUserData* g = GlobalUserData::getInstance();
  if (g->userExtraInfo) g->userExtraInfo->cbNewFriend = 0;
  if (!m_bg) return;

  m_bg->removeChildByTag(kTableTag);
  const Size s = m_bg->contentSize();
  m_table = pagedlist::add(m_bg, this, kTableHeightLess, kTableY, 0, 1, kTableTag);

  trestle::TextLabel* cap = CreateText("好友上限", kFont, kFontSize);
  cap->setAnchorPoint(Point(0, 0));
  cap->setPosition(0.1f * s.width, 0.047f * s.height);
  m_bg->addChild(cap);
  m_capLabel = friendrow::addCapLabel(m_bg, Point(0.25f * s.width, 0.05f * s.height));
  if (CCButton* find = CCButton::CCButtonInit(kFindImage)) {
    find->setPosition(0.8f * s.width, 0.075f * s.height);
    find->setTag(kFindTag);
    find->setActionListener(this);
    addCaption(find, "findFriendStr.png");
    m_bg->addChild(find);
  }
  m_noRequest = CreateText(kNoRequestText, kFont, kNoRequestFontSize);
  m_noRequest->setColor(kNoRequestColor);
  m_noRequest->setPosition(s.width / 2, 0.8f * s.height);
  // Stays hidden until a reply shows the list is empty, so the text doesn't appear while the
  // answer is pending.
  m_noRequest->setVisible(false);
  m_bg->addChild(m_noRequest);
  friendrow::refreshCap(m_capLabel);
}

void FriendAddLayer::onExit() {
  MainUi::onExit();  // drops every child
  // These point at the dropped children. A reply that comes after the exit then finds m_table and
  // m_noRequest null and skips them instead of touching freed nodes.
  m_table = nullptr;
  m_capLabel = nullptr;
  m_noRequest = nullptr;
  m_listed = false;
  m_toast.forget();
}

void FriendAddLayer::menuCallBack(trestle::Node*, void* tag) {
  if (menuTagOf(tag) == 0) switchPanel(PanelId::FriendLayer);
}

// --- the list -------------------------------------------------------------------

void FriendAddLayer::getNetAllAddFriendListData(ApplyFriendData* holder) {
  // A null holder counts as no list: the page count stays as it was, createCellForTable builds
  // nothing and the no-request text appears.
  m_listed = holder != nullptr;
  if (holder && m_table)
    m_pageCount = m_table->setTableViewScrollPage(pagedlist::kRowsPerPage, holder->count(), 0);
  // The page count has to be set before the refresh: 25 requests at 10 a page need 3 pages.
  if (m_table) m_table->setFresh(true);
  const bool empty = !holder || holder->count() == 0;
  if (m_noRequest) m_noRequest->setVisible(empty);
  friendrow::refreshCap(m_capLabel);
  GlobalUserData* g = GlobalUserData::getInstance();
  if (empty && g->userExtraInfo) g->userExtraInfo->cbNewFriend = 0;
}

// page counts from 1, so row i of a page is record (page - 1) * 10 + i: row 4 on page 3 is record
// 24.
void FriendAddLayer::createCellForTable(trestle::RefArray* rows, int page) {
  const ApplyFriendData* holder = requests();
  if (!rows || !holder || !m_listed || !m_table) return;
  // The buttons answer only inside the table's box, raised as the rows
  // scroll under the header.
  trestle::Rect area(m_table->convertToWorldSpace(Point(0, 0)), m_table->contentSize());
  area.origin.y += kTouchAreaRaise;
  const int onPage = pagedlist::rowsOnPage(holder->count(), page);
  for (int i = 0; i < onPage; ++i) {
    const FriendApplyInfo* r = holder->at((page - 1) * pagedlist::kRowsPerPage + i);
    if (!r) break;
    const TempFriendData data = TempFriendData::of(*r);
    trestle::Sprite* row = publicListItemUI(false, data, rows);
    const Size s = row->contentSize();
    CCButton* accept = CCButton::CCButtonInit(kAcceptImage);
    CCButton* refuse = CCButton::CCButtonInit(kRefuseImage);
    // Both buttons share this setup; either may be null, which is skipped here and tested again
    // below.
    for (auto [button, tag, caption] : {std::tuple{accept, kAcceptTag, "agreeBtnStr.png"},
                                        std::tuple{refuse, kRefuseTag, "refuseBtnStr.png"}}) {
      if (!button) continue;
      button->setScale(kRowButtonScale);
      button->setTag(tag);
      button->setActionListener(this);
      button->setObjectData(userIdData(data.userId));
      button->setParentRect(area);
      addCaption(button, caption);
    }
    if (accept) accept->setPosition(0.4f * s.width, 0.26f * s.height);
    if (refuse) refuse->setPosition(0.7f * s.width, 0.26f * s.height);
    // Only an online requester can be accepted. An offline one's row leaves the accept button out
    // and moves refuse to mid height.
    if (data.online) {
      if (accept) row->addChild(accept);
      if (refuse) row->addChild(refuse);
    } else if (refuse) {
      refuse->setPosition(0.6f * s.width, 0.5f * s.height);
      row->addChild(refuse);
    }
  }
}

void FriendAddLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                              int page) {
  const ApplyFriendData* holder = requests();
  // The missing-index marker is rejected before the cast to int below. Cell 3 on page 2 then maps
  // to record 13, the same sum createCellForTable uses.
  if (!cell || !holder || page < 1 || cell->index() == trestle::TableCell::kNoIndex) return;
  const FriendApplyInfo* r =
      holder->at(static_cast<int>(cell->index()) + (page - 1) * pagedlist::kRowsPerPage);
  if (!r || r->cbOnline != 1) return;
  if (friendrow::tapOnCard(cell, point)) getUserCaptainDetailUp(r->nUserID.get());
}

// --- buttons and replies --------------------------------------------------------

void FriendAddLayer::action(trestle::Node* sender) {
  auto* button = dynamic_cast<CCButton*>(sender);
  if (!button) return;
  switch (button->tag()) {
    case kAcceptTag:
      button->setScale(kRowButtonScale);
      agreeAddFriendUp(userIdOf(button));
      break;
    case kRefuseTag:
      button->setScale(kRowButtonScale);
      refuseAddFriendUp(userIdOf(button));
      break;
    case kFindTag:
      switchPanel(PanelId::FriendInviteLayer);
      break;
    default:
      break;
  }
}

// Only result 1 asks for the list again; with other results the rows stay as they are and just the
// toast appears.
void FriendAddLayer::setNetApplyResult(int result, int kind) {
  m_toast.showToast(friendrules::applyReplyText(result, kind).c_str());
  if (result == 1) getApplyFriendUp();
}
