/*
 * Runs a rival list from its rows to the start of a challenge. A subclass calls showList with its
 * row count, which builds the table and bottom bar or clears them. A tapped challenge button leads
 * to the buy prompt or to the line-up confirmation, depending on the attacks left. What differs
 * between lists comes in through ring(), buyAttack() and panelId(); the ring record is fetched
 * anew at each use and not kept.
 */
#include "social/RivalListPanel.h"

#include <cstdint>
#include <string>

#include "control/BtnAthletics.h"
#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "control/TransitionRecord.h"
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

constexpr const char* kFont = "Arial";
constexpr float kBarFontSize = 30;
constexpr const char* kConfirmCaption = "确定";
constexpr const char* kCancelCaption = "取消";

TextLabel* barText(const std::string& text) {
  return CreateText(text, kFont, kBarFontSize);
}

}  // namespace

bool RivalListPanel::challengeable(const RankInfo& row) {
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  // Rows are compared by user id, not by name or rank. While no user record is loaded, every row
  // counts as challengeable.
  return !user || row.nUserID.get() != user->nUserID.get();
}

bool RivalListPanel::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  arena::takeEveryTouch(this);
  return true;
}

void RivalListPanel::onExit() {
  MainUi::onExit();  // drops every child
  // These point at children that are gone now. showMessage relies on the null to skip a label that
  // no longer exists.
  m_table = nullptr;
  m_barMenu = nullptr;
  m_attacksLabel = nullptr;
  m_toast.forget();
}

void RivalListPanel::buyPressed(trestle::Ref*) {
  // The request goes out first, then the prompt is closed by hand, because the prompt is set not
  // to remove itself on a click.
  buyAttack();
  m_toast.closePrompt();
}

void RivalListPanel::showList(int count) {
  if (!m_bg) return;
  // A negative count is treated like zero. The menu and the attacks label live inside the bar, so
  // their pointers are reset together with it.
  if (count <= 0) {
    if (trestle::Node* old = m_bg->getChildByTag(arena::kRowTag)) old->removeFromParent(true);
    if (trestle::Node* bar = m_bg->getChildByTag(kBarTag)) bar->removeFromParent(true);
    m_table = nullptr;
    m_barMenu = nullptr;
    m_attacksLabel = nullptr;
    return;
  }
  m_table = arena::replaceTable(m_bg, this, kTableHeightLess, kTableY, count);
  buildBottomBar();
}

void RivalListPanel::buildBottomBar() {
  const userRingInfo& r = ring();
  // Removing the old bar destroys the previous menu and label; both members are assigned again
  // further down, so none is left pointing into it.
  if (trestle::Node* bar = m_bg->getChildByTag(kBarTag)) bar->removeFromParent(true);
  trestle::Node* bar = trestle::Node::create();
  m_bg->addChild(bar, 1, kBarTag);
  const Size s = m_bg->contentSize();
  // Positions are fractions of the background: at a height of 960 the bar's centre line is at y =
  // 72.
  const float y = 0.075f * s.height;

  // Returns the label, not the box, so that the caller can change the text later. The attacks
  // label is kept for this; the rank label is not.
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
  boxWith(0.17f * s.width, std::to_string(r.nRank.get()));
  TextLabel* left = barText("剩余次数");
  left->setPosition(0.32f * s.width, y);
  bar->addChild(left);
  m_attacksLabel = boxWith(0.47f * s.width, arena::attacksText(r.cbLeftTimes));

  auto* menu = new CMenuUi();
  const char* images[2] = {kButtonImage, kButtonImage};
  menu->createByName(images, 2);
  // One base tag is given for two items: the first answers to kRankTag (100), the second to
  // kRecordsTag (101), so the two constants must stay consecutive.
  menu->setItemTag(kRankTag);
  menu->setDeleGate(this);
  bar->addChild(menu);
  // Gives up the reference from new, leaving the menu to the bar; m_barMenu is a borrowed pointer.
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
    // If the caption frame is missing, the button stays in place and works without a caption.
    if (Sprite* caption = Sprite::createWithFrameName(b.caption)) menu->AddSprite(b.tag, caption);
  }
}

void RivalListPanel::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point, int) {
  const RankInfo* record = arena::buttonTapped(cell, point);
  if (!record) return;
  // The check uses the stored byte, not the number on the label. At zero the tap offers a purchase
  // and no challenge is started.
  if (ring().cbLeftTimes == 0) {
    showMessage(arena::kBuyPrompt);
    return;
  }
  challenge(*record);
}

void RivalListPanel::challenge(const RankInfo& rival) {
  GlobalUserData* g = GlobalUserData::getInstance();
  // The challenge names the rival by its rank (the challenge's first field).
  g->m_nFightID = rival.nRank.get();
  auto* start = new tagStartBattle;
  start->nSceneID = -1;
  start->nAssistUserID = -1;
  // The record's assist id and the shared selUserId are both set to -1, so a helper picked earlier
  // is not carried into this fight.
  g->selUserId = -1;
  // A campaign helper card must not fight in the arena.
  if (g->battleCardId) g->battleCardId->deleteAssistCard();
  // Passes panelId() and not a fixed id, since several lists share this code. The start record
  // goes over as an integer, and this class keeps no pointer to it.
  switchPanel(PanelId::ConfirmArmy, newTransitionRecord(panelId(), reinterpret_cast<intptr_t>(start)));
}

void RivalListPanel::showMessage(int code) {
  // For the kPaid code, a stored count of 2 makes the label read 3 while ring() still says 2.
  const userRingInfo& r = ring();
  if (code == arena::kBuyPrompt) {
    const tagUserExtraInfo* extra = GlobalUserData::getInstance()->userExtraInfo;
    // Byte 12 of the extra record marks a member.
    const bool member = extra && extra->cbThirdSpeed != 0;
    // The buttons are added only if a prompt was really created.
    if (ToastLayer* prompt = m_toast.showPrompt(arena::buyPromptText(member, r.cbLeftBuyTimes).c_str())) {
      prompt->showTwoBnt(this, trestle::item<RivalListPanel>(&RivalListPanel::buyPressed), kConfirmCaption,
                         nullptr, nullptr, kCancelCaption);
      prompt->setClickRemove(false);
    }
    return;
  }
  m_toast.showToast(arena::rivalMessageText(code));
  // The bought attack shows before a new ring record arrives.
  if (code == arena::kPaid && m_attacksLabel) m_attacksLabel->setString(arena::attacksText(r.cbLeftTimes + 1));
}

void RivalListPanel::userCardDetailCallBack() {
  arena::openCaptainDetail();
}
