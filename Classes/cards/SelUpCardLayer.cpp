/*
 * Lets the player tick cards for a line-up, for feeding or as evolution material, and gives the
 * result to the panel that opened it. The entry record fixes m_mode, m_openerId and m_target;
 * onEnter then builds the candidates, the table, the buttons and the leadership display from them.
 * A tap is judged by cardrules::tickAnswer and then applied to m_selection, which the rows and the
 * leadership sum are drawn from. Team mode ends in saveTeam, the other modes in handBack, which
 * passes a pointer to m_selection, so that list has to outlive the visit.
 */
#include "cards/SelUpCardLayer.h"

#include <algorithm>
#include <cstdio>

#include "cards/CardTable.h"
#include "control/CMenuUi.h"
#include "control/GodsCard.h"
#include "control/IGuideOverlay.h"
#include "control/MessageBoxLayer.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "core/BattleCardID.h"
#include "core/GlobalUserData.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "net/commands/LoginCommands.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"

using cardrules::PickerMode;
using cardrules::TickAnswer;
using trestle::Point;
using trestle::Size;

namespace {

const PanelRegistration kRegistration(
    {PanelId::SelUpCardLayer,
     "SelUpCardLayer",
     makePanel<SelUpCardLayer>,
     false,
     "returnBtnStr",
     "tidyCardStr",
     nullptr,
     {LMSelCard::kRowImage, LMSelCard::kTickImage, BtnWithSel::kCheckBox, LMSelCard::kNamePlate,
      LMSelCard::kInBattleBadge, GodsCard::kLeaderBadge, SelUpCardLayer::kButtonImage,
      PageTableView::kBadgeImage},
     {SelUpCardLayer::kResetCaption, SelUpCardLayer::kConfirmCaption, "cardDepleteStr.png"}});

const char* const kMaterialCaption = "cardDepleteStr";
const char* const kLeaderCaption = "领导力";
constexpr float kLeaderSize = 30;
constexpr float kLeaderLeft = 80;
constexpr float kLeaderRaise = 16;
constexpr float kMenuLeftShare = 0.18f;
constexpr float kMenuYShare = 0.65f;

// The tutorial: the list at step 3 and step 5, then the confirm button.
constexpr int kGuideTeamStep = 3;
constexpr int kGuideSwapStep = 5;
constexpr int kGuideNextStep = 6;
// The team overlay's height is counted down from the top of the background: at a background height
// of 800 its y is 800 - 150 = 650. The swap overlay uses a fixed y.
constexpr int kGuideX = 160, kGuideBelowTop = 150, kGuideW = 530, kGuideH = 165;
constexpr int kGuideSwapY = 166, kGuideSwapH = 170;

bool tutorialRunning() {
  return !GlobalUserData::getInstance()->bGuideOver;
}

// Reads 0 while there is no user record. onEnter builds no team list in that state, so the player
// is not refused cards because of a limit that has not arrived.
int leadershipLimit() {
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  return user ? user->nLeader.get() : 0;
}

OwnCardData* cards() {
  return GlobalUserData::getInstance()->ownCardData;
}

// The table id of the weapon a card carries, -1 for none: the read-only
// popup shows weapons of the table, so the card's weapon item id is turned
// into the weapon's id here (an item id would show another weapon or none).
int carriedWeaponId(const UserCard_V5& card) {
  const OwnWeaponData* weapons = GlobalUserData::getInstance()->ownWeaponData;
  // -1 marks a card without a weapon and skips the lookup. An id the holder does not know gives -1
  // as well.
  const tagNetUserWeapon* weapon =
      weapons && card.nEquipWeaponID != -1 ? weapons->getUserWeaponById(card.nEquipWeaponID) : nullptr;
  return weapon ? static_cast<int>(weapon->nWeaponID) : -1;
}

}  // namespace

SelUpCardLayer::SelUpCardLayer() : MainUi(PanelId::SelUpCardLayer) {
  init();
}

bool SelUpCardLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst(0);
  return true;
}

const char* SelUpCardLayer::getMidStr() {
  return teamMode() ? MainUi::getMidStr() : kMaterialCaption;
}

// --- entering and leaving -------------------------------------------------------

void SelUpCardLayer::onEnterTransitionStart(void* data) {
  const TransitionRecord* record = transitionRecordOf(data);
  PickerMode mode;
  // mode has no value until pickerModeOf accepts the sender, so it may be read only inside this
  // branch. For a foreign sender or no record, mode, opener, target and ticks all stay as they
  // were.
  if (record && cardrules::pickerModeOf(record->id, &mode)) {
    m_mode = mode;
    m_openerId = record->id;
    m_selection.clear();
    if (mode == PickerMode::Team) {
      m_target = -1;
      // Empty positions are skipped and the order is kept: a line-up of {7, -1, 9, -1, -1} gives
      // the ticks {7, 9}. The order matters because the first tick becomes the captain in
      // saveTeam.
      if (const LMTeam* team = GlobalUserData::getInstance()->team)
        for (int32_t id : team->id)
          if (id != -1) m_selection.push_back(id);
    } else {
      m_target = static_cast<int>(record->payload);
    }
  }
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void SelUpCardLayer::onEnter() {
  MainUi::onEnter();
  m_currentPage = 1;
  // Must come before the table is added, which is sized by the number of candidates.
  getAllCard();
  // The team's leadership limit comes with the user record: no team list
  // before it.
  if (!m_bg || (teamMode() && !GlobalUserData::getInstance()->userData)) return;
  const Size bg = m_bg->contentSize();

  // With no candidates m_table stays null, but the buttons are still built, so the player can
  // confirm or leave.
  if (!m_candidates.empty())
    m_table = cardtable::add(m_bg, this, kTableHeightLess, kTableY, static_cast<int>(m_candidates.size()), 0,
                             kTableTag);

  const char* images[2] = {kButtonImage, kButtonImage};
  m_menu = CMenuUi::create();
  m_menu->createByName(images, 2);
  // The two items are then found under consecutive tags from here, 3 for reset and 4 for confirm,
  // which the loop below and menuCallBack rely on.
  m_menu->setItemTag(kResetTag);
  m_menu->setDeleGate(this);
  m_bg->addChild(m_menu);
  const float left = static_cast<int>(kMenuLeftShare * bg.width);
  const char* captions[2] = {kResetCaption, kConfirmCaption};
  for (int i = 0; i < 2; ++i) {
    trestle::MenuItem* item = m_menu->getItemByTag(kResetTag + i);
    if (!item) continue;
    const Size s = item->contentSize();
    const float first = left + s.width / 2;
    // With a left edge of 115 and buttons 100 wide, first is 115 + 50 = 165 and the second button
    // sits at 2 * 165 + 50 = 380.
    item->setPosition(i == 0 ? first : 2 * first + s.width / 2, kMenuYShare * s.height);
    if (trestle::Sprite* caption = trestle::Sprite::createWithFrameName(captions[i]))
      m_menu->AddSprite(kResetTag + i, caption);
  }
  // Reset is hidden for a line-up, which may not become empty; menuCallBack ignores its tag in
  // team mode too.
  if (teamMode())
    if (trestle::MenuItem* reset = m_menu->getItemByTag(kResetTag)) reset->setVisible(false);

  trestle::TextLabel* caption = rowparts::label(kLeaderCaption, kLeaderSize);
  const Size c = caption->contentSize();
  caption->setPosition(c.width / 2 + kLeaderLeft, kMenuYShare * c.height + kLeaderRaise);
  // The caption and the plate are created in every mode and merely hidden outside team mode, so
  // the code that updates the label needs no mode check.
  caption->setVisible(teamMode());
  m_bg->addChild(caption);
  // If the plate image cannot be loaded, m_leaderLabel stays null and UpDateLeaderPower does
  // nothing.
  if (trestle::Sprite* plate = trestle::Sprite::create(kPlate)) {
    const Size p = plate->contentSize();
    plate->setPosition(c.width + kLeaderLeft + p.width / 2, caption->position().y);
    plate->setVisible(teamMode());
    m_bg->addChild(plate);
    m_leaderLabel = rowparts::label("", kLeaderSize);
    m_leaderLabel->setPosition(p.width / 2, p.height / 2);
    plate->addChild(m_leaderLabel);
  }
  UpDateLeaderPower();

  const int step = GlobalUserData::getInstance()->newStep;
  if (tutorialRunning() && step == kGuideTeamStep)
    showGuideOverlay(kGuideX, static_cast<int>(bg.height) - kGuideBelowTop, kGuideW, kGuideH,
                     PanelId::SelUpCardLayer, 0);
  else if (tutorialRunning() && step == kGuideSwapStep)
    showGuideOverlay(kGuideX, kGuideSwapY, kGuideW, kGuideSwapH, PanelId::SelUpCardLayer, 0);
}

void SelUpCardLayer::onExit() {
  if (tutorialRunning()) removeGuideOverlay();
  // The candidates go, but m_selection must stay: after handBack the opener holds a pointer to it.
  m_candidates.clear();
  MainUi::onExit();  // drops every child
  m_table = nullptr;
  m_menu = nullptr;
  m_leaderLabel = nullptr;
}

void SelUpCardLayer::getAllCard() {
  const GlobalUserData* g = GlobalUserData::getInstance();
  m_candidates = cardrules::pickerCandidates(m_mode, m_target, g->ownCardData, g->battleCardId);
}

void SelUpCardLayer::UpDateLeaderPower() {
  if (!m_leaderLabel) return;
  // Two 32-bit numbers take at most 11 characters each; with the slash and the terminator that is
  // 24, so the text fits.
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d", cardrules::leadershipSum(m_selection, cards()),
                leadershipLimit());
  m_leaderLabel->setString(text);
}

// --- rows -------------------------------------------------------------------------

void SelUpCardLayer::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows) return;
  m_currentPage = page;
  // Taps look the record up again.
  cardtable::addCandidateRows(rows, m_candidates, page, m_selection, cards(), nullptr, teamMode());
}

void SelUpCardLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                              int page) {
  cardtable::TouchedCandidate touched;
  if (!cardtable::touchedCandidate(m_table, cell, page, m_candidates, cards(), &touched)) return;
  const int32_t id = touched.id;
  const UserCard_V5* card = touched.card;
  GodsCard* row = touched.row;

  // The picture is tested before the tick logic, so looking at a card never changes the selection:
  // x = 135 opens the popup, x = 136 goes on to the tick. Outside team mode the popup is filled
  // from the card's base values and its weapon's table id.
  if (point.x < kPictureWidth) {
    if (teamMode())
      CardDetailScreens::current().getShowID(id);
    else
      CardDetailScreens::current().showBaseCard(card->nCardID, card->cbExtraUpgrade, card->cbLevel,
                                                carriedWeaponId(*card), -1);
    return;
  }

  // The three refusals return before m_selection is touched, so the ticks shown and the list stay
  // equal.
  switch (cardrules::tickAnswer(m_mode, m_selection, id, leadershipLimit(), cards())) {
    case TickAnswer::KeepLast:
      showMessage(kAtLeastOneText);
      return;
    case TickAnswer::TooMany:
      showMessage(kAtMostFiveText);
      return;
    case TickAnswer::NoLeadership:
      showMessage(kNoLeadershipText);
      return;
    case TickAnswer::Untick:
      // Erasing keeps the order of the rest: unticking 7 in {7, 9, 4} leaves {9, 4}, and in team
      // mode 9 is then the captain.
      m_selection.erase(std::find(m_selection.begin(), m_selection.end(), id));
      row->unSelect();
      UpDateLeaderPower();
      return;
    case TickAnswer::Tick:
      break;
  }
  guideAfterTick();
  m_selection.push_back(id);
  UpDateLeaderPower();
  row->select(point);
  // The tick is stored and shown before the size is compared, so the card just tapped is part of
  // the list handed over. Team mode has no such automatic end and waits for confirm.
  if (!teamMode() && m_selection.size() >= static_cast<size_t>(cardrules::pickerMost(m_mode))) handBack();
}

void SelUpCardLayer::guideAfterTick() {
  if (!tutorialRunning()) return;
  removeGuideOverlay();
  const int step = GlobalUserData::getInstance()->newStep;
  if (step != kGuideTeamStep && step != kGuideSwapStep) return;
  if (IGuideOverlay* guide = makeGuideOverlay()) {
    // The second overlay points at the confirm button, so that the tutorial leads on from the
    // tick. Without a menu it is given null for both.
    guide->setParameter(m_menu, m_menu ? m_menu->getItemByTag(kConfirmTag) : nullptr);
    guide->setCurrentLayerId(PanelId::SelUpCardLayer, 0);
    showGuideOverlay(guide);
  }
  // The step moves on for the swap lesson alone; the team lesson leaves this method with its step
  // unchanged. The local copy of the step was read before this call, so the tests above use the
  // old value.
  if (step == kGuideSwapStep) commitNewGuideSetp(kGuideNextStep);
}

// --- buttons ------------------------------------------------------------------------

void SelUpCardLayer::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case kBackTag:
      if (teamMode()) {
        switchPanel(m_openerId);
        return;
      }
      // Return still hands over a list, now an empty one, which tells the opener that nothing was
      // chosen.
      m_selection.clear();
      handBack();
      return;
    case kResetTag:
      if (teamMode()) return;
      // Cleared before the table is refreshed, because createCellForTable takes the ticks from
      // this list.
      m_selection.clear();
      if (m_table && !m_candidates.empty()) m_table->setFresh(true);
      return;
    case kConfirmTag:
      if (teamMode()) {
        saveTeam();
        switchPanel(m_openerId);
        return;
      }
      // Evolution needs its material, so an empty confirm is refused. Feeding passes this test and
      // may hand over an empty list.
      if (m_mode == PickerMode::Evolve && m_selection.empty()) {
        showMessage(kAtLeastOneText);
        return;
      }
      handBack();
      return;
    default:
      return;
  }
}

void SelUpCardLayer::saveTeam() {
  GlobalUserData* g = GlobalUserData::getInstance();
  LMTeam* team = g->team;
  if (!team) return;
  // The ticks are packed to the front and the rest is filled with -1: {7, 9} is stored as {7, 9,
  // -1, -1, -1}. Gaps of the earlier line-up are gone after a save.
  for (int i = 0; i < LMTeam::kPositions; ++i)
    team->id[i] = i < static_cast<int>(m_selection.size()) ? m_selection[static_cast<size_t>(i)] : -1;
  team->setBattleTeam();
  // The server's slots: the five positions and no helper. Built from the
  // line-up itself, so they go out even before the slots have arrived.
  int32_t slots[BattleCardID::kSlotCount];
  for (int i = 0; i < LMTeam::kPositions; ++i) slots[i] = team->id[i];
  slots[BattleCardID::kSlotCount - 1] = -1;
  setChangeFormUp(slots);
  // Sent after the line-up, so the captain named here is already in the slots that went out just
  // before.
  setCaptainUp(team->id[0]);
}

void SelUpCardLayer::handBack() {
  // The payload is the address of the member, not a copy: the list must not be cleared between
  // this call and the opener's reading of it.
  switchPanel(m_openerId,
              newTransitionRecord(PanelId::SelUpCardLayer, reinterpret_cast<intptr_t>(&m_selection)));
}

void SelUpCardLayer::showMessage(const char* text) {
  (new MessageBoxLayer)->showMessage(this, text, LMMESSAGEMENU_NONE, "affirmBtnStr.png", "cancelBtnStr.png");
}

// --- replies --------------------------------------------------------------------------

void SelUpCardLayer::UpdateList() {
  // Mode, target and ticks are kept; the candidates alone are read again, so ids ticked before the
  // push remain ticked.
  getAllCard();
  cardtable::refill(m_table, static_cast<int>(m_candidates.size()));
}
