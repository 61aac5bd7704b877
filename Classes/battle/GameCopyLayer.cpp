/*
 * Waits for the chapter data with a per-frame check, then builds a paged table in which drawing a
 * row and tapping it both reduce page and row to one list position k. Each use looks the chapter
 * at k up again in the shared player state, first in the campaign list and, on the activity tab,
 * then in the player's entries. The kind in m_copyType steers captions, background and chapters;
 * it is settled before the panel enters, stepped by the right header button and written back on
 * exit.
 */
#include "battle/GameCopyLayer.h"

#include <cstdio>
#include <string>

#include "battle/BtnUseCopy.h"
#include "battle/CampaignRules.h"
#include "battle/ChapterChoice.h"
#include "control/CMenuUi.h"
#include "control/IGuideOverlay.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "control/TouchPriorities.h"
#include "core/GameActivityInfo.h"
#include "core/GameCopyData.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/UserInfoRecords.h"
#include "net/commands/CampaignCommands.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

// Names the backgrounds of all three kinds, since the kind can change while the panel is open. The
// frames are listed with their extension, while recaption adds ".png" itself.
const PanelRegistration kRegistration(
    {PanelId::GameCopyLayer,
     "GameCopyLayer",
     makePanel<GameCopyLayer>,
     false,
     "returnBtnStr",
     "ordinaryFBStr",
     "eliteCopyBtnStr",  // the ordinary kind's; getMidStr and getRight follow the kind
     {GameCopyLayer::kCellBackground, GameCopyLayer::kEliteBackground, GameCopyLayer::kHellBackground,
      PageTableView::kBadgeImage},
     {"ordinaryFBStr.png", "eliteCopyBtnStr.png", "eliteCopyStr.png", "hellStrBtn.png", "hellStr.png",
      "ordinaryFBBtnStr.png", "activityCopyBtnStr.png"}});

constexpr int kGuideStep = 1;
constexpr int kGuideX = 59, kGuideBelowTop = 90, kGuideW = 602, kGuideH = 116;
constexpr int kGuideTextStep = 1;

GlobalUserData* user() {
  return GlobalUserData::getInstance();
}

// Gives 0 while there is no user record, so a chapter that needs level 1 or more is refused, not
// opened.
int playerLevel() {
  const tagUserInfo* record = user()->userData;
  return record ? record->cbLevel : 0;
}

// Replaces the caption of a header button by the frame "<name>.png".
void recaption(Sprite* button, const char* name) {
  if (!button) return;
  // The old caption goes before the name is tested, so a null name leaves the button blank.
  button->removeAllChildren(true);
  if (!name) return;
  Sprite* caption = Sprite::createWithFrameName(std::string(name) + ".png");
  if (!caption) {
    trestle::log("GameCopyLayer: no caption frame %s.png", name);
    return;
  }
  const Size s = button->contentSize();
  caption->setPosition(s.width / 2, s.height / 2);
  button->addChild(caption);
}

}  // namespace

// A virtual call in a constructor runs this class's init, not a subclass's. The kind taken here is
// provisional: onEnterTransitionStart settles it.
GameCopyLayer::GameCopyLayer() : MainUi(PanelId::GameCopyLayer), m_copyType(user()->copyType) {
  init();
}

bool GameCopyLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst();
  return true;
}

// --- entering and leaving -------------------------------------------------------

void GameCopyLayer::onEnterTransitionStart(void* data) {
  TransitionRecord* record = transitionRecordOf(data);
  // The payload is read as a kind only when the sender's id is kKindRecordFrom; from another panel
  // it could mean something else, even a pointer.
  const bool kindRecord = record && record->id == kKindRecordFrom;
  const int recordKind = kindRecord ? static_cast<int>(record->payload) : 0;
  GlobalUserData* g = user();
  m_copyType = campaign::kindOnEntry(kindRecord, recordKind, g->copyType, g->fightMode);
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void GameCopyLayer::onEnter() {
  MainUi::onEnter();
  GlobalUserData* g = user();
  // A list already in the player state is reused; only a missing one is requested.
  if (!g->gameCopyData) getUserCopyInfoUp(kCopyInfoSelector);
  if (m_copyType == campaign::kActivity) {
    // Emptied before the request, so entries of an earlier visit are not counted with the new
    // ones.
    if (g->gameActivityCopy) g->gameActivityCopy->clearUserTaskCopyInfo();
    getTaskCopyListUp();
  }
  // Scheduled even when the data is already there; the list then appears on the check's first run.
  schedule(trestle::timer(&GameCopyLayer::waitCheck), 0);

  // The frame's y is measured down from the top of the background, so m_bg must exist: a height of
  // 1000 gives y 910.
  if (!g->bGuideOver && g->newStep == kGuideStep && m_bg)
    showGuideOverlay(kGuideX, static_cast<int>(m_bg->contentSize().height) - kGuideBelowTop, kGuideW, kGuideH,
                     PanelId::GameCopyLayer, kGuideTextStep);
}

void GameCopyLayer::onExit() {
  unschedule(trestle::timer(&GameCopyLayer::waitCheck));
  MainUi::onExit();  // drops the touch registration and every child
  // The table was a child and went with the base call, so the pointer is dropped at once.
  m_table = nullptr;
  m_toast.forget();
  // Makes the next entry wait for its own reply.
  m_activityArrived = false;
  GlobalUserData* g = user();
  // Read back at the next entry, and by the stage list to choose its row backgrounds.
  g->copyType = m_copyType;
  if (!g->bGuideOver) removeGuideOverlay();
}

const char* GameCopyLayer::getMidStr() {
  return campaign::captionsOf(m_copyType).mid;
}

const char* GameCopyLayer::getRight() {
  return campaign::captionsOf(m_copyType).right;
}

void GameCopyLayer::upDataUser() {
  const campaign::KindCaptions captions = campaign::captionsOf(m_copyType);
  recaption(m_midImage, captions.mid);
  recaption(m_rightImage, captions.right);
  // A kind without a right caption hides the whole item, not just its text. Tag 2 is also the
  // number menuCallBack tests.
  if (m_headMenu)
    if (trestle::MenuItem* right = m_headMenu->getItemByTag(2)) right->setVisible(captions.right != nullptr);
}

void GameCopyLayer::menuCallBack(trestle::Node*, void* tag) {
  const int pressed = menuTagOf(tag);
  if (pressed == 0) {
    switchPanel(PanelId::MainPageLayer);
    return;
  }
  // On the activity tab the right button does nothing, so the cycle never starts from there.
  if (m_copyType == campaign::kActivity || pressed != 2) return;
  m_copyType = campaign::nextKind(m_copyType);
  upDataUser();
  // If the chapter list has not come yet this does nothing, and the check still scheduled builds
  // the new kind later.
  buildList();
}

// --- the list -------------------------------------------------------------------

void GameCopyLayer::TaskCopyCallBack() {
  // Only notes the arrival; waitCheck does the building, once the entries' chapters are cached
  // too.
  m_activityArrived = true;
}

bool GameCopyLayer::dataReady() const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  // Needed on the activity tab as well, because its first rows come from the campaign list.
  if (!g->gameCopyData) return false;
  if (m_copyType != campaign::kActivity) return true;
  return m_activityArrived && g->gameActivityCopy && g->gameActivityCopy->isOwnTaskCopyInfo();
}

void GameCopyLayer::waitCheck(float) {
  if (!dataReady()) return;
  unschedule(trestle::timer(&GameCopyLayer::waitCheck));
  buildList();
}

void GameCopyLayer::buildList() {
  if (!m_bg || !dataReady()) return;
  m_bg->removeChildByTag(kTableTag, true);
  m_table = PageTableView::addToBackground(m_bg, this, trestle::ScrollDirection::Both, 90, kTableTag);
  m_table->setTableViewScrollPage(campaign::kRowsPerPage, getTaskCopyNum(), 0);
  m_table->setFresh(true);
}

// On the activity tab 3 campaign chapters and 4 player entries make 7 rows.
int GameCopyLayer::getTaskCopyNum() const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  int rows = g->gameCopyData ? g->gameCopyData->getGameCopyNumForType(static_cast<unsigned char>(m_copyType)) : 0;
  if (m_copyType == campaign::kActivity && g->gameActivityCopy) rows += g->gameActivityCopy->userTaskCopyCount();
  trestle::log("size==[%d]", rows);
  return rows;
}

// List positions start at 0 but getGameCopyByIndex is asked from 1, so k 0 asks for 1. A null
// sends the activity tab on to the player's entries.
GameCopy* GameCopyLayer::chapterAt(int k) const {
  const GameCopyData* chapters = GlobalUserData::getInstance()->gameCopyData;
  return chapters ? chapters->getGameCopyByIndex(k + 1, static_cast<unsigned char>(m_copyType)) : nullptr;
}

// Turns k into an index among the player's entries: with 3 listed chapters, k 5 is entry 2.
// Callers try chapterAt first, which serves the positions below that.
UserTaskCopyInfo* GameCopyLayer::activityEntryAt(int k) const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  if (m_copyType != campaign::kActivity || !g->gameActivityCopy) return nullptr;
  // The activity chapters of the campaign list come first.
  const int listed = g->gameCopyData ? g->gameCopyData->getGameCopyNumForType(campaign::kActivity) : 0;
  trestle::log("copyType==ACTIVITYCOPYLIST ncopyNum=%d", listed);
  trestle::log("index=%d", k - listed);
  return g->gameActivityCopy->getUserTaskCopyInfo(k - listed);
}

void GameCopyLayer::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows) return;
  const int total = getTaskCopyNum();
  const int count = campaign::rowsOnPage(total, page);
  trestle::log("createCellForTable num0=%d", total);
  trestle::log("createCellForTable num1=%d", count);
  const char* background = m_copyType == campaign::kElite  ? kEliteBackground
                           : m_copyType == campaign::kHell ? kHellBackground
                                                           : kCellBackground;
  const int level = playerLevel();
  for (int i = 0; i < count; ++i) {
    // Pages count from 1: with 10 rows a page, page 3 starts at k 20.
    const int k = campaign::kRowsPerPage * (page - 1) + i;
    if (GameCopy* chapter = chapterAt(k)) {
      const GameFB* fb = LMMemData::GetInstance()->findGameFBById(chapter->record.nCopyID.get());
      if (!fb) {
        // Keeps the row's place; the tap finds no table row either.
        trestle::log("GameCopyLayer: chapter %d is not in the chapter table", chapter->record.nCopyID.get());
        rows->add(Sprite::createEmpty());
        continue;
      }
      // Name, map and id come from the chapter table; state and needed level come from the
      // player's record.
      BtnUseCopy::Cell cell;
      char map[48];
      std::snprintf(map, sizeof map, BtnUseCopy::kMapFormat, fb->mapId);
      cell.picture = map;
      cell.state = chapter->record.cbState;
      cell.name = fb->name;
      cell.levelRequired = chapter->record.cbNeedLevel;
      cell.playerLevel = level;
      cell.id = fb->id;
      cell.background = background;
      rows->add(BtnUseCopy::addBtnMenuSelf(cell));
      continue;
    }
    UserTaskCopyInfo* entry = activityEntryAt(k);
    if (!entry) break;
    // Needs no null test on gameActivityCopy: activityEntryAt gave an entry, which it does only
    // when the list exists.
    const GameActivitySceneInfo* cached = user()->gameActivityCopy->getTaskCopyInfoByID(entry->nCopyID.get());
    rows->add(BtnUseCopy::addBtnMenuTaskSelf(entry, cached, level));
  }
}

// --- taps -------------------------------------------------------------------------

void GameCopyLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point, int page) {
  if (!cell || page < 1 || cell->index() == trestle::TableCell::kNoIndex) return;
  // Must stay the same sum as in createCellForTable, or a tap opens another row's chapter: index 4
  // on page 2 is k 14.
  const int k = campaign::kRowsPerPage * (page - 1) + static_cast<int>(cell->index());
  GameCopy* chapter = chapterAt(k);
  if (!chapter) {
    if (m_copyType == campaign::kActivity) tapActivity(k);
    return;
  }
  if (chapter->record.cbState == kStateComing) {
    m_toast.showPrompt(kComingText);
    return;
  }
  // A level equal to the needed one passes.
  if (playerLevel() < chapter->record.cbNeedLevel) {
    m_toast.showPrompt(campaign::levelGateText(chapter->record.cbNeedLevel).c_str());
    return;
  }
  GameFB* fb = LMMemData::GetInstance()->findGameFBById(chapter->record.nCopyID.get());
  if (!fb) return;  // no row was shown for it
  // Ownership travels as an integer in the record's payload; the stage list's takeChoice turns it
  // back into a pointer and deletes it.
  auto* choice = new ChapterChoice;
  choice->chapter = fb;
  switchPanel(PanelId::GameLevelLayer,
              newTransitionRecord(PanelId::GameCopyLayer, reinterpret_cast<intptr_t>(choice)));
}

void GameCopyLayer::tapActivity(int k) {
  UserTaskCopyInfo* entry = activityEntryAt(k);
  if (!entry) return;
  const int copyId = entry->nCopyID.get();
  const int startSecond = entry->nStartSecond.get();
  // The needed level is known only from a cached chapter; without one the start time alone
  // decides.
  if (const GameActivitySceneInfo* cached = user()->gameActivityCopy->getTaskCopyInfoByID(copyId)) {
    const int needed = cached->taskCopyInfo()->cbNeedLevel;
    if (playerLevel() < needed) {
      m_toast.showPrompt(campaign::levelGateText(needed).c_str());
      return;
    }
  }
  if (startSecond != 0) {
    // Counting down, not open, or a start the server should never send.
    m_toast.showPrompt(kNotOpenText);
    return;
  }
  auto* choice = new ChapterChoice;
  choice->activity = true;
  choice->activityCopyId = copyId;
  TransitionRecord* record = newTransitionRecord(PanelId::GameCopyLayer, reinterpret_cast<intptr_t>(choice));
  getTaskCopyContentUp(copyId);
  switchPanel(PanelId::GameLevelLayer, record);
}
