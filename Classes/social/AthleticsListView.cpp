#include "social/AthleticsListView.h"

#include <cstdint>
#include <string>

#include "control/BtnAthletics.h"
#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "core/ArenaLists.h"
#include "core/BattleCardID.h"
#include "core/BattleEntryRecords.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/UserInfoRecords.h"
#include "social/ArenaRows.h"
#include "social/ArenaRules.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;
using trestle::TextLabel;

namespace {

const PanelRegistration kRegistration(
    {PanelId::AthleticsListView,
     "AthleticsListView",
     makePanel<AthleticsListView>,
     false,
     "returnBtnStr",
     "coliseumStr",
     "designationBtnStr",
     {arena::kRowImage, AthleticsListView::kBoxImage, AthleticsListView::kButtonImage,
      BtnAthletics::kChallengeButton, MainUi::kNewInfoImage, PageTableView::kBadgeImage},
     {AthleticsListView::kRankCaption, AthleticsListView::kRecordsCaption}});

constexpr int kBackTag = 0;
constexpr int kTitlesTag = 2;  // the header's right button
constexpr const char* kFont = "Arial";
constexpr float kBarFontSize = 30;
constexpr const char* kConfirmCaption = "确定";
constexpr const char* kCancelCaption = "取消";

bool notOwnRow(const RankInfo& row) {
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  return !user || row.nUserID.get() != user->nUserID.get();
}

TextLabel* barText(const std::string& text) {
  return CreateText(text, kFont, kBarFontSize);
}

}  // namespace

AthleticsListView::AthleticsListView() : MainUi(PanelId::AthleticsListView) {
  init();
}

bool AthleticsListView::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  arena::takeEveryTouch(this);
  return true;
}

void AthleticsListView::onEnter() {
  MainUi::onEnter();
  getUserRingInfoUp();
  getRIVALUsersListUp();
}

void AthleticsListView::onExit() {
  MainUi::onExit();  // drops every child
  m_table = nullptr;
  m_barMenu = nullptr;
  m_attacksLabel = nullptr;
  m_toast.forget();
}

void AthleticsListView::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case kBackTag:
      switchPanel(PanelId::MainPageLayer);
      break;
    case kTitlesTag:
      switchPanel(PanelId::TitleUpGradeView);
      break;
    case kRankTag:
      switchPanel(PanelId::RankingListView);
      break;
    case kRecordsTag:
      // The records panel owns the row and keeps it across fights.
      switchPanel(PanelId::BattleInfoListLayer,
                  newTransitionRecord(PanelId::AthleticsListView,
                                      reinterpret_cast<intptr_t>(arena::newOwnRankRow())));
      break;
    default:
      break;
  }
}

void AthleticsListView::menuCallBack(trestle::Ref*) {
  payAttackTimesUp(1);
  m_toast.closePrompt();
}

// --- the list -------------------------------------------------------------------

void AthleticsListView::addAthleticsList() {
  GlobalUserData* g = GlobalUserData::getInstance();
  const bool payWaiting = g->rivalUsersList && g->rivalUsersList->ringInfo.cbGiftEveryDay == 0;
  if (m_headMenu) arena::setNewInfoDot(m_headMenu->getItemByTag(kTitlesTag), payWaiting);
  if (!m_bg) return;

  // An empty list shows the header only, also after a list was shown.
  m_rivals = g->rivalUsersList ? g->rivalUsersList->rows : std::vector<RankInfo_V5>();
  if (m_rivals.empty()) {
    if (trestle::Node* old = m_bg->getChildByTag(arena::kRowTag)) old->removeFromParent(true);
    if (trestle::Node* bar = m_bg->getChildByTag(kBarTag)) bar->removeFromParent(true);
    m_table = nullptr;
    m_barMenu = nullptr;
    m_attacksLabel = nullptr;
    return;
  }
  m_table = arena::replaceTable(m_bg, this, kTableHeightLess, kTableY, static_cast<int>(m_rivals.size()));
  buildBottomBar(arena::ringInfo());
}

void AthleticsListView::buildBottomBar(const userRingInfo& ring) {
  if (trestle::Node* bar = m_bg->getChildByTag(kBarTag)) bar->removeFromParent(true);
  trestle::Node* bar = trestle::Node::create();
  m_bg->addChild(bar, 1, kBarTag);
  const Size s = m_bg->contentSize();
  const float y = 0.075f * s.height;

  auto boxWith = [&](float x, const std::string& text) {
    TextLabel* label = barText(text);
    if (Sprite* box = Sprite::create(kBoxImage)) {
      box->setPosition(x, y);
      bar->addChild(box);
      const Size b = box->contentSize();
      label->setPosition(b.width / 2, b.height / 2);
      box->addChild(label);
    } else {
      label->setPosition(x, y);
      bar->addChild(label);
    }
    return label;
  };
  TextLabel* rank = barText("排名");
  rank->setPosition(0.06f * s.width, y);
  bar->addChild(rank);
  boxWith(0.17f * s.width, std::to_string(ring.nRank.get()));
  TextLabel* left = barText("剩余次数");
  left->setPosition(0.32f * s.width, y);
  bar->addChild(left);
  m_attacksLabel = boxWith(0.47f * s.width, arena::attacksText(ring.cbLeftTimes));

  auto* menu = new CMenuUi();
  const char* images[2] = {kButtonImage, kButtonImage};
  menu->createByName(images, 2);
  menu->setItemTag(kRankTag);
  menu->setDeleGate(this);
  bar->addChild(menu);
  menu->release();
  m_barMenu = menu;
  const struct {
    int tag;
    float x;
    const char* caption;
  } buttons[] = {{kRankTag, 0.88f, kRankCaption}, {kRecordsTag, 0.65f, kRecordsCaption}};
  for (const auto& b : buttons) {
    trestle::MenuItem* item = menu->getItemByTag(b.tag);
    if (!item) continue;
    item->setPosition(b.x * s.width, y);
    if (Sprite* caption = Sprite::createWithFrameName(b.caption)) menu->AddSprite(b.tag, caption);
  }
  arena::setNewInfoDot(menu->getItemByTag(kRankTag), ring.cbGiftRank == 0);
}

void AthleticsListView::createCellForTable(trestle::RefArray* rows, int page) {
  arena::addRankRows(rows, m_rivals, page, notOwnRow, {});
}

void AthleticsListView::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                                 int) {
  BtnAthletics* row = arena::rankRowOf(cell);
  if (!row || !row->record()) return;
  if (row->isTouchCard(point)) {
    getUserCaptainDetailUp(row->record()->nUserID.get());
    return;
  }
  if (!row->isTouchAttackBtn(point)) return;
  if (arena::ringInfo().cbLeftTimes == 0) {
    showMessageBox(arena::kBuyPrompt);
    return;
  }
  challenge(*row->record());
}

void AthleticsListView::challenge(const RankInfo& rival) {
  GlobalUserData* g = GlobalUserData::getInstance();
  // The challenge names the rival by its rank (80006's first field).
  g->m_nFightID = rival.nRank.get();
  auto* start = new tagStartBattle;
  start->nSceneID = -1;
  start->nAssistUserID = -1;
  g->selUserId = -1;
  // A campaign helper card must not fight in the arena.
  if (g->battleCardId) g->battleCardId->deleteAssistCard();
  switchPanel(PanelId::ConfirmArmy,
              newTransitionRecord(PanelId::AthleticsListView, reinterpret_cast<intptr_t>(start)));
}

// --- messages -------------------------------------------------------------------------

void AthleticsListView::showMessageBox(int code) {
  const userRingInfo& ring = arena::ringInfo();
  if (code == arena::kBuyPrompt) {
    const tagUserExtraInfo* extra = GlobalUserData::getInstance()->userExtraInfo;
    // Byte 12 of the extra record marks a member.
    const bool member = extra && extra->cbThirdSpeed != 0;
    if (ToastLayer* prompt = m_toast.showPrompt(arena::buyPromptText(member, ring.cbLeftBuyTimes).c_str())) {
      prompt->showTwoBnt(this, trestle::item<AthleticsListView>(&AthleticsListView::menuCallBack),
                         kConfirmCaption, nullptr, nullptr, kCancelCaption);
      prompt->setClickRemove(false);
    }
    return;
  }
  m_toast.showToast(arena::rivalMessageText(code));
  if (code == arena::kPaid) {
    getUserRingInfoUp();
    // The bought attack shows before the new ring record arrives.
    if (m_attacksLabel) m_attacksLabel->setString(arena::attacksText(ring.cbLeftTimes + 1));
  }
}

void AthleticsListView::userCardDetailCallBack() {
  arena::openCaptainDetail();
}
