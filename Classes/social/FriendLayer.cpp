/*
 * Shows the friend list from the holder in GlobalUserData, page by page, and opens popups and
 * other panels from taps. Entering sends the list request and sets up the table, but
 * createCellForTable adds no rows until the reply reaches getNetAllFriendListData, which sorts the
 * holder, sets the pages and refreshes the table. From then on rows, scrolling and taps find a
 * friend by position alone, so the order of the holder and of the rows on show must agree. The
 * request badge hangs on the running scene instead of the panel and is removed separately.
 */
#include "social/FriendLayer.h"

#include <cstdio>

#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/PagedList.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/FriendRecords.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/UserFriendData.h"
#include "core/UserInfoRecords.h"
#include "net/commands/ArenaCommands.h"
#include "social/FriendDetailInfoLayer.h"
#include "social/FriendRules.h"
#include "social/publicListItemUI.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"

using trestle::Point;
using trestle::Size;

namespace {

const PanelRegistration kRegistration({PanelId::FriendLayer,
                                       "FriendLayer",
                                       makePanel<FriendLayer>,
                                       false,
                                       "returnBtnStr",
                                       "friendStr",
                                       "addFriendBtnStr",
                                       {friendrow::kRowImage, FriendLayer::kBadgeImage,
                                        friendrow::kCapBackground, PageTableView::kBadgeImage},
                                       {}});

constexpr const char* kFont = "Arial";
constexpr float kFontSize = 25;
constexpr float kNoFriendFontSize = 30;
const trestle::Color3 kNoFriendColor(120, 120, 120);
// Serves both as the tag that finds the button under the badge and as the tag menuCallBack
// receives from it, so the two uses must stay the same.
constexpr int kAddFriendButton = 2;
constexpr int kBadgeZ = 100;

// The anchor is the lower left corner, so the text starts at the given point and grows to the
// right whatever its length. The caller has to add the label to a parent.
trestle::TextLabel* bottomLabel(const std::string& text, Point at) {
  trestle::TextLabel* label = CreateText(text, kFont, kFontSize);
  label->setAnchorPoint(Point(0, 0));
  label->setPosition(at);
  return label;
}

}  // namespace

FriendLayer::FriendLayer() : MainUi(PanelId::FriendLayer) {
  init();
}

bool FriendLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

// Looked up afresh on each call and possibly null, so callers test the result before use.
UserFriendData* FriendLayer::friends() {
  return GlobalUserData::getInstance()->userFriendData;
}

// --- entering and leaving -------------------------------------------------------

void FriendLayer::onEnter() {
  MainUi::onEnter();
  // Cleared first because addBadge can return early without setting it.
  m_badge = nullptr;
  // The holder may still carry the list of an earlier visit; this keeps those rows back until the
  // new reply arrives.
  m_listed = false;
  getFriendListUp(0, 255);
  m_pageCount = 1;
  addBadge();
  if (!m_bg) return;

  m_bg->removeChildByTag(kTableTag);
  const Size s = m_bg->contentSize();
  m_table = pagedlist::add(m_bg, this, kTableHeightLess, kTableY, 0, 1, kTableTag);
  m_table->setTableViewSrollDelegate(this);

  char text[64];
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  std::snprintf(text, sizeof text, "您的ID: %d", user ? user->nUserID.get() : 0);
  m_bg->addChild(bottomLabel(text, Point(0.1f * s.width, 0.04f * s.height)));
  m_bg->addChild(bottomLabel("好友上限", Point(0.5f * s.width, 0.04f * s.height)));
  m_capLabel = friendrow::addCapLabel(m_bg, Point(0.65f * s.width, 0.04f * s.height));
  m_noFriend = CreateText(kNoFriendText, kFont, kNoFriendFontSize);
  m_noFriend->setColor(kNoFriendColor);
  m_noFriend->setPosition(s.width / 2, 0.8f * s.height);
  m_noFriend->setVisible(false);
  m_bg->addChild(m_noFriend);
  // Fills the cap label at once; getNetAllFriendListData refreshes it again when the list arrives.
  setFriendMaxLabelValue();
}

void FriendLayer::onExit() {
  MainUi::onExit();  // drops every child
  // The badge is not a child of this panel, so the base call does not drop it. Without this line
  // it would stay on the scene over the next panel.
  if (m_badge) m_badge->removeFromParent();
  m_badge = nullptr;
  m_table = nullptr;
  m_capLabel = nullptr;
  m_noFriend = nullptr;
  m_listed = false;
}

// The badge sits on the running scene over the right header button: three
// quarters across it, two thirds up, in scene coordinates.
void FriendLayer::addBadge() {
  const tagUserExtraInfo* extra = GlobalUserData::getInstance()->userExtraInfo;
  // No badge is made when the new-friend byte is zero, the user's extra data is absent or the
  // header menu does not exist.
  if (!extra || !extra->cbNewFriend || !m_headMenu) return;
  trestle::MenuItem* button = m_headMenu->getItemByTag(kAddFriendButton);
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!button || !scene) return;
  trestle::Sprite* badge = trestle::Sprite::create(kBadgeImage);
  if (!badge) return;
  const trestle::Rect box = button->boundingBox();
  // For a button box at (400, 10) of size 100 by 60 this gives (475, 50). The box is in the
  // coordinates of the button's parent, so that parent converts the point to world space below.
  const Point at(box.origin.x + 0.75f * box.size.width, box.origin.y + 2.0f * box.size.height / 3);
  badge->setAnchorPoint(Point(0, 0));
  badge->setPosition(button->parent() ? button->parent()->convertToWorldSpace(at) : at);
  scene->addChild(badge, kBadgeZ);
  runNewInfoAction(badge);
  m_badge = badge;
}

void FriendLayer::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case 0:
      switchPanel(PanelId::SystemLayer);
      break;
    case kAddFriendButton:
      switchPanel(PanelId::FriendAddLayer);
      break;
    default:
      break;
  }
}

// --- the list -------------------------------------------------------------------

void FriendLayer::getNetAllFriendListData(UserFriendData* holder) {
  // A null holder counts as no list: no rows are made and the "no friends" label shows.
  m_listed = holder != nullptr;
  if (holder) {
    // Sorting must come before the pages are rebuilt, because a row is tied to its friend only by
    // position. Sorting later would leave rows showing one friend and taps acting on another.
    holder->sortFriends(friendrules::operatorCompar);
    if (m_table) m_pageCount = m_table->setTableViewScrollPage(pagedlist::kRowsPerPage, holder->count(), 0);
  }
  // Comes after m_listed is set, since createCellForTable adds nothing while that flag is false.
  if (m_table) m_table->setFresh(true);
  if (m_noFriend) m_noFriend->setVisible(!holder || holder->count() == 0);
  setFriendMaxLabelValue();
}

void FriendLayer::setFriendMaxLabelValue() {
  friendrow::refreshCap(m_capLabel);
}

// Pages count from 1 here. With 10 rows a page, row 3 of page 2 is the friend at (2 - 1) * 10 + 3
// = 13.
void FriendLayer::createCellForTable(trestle::RefArray* rows, int page) {
  const UserFriendData* holder = friends();
  if (!rows || !holder || !m_listed) return;
  const int onPage = pagedlist::rowsOnPage(holder->count(), page);
  for (int i = 0; i < onPage; ++i) {
    const UserFriendInfoEx* f = holder->at((page - 1) * pagedlist::kRowsPerPage + i);
    // Stops instead of skipping, so that row i on the page stays friend i; a gap would shift the
    // rows after it.
    if (!f) break;
    publicListItemUI(true, TempFriendData::of(*f), rows);
  }
}

// A row placed into a cell again restarts its pulse: a label taken out of
// the scene lost its running actions.
void FriendLayer::tableSrollCallBack(int index) {
  const UserFriendData* holder = friends();
  if (!m_table || !holder || !m_table->rows() || index < 0) return;
  // The cast to unsigned is sound only because negative indexes have already returned above.
  if (static_cast<unsigned>(index) >= m_table->rows()->count()) return;
  auto* row = dynamic_cast<trestle::Node*>(m_table->rows()->at(static_cast<unsigned>(index)));
  // The table's current page counts from 0, unlike the page handed to createCellForTable and to
  // the tap callback, so nothing is subtracted here.
  const UserFriendInfoEx* f = holder->at(m_table->currentPage() * pagedlist::kRowsPerPage + index);
  if (!row || !f || !friendrules::giftWaiting(f->cbTiredGift)) return;
  if (trestle::Node* label = row->getChildByTag(friendrow::kStaminaTag)) friendrow::startStaminaPulse(label);
}

// Walks the rows on show and compares the user id of the friend at each position. It depends on
// the holder not having been reordered since those rows were built.
trestle::Node* FriendLayer::rowOfFriend(int userId) const {
  const UserFriendData* holder = friends();
  if (!m_table || !m_table->rows() || !holder) return nullptr;
  const int first = m_table->currentPage() * pagedlist::kRowsPerPage;
  for (unsigned i = 0; i < m_table->rows()->count(); ++i) {
    const UserFriendInfoEx* f = holder->at(first + static_cast<int>(i));
    if (f && f->nUserID.get() == userId) return dynamic_cast<trestle::Node*>(m_table->rows()->at(i));
  }
  return nullptr;
}

void FriendLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                           int page) {
  const UserFriendData* holder = friends();
  // kNoIndex marks a cell without a position, so it must be turned away before the index is cast
  // and used in the sum.
  if (!cell || !holder || page < 1 || cell->index() == trestle::TableCell::kNoIndex) return;
  // Cell 4 on page 3 is friend 4 + (3 - 1) * 10 = 24.
  const int index = static_cast<int>(cell->index()) + (page - 1) * pagedlist::kRowsPerPage;
  const UserFriendInfoEx* f = holder->at(index);
  if (!f) return;
  if (friendrow::tapOnCard(cell, point)) {
    if (f->cbOnline == 1) getUserCaptainDetailUp(f->nUserID.get());
    // Returns for an offline friend as well, so a tap on the card never falls through to the
    // detail popup.
    return;
  }
  FriendDetailInfoLayer* popup = FriendDetailInfoLayer::create();
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!popup || !scene) return;
  popup->setUserFriendInfoEx(f->nUserID.get(), index);
  // Removes a popup left under the same tag, so that repeated taps do not stack several of them.
  scene->removeChildByTag(FriendDetailInfoLayerReplies::kTag);
  scene->addChild(popup, FriendDetailInfoLayer::kSceneZ, FriendDetailInfoLayerReplies::kTag);
}
