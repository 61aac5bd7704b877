/*
 * Shows the arena ranking as a paged table above a bar with the reward and its claim button.
 * Entering the panel sends the list request; addAthleticsList later copies the shared rows and
 * builds table and bar, or removes both when there are no rows. Row taps and claim replies then
 * work on what was built. The table and claim menu pointers are borrowed from the node tree, so
 * they are cleared wherever those nodes are removed.
 */
#include "social/RankingListView.h"

#include <cstdint>
#include <string>

#include "control/BtnAthletics.h"
#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/ArenaLists.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/LocalCard.h"
#include "social/ArenaRows.h"
#include "social/ArenaRules.h"
#include "trestle/nodes/ImageItem.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;
using trestle::TextLabel;

namespace {

// A namespace-scope object, so no function here has to run for the panel to be registered. The
// claim caption in the second list is fetched by frame name below, while the box image in the
// first is loaded by its path.
const PanelRegistration kRegistration({PanelId::RankingListView,
                                       "RankingListView",
                                       makePanel<RankingListView>,
                                       false,
                                       "returnBtnStr",
                                       "rankStr",
                                       "explainStrBtn",
                                       {arena::kRowImage, RankingListView::kBoxImage,
                                        RankingListView::kClaimImage, RankingListView::kRecordsImage,
                                        MainUi::kNewInfoImage, PageTableView::kBadgeImage},
                                       {RankingListView::kClaimCaption, RankingListView::kRecordsCaption}});

constexpr int kBackTag = 0;
constexpr int kHelpTag = 2;
constexpr const char* kFont = "Arial";
constexpr float kFontSize = 30;
const trestle::Color3 kNoteColour(255, 189, 86);

}  // namespace

RankingListView::RankingListView() : MainUi(PanelId::RankingListView) {
  // Inside a constructor this call binds to this class's init, even if a subclass overrides it.
  init();
}

bool RankingListView::init() {
  if (!MainUi::init()) return false;
  // Makes this panel the header's delegate; the back and help tags arrive in menuCallBack.
  m_headDelegate = this;
  arena::takeEveryTouch(this);
  return true;
}

void RankingListView::onEnter() {
  MainUi::onEnter();
  // No rows are drawn yet at this point; the table appears when addAthleticsList runs.
  getRankListUp(0, kTopPlaces);
}

void RankingListView::onExit() {
  MainUi::onExit();
  // Cleared after the base class has left the scene, since these nodes belong to the tree and not
  // to the panel. showMessageBox tests m_claimMenu for null before using it.
  m_table = nullptr;
  m_claimMenu = nullptr;
  m_toast.forget();
  if (LocalCard* flags = GlobalUserData::getInstance()->localCard) flags->saveData();
}

void RankingListView::menuCallBack(trestle::Node*, void* tag) {
  // Header buttons and the claim button share this switch, so kClaimTag must stay different from
  // the header's tags.
  switch (menuTagOf(tag)) {
    case kBackTag:
      switchPanel(PanelId::AthleticsListView);
      break;
    case kHelpTag:
      switchPanel(PanelId::ExplainLayer, newTransitionRecord(PanelId::RankingListView, kHelpTopic));
      break;
    case kClaimTag:
      // Sent grey or not: the server tells a collected reward (11).
      awardRankUp();
      break;
    default:
      break;
  }
}

// --- the list -------------------------------------------------------------------

void RankingListView::addAthleticsList() {
  const RankList* holder = GlobalUserData::getInstance()->rankList;
  // The table asks for its cells page by page through createCellForTable, so it reads this copy,
  // which stays the same if the holder's rows change. No holder counts as an empty list.
  m_ranking = holder ? holder->rows : std::vector<RankInfo_V5>();
  if (!m_bg) return;
  if (m_ranking.empty()) {
    // The claim menu is a child of the bar, so removing the bar takes it along; both pointers are
    // reset below for that reason.
    if (trestle::Node* old = m_bg->getChildByTag(arena::kRowTag)) old->removeFromParent(true);
    if (trestle::Node* bar = m_bg->getChildByTag(kBarTag)) bar->removeFromParent(true);
    m_table = nullptr;
    m_claimMenu = nullptr;
    return;
  }
  m_table = arena::replaceTable(m_bg, this, kTableHeightLess, kTableY, static_cast<int>(m_ranking.size()));
  buildRewardBar();
}

void RankingListView::buildRewardBar() {
  // The bar is rebuilt with each non-empty list. The old one goes first, or two bars would overlap
  // under the same tag.
  if (trestle::Node* bar = m_bg->getChildByTag(kBarTag)) bar->removeFromParent(true);
  trestle::Node* bar = trestle::Node::create();
  m_bg->addChild(bar, 1, kBarTag);
  const Size win = trestle::Director::instance().winSize();
  // Positions are fractions of the window: at a width of 640 the points box sits at x = 160 and
  // the claim button at 550.4.
  const float y = win.height / 20;
  const userRingInfo& ring = arena::ringInfo();

  auto text = [&](const std::string& s, float x) {
    TextLabel* label = CreateText(s, kFont, kFontSize);
    label->setPosition(x, y);
    bar->addChild(label);
  };
  auto box = [&](int value, float x) {
    TextLabel* label = CreateText(std::to_string(value), kFont, kFontSize);
    // With the image, the number is a child of the box and is centred in the box's own
    // coordinates. Without it, the number goes straight onto the bar at the same spot.
    if (Sprite* b = Sprite::create(kBoxImage)) {
      b->setPosition(x, y);
      bar->addChild(b);
      label->setPosition(b->contentSize().width / 2, b->contentSize().height / 2);
      b->addChild(label);
    } else {
      label->setPosition(x, y);
      bar->addChild(label);
    }
  };
  text("排名积分", 0.09f * win.width);
  box(ring.nRewardScore.get(), 0.25f * win.width);
  text("碎片奖励", 0.44f * win.width);
  box(ring.nRewardFrag.get(), 0.61f * win.width);

  auto* menu = new CMenuUi();
  const char* images[1] = {kClaimImage};
  menu->createByName(images, 1);
  menu->setItemTag(kClaimTag);
  menu->setDeleGate(this);
  bar->addChild(menu);
  // Drops the reference from new; the bar holds the menu from here on, and m_claimMenu is valid as
  // long as the bar lives.
  menu->release();
  m_claimMenu = menu;
  trestle::MenuItem* claim = menu->getItemByTag(kClaimTag);
  if (claim) {
    claim->setPosition(0.86f * win.width, y);
    if (Sprite* caption = Sprite::createWithFrameName(kClaimCaption)) menu->AddSprite(kClaimTag, caption);
    // A nonzero cbGiftRank means the reward is already collected: the button turns grey. Otherwise
    // it gets the new-info dot.
    if (ring.cbGiftRank != 0)
      arena::greyOut(claim);
    else
      arena::setNewInfoDot(claim, true);
  }

  TextLabel* note =
      CreateText(arena::settlementText(GlobalUserData::getInstance()->refreshTime), kFont, kFontSize);
  note->setColor(kNoteColour);
  setLabelAliment(note);
  // The y follows the text height: a note 30 high is centred at 18, which leaves 3 below its lower
  // edge.
  note->setPosition(20, 0.6f * note->contentSize().height);
  bar->addChild(note);
}

trestle::Menu* RankingListView::newRecordsMenu() {
  return arena::newRecordsMenu(this, trestle::item<RankingListView>(&RankingListView::menuCallBack));
}

void RankingListView::createCellForTable(trestle::RefArray* rows, int page) {
  // No challenge here, not even on other players' rows; every row has the
  // record button.
  arena::addRankRows(rows, m_ranking, page, nullptr, [this] { return newRecordsMenu(); });
}

void RankingListView::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                               int) {
  const RankInfo* record = arena::buttonTapped(cell, point);
  // Null means there is no record to open, so the tap ends here.
  if (!record) return;
  // The records panel owns the copy and keeps it across fights.
  auto* copy = new RankInfo;
  *copy = *record;  // the 63 bytes of the ranking record, not the rest of the row
  // The copy travels as an integer in the transition record; the receiver has to cast it back to
  // RankInfo*, so the type must match on both sides.
  switchPanel(PanelId::BattleInfoListLayer,
              newTransitionRecord(PanelId::RankingListView, reinterpret_cast<intptr_t>(copy)));
}

// --- messages -------------------------------------------------------------------------

void RankingListView::showMessageBox(int code) {
  trestle::MenuItem* claim = m_claimMenu ? m_claimMenu->getItemByTag(kClaimTag) : nullptr;
  if (code == arena::kRewardClaimed) {
    // Without a claim button a successful claim ends here, with neither greying nor toast. Other
    // codes reach the toast whether or not the button exists.
    if (!claim) return;
    arena::greyOut(claim);
  }
  const userRingInfo& ring = arena::ringInfo();
  // The amounts are read from the ring record when the reply is shown, not remembered from the
  // time of the press.
  m_toast.showToast(arena::rankClaimText(code, ring.nRewardScore.get(), ring.nRewardFrag.get()).c_str());
}

void RankingListView::userCardDetailCallBack() {
  arena::openCaptainDetail();
}
