/*
 * Lists the stages of the selected chapter and takes a tapped stage through the checks that stand
 * before a fight. The transition record decides whether a new chapter is selected or the current
 * one fetched again; the selection itself lives in the player state as selCopy. A per-frame check
 * builds the rows once the stages are in. Campaign and activity taps gather their facts
 * separately, but both end in act, which moves on, refuses, or shows a prompt whose buttons return
 * to the handlers here. Purchases leave through buy, and showMessageBox answers their result
 * codes.
 */
#include "battle/GameLevelLayer.h"

#include <cstdio>
#include <memory>

#include "battle/BtnUseCopy.h"
#include "battle/ChapterChoice.h"
#include "battle/StageEntryChecks.h"
#include "control/BagExpandOffer.h"
#include "control/BagFullPrompt.h"
#include "control/IGuideOverlay.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/StageDialogue.h"
#include "control/ToastLayer.h"
#include "control/TouchPriorities.h"
#include "core/BattleCardID.h"
#include "core/CapacityInfo.h"
#include "core/GameActivityInfo.h"
#include "core/GameCopyData.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "core/WireField.h"
#include "net/commands/ActivityCommands.h"
#include "net/commands/CampaignCommands.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/nodes/TextLabel.h"

using stageentry::Verdict;
using trestle::Point;
using trestle::Size;

namespace {

// The middle and right captions are null; onEnter writes the chapter's name into the middle as
// text.
const PanelRegistration kRegistration({PanelId::GameLevelLayer,
                                       "GameLevelLayer",
                                       makePanel<GameLevelLayer>,
                                       false,
                                       "returnBtnStr",
                                       nullptr,
                                       nullptr,
                                       {GameLevelLayer::kCellBackground, GameLevelLayer::kEliteBackground,
                                        GameLevelLayer::kHellBackground},
                                       {"affirmBtnStr.png", "cancelBtnStr.png", "buyBtnStr.png", "ChargeStr.png",
                                        "upGradeBtnStr.png", "augmentBtnStr.png", "sellBtnStr.png"}});

// Where the records handed to this panel come from.
constexpr int kFromResult = 29;
// A return from one of these three panels fetches the current chapter's stages again instead of
// selecting another.
constexpr int kFromBefriend = 36;
constexpr int kFromHelperChoice = 24;
// Where the prompts' buttons lead.
constexpr int kRechargePanel = 35;
// Kinds of purchase (11004).
constexpr int kBuyCardBag = 1;
constexpr int kBuyWeaponBag = 2;
// Bought with scene 0, as are the two bags and the campaign tries; only the activity tries name
// their scene.
constexpr int kBuyStamina = 4;
constexpr int kBuyCampaignTries = 8;
constexpr int kBuyActivityTries = 9;
// Purchase results (11005).
constexpr int kBought = 1;
constexpr int kGoldShort = 11;
constexpr int kTriesBought = 14;
constexpr int kBuysSpent = 15;
// Entries of the price record.
constexpr int kStaminaPrice = 3;

constexpr int kCampaignFight = -1;
constexpr int kActivityFightMode = 1;
// Values of the kind the chapter list leaves in copyType when it exits.
constexpr int kEliteKind = 3;
constexpr int kHellKind = 5;
// A stage with this daily count shows no number of tries and keeps the plain background, even in
// an elite or hell chapter.
constexpr int kNoDailyCount = -1;
constexpr int kGuideStep = 1;
constexpr int kGuideX = 59, kGuideBelowTop = 97, kGuideW = 602, kGuideH = 116;
constexpr int kGuideTextStep = 1;
constexpr float kDescriptionSize = 26;
// Height of the activity description, counted in heights of the first stage row.
constexpr float kDescriptionRows = 8;

const char* const kAffirm = "affirmBtnStr.png";
const char* const kCancel = "cancelBtnStr.png";
const char* const kBuy = "buyBtnStr.png";
const char* const kCharge = "ChargeStr.png";
const char* const kRechargeText = "你当前元宝不足,是否充值元宝?";
const char* const kBoughtText = "购买成功";
const char* const kBuysSpentText = "今日购买次数已用完";
const char* const kServerErrorText = "服务器运行出错";

GlobalUserData* user() {
  return GlobalUserData::getInstance();
}

// What every stage's checks read of the player.
stageentry::Facts playerFacts(const tagUserInfo& record) {
  const GlobalUserData* g = user();
  stageentry::Facts f;
  // A missing card or weapon store counts as 0 used, so these facts can be gathered before every
  // list has arrived.
  f.leadershipUsed = g->battleCardId ? g->battleCardId->leadershipUsed(g->ownCardData) : 0;
  f.leadershipLimit = record.nLeader.get();
  f.stamina = record.nTired.get();
  f.gold = record.nGold.get();
  f.cards = g->ownCardData ? g->ownCardData->count() : 0;
  f.cardLimit = record.nMaxCard.get();
  f.weapons = g->ownWeaponData ? g->ownWeaponData->count() : 0;
  f.weaponLimit = record.nMaxWeapon.get();
  if (const tagUserExtraInfo* extra = g->userExtraInfo) {
    f.staminaBuysLeft = extra->nBuyTiredLeft.get();
    f.rechargeHint = extra->cbRechargeHint == 1;
  }
  // hasPrices is set only when the price record exists, which tells prices not yet fetched from a
  // price of 0. Without it the checks can answer AskPrices.
  if (const CapacityInfo* prices = g->capacityInfo) {
    f.hasPrices = true;
    f.cardBagPrice = bagExpandPrice(prices, true);
    f.weaponBagPrice = bagExpandPrice(prices, false);
    f.staminaPrice = prices->nValue[kStaminaPrice].get();
  }
  // The player state holds one such offer at a time, so the scene id goes along with its count and
  // price.
  f.buySceneId = g->buySenceInfo.nSceneID.get();
  f.buySceneLeft = g->buySenceInfo.cbLeftBuyTime;
  f.buyScenePrice = g->buySenceInfo.nPrice.get();
  return f;
}


}  // namespace

GameLevelLayer::GameLevelLayer() : MainUi(PanelId::GameLevelLayer) {
  init();
}

bool GameLevelLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst();
  return true;
}

// --- the current chapter ------------------------------------------------------------

GameCopy* GameLevelLayer::currentCampaignChapter() {
  // Looked up by id at each use, so no pointer is kept across a refreshed list. Null for an
  // activity selection, for no selection, or while the list lacks the chapter; callers must test
  // it.
  const GlobalUserData* g = user();
  if (!g->selCopy || g->selCopyIsActivity() || !g->gameCopyData) return nullptr;
  return g->gameCopyData->getGameCopyById(g->selCopy->id);
}

// The counterpart for activities. For one selection at most one of the two lookups gives a
// chapter, which stagesReady relies on.
GameActivitySceneInfo* GameLevelLayer::currentActivityChapter() {
  const GlobalUserData* g = user();
  if (!g->selCopy || !g->selCopyIsActivity() || !g->gameActivityCopy) return nullptr;
  return g->gameActivityCopy->getTaskCopyInfoByID(g->selCopy->id);
}

// A campaign selection is a row of the chapter table and carries its name. The one takeChoice
// makes for an activity has only its id filled in, so that name comes from the cached chapter and
// is empty while none is cached.
std::string GameLevelLayer::currentChapterName() {
  const GlobalUserData* g = user();
  if (!g->selCopy) return "";
  if (!g->selCopyIsActivity()) return std::string(wire::textOf(g->selCopy->name));
  // Activity chapter names are stored as UTF-8.
  const GameActivitySceneInfo* cached = currentActivityChapter();
  return cached ? std::string(wire::textOf(cached->taskCopyInfo()->szNameGBK)) : "";
}

// --- entering and leaving -------------------------------------------------------

void GameLevelLayer::onEnterTransitionStart(void* data) {
  // Raised by the two buttons that buy tries; each entry starts with it cleared.
  user()->bBuyTries = 0;
  if (TransitionRecord* record = transitionRecordOf(data)) {
    // The sender's id says what the payload is. Only the chapter list sends a ChapterChoice; for
    // the three return ids the payload is ignored, and another sender or no record leaves the
    // selection and its stages untouched.
    if (record->id == PanelId::GameCopyLayer)
      takeChoice(record->payload);
    else if (record->id == kFromResult || record->id == kFromBefriend || record->id == kFromHelperChoice)
      reload();
  }
  // Read after the record is handled, since takeChoice may have changed the selection.
  m_caption = currentChapterName();
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void GameLevelLayer::takeChoice(intptr_t payload) {
  // Takes ownership, so the choice is deleted on every way out. The chapter it points to is not
  // deleted with it.
  std::unique_ptr<ChapterChoice> choice(reinterpret_cast<ChapterChoice*>(payload));
  if (!choice) return;
  GlobalUserData* g = user();
  if (choice->activity) {
    // The player state owns the chapter made for an activity, and frees the
    // one it replaces.
    auto* chapter = new GameFB;
    chapter->id = choice->activityCopyId;
    g->setSelCopy(chapter, true);
    // Works only after setSelCopy, because the lookup goes by the selection. Emptying the old
    // states keeps stagesReady false until the new ones arrive.
    if (GameActivitySceneInfo* cached = currentActivityChapter()) cached->clearUserTaskSceneInfo();
    // Two requests, since an activity row needs both the stage itself and the player's state in
    // it.
    getTaskSceneUp(chapter->id);
    getTaskSceneContentUp(chapter->id);
    return;
  }
  if (!choice->chapter) return;
  g->setSelCopy(choice->chapter, false);
  // The stages held from an earlier visit go, so the list waits for the reply instead of showing
  // old tries.
  if (GameCopy* chapter = currentCampaignChapter()) chapter->clear();
  getDuserSceneUp(choice->chapter->id);
}

// Keeps the selection but drops and requests its stages, so changes made since the list was last
// shown, such as used tries, appear.
void GameLevelLayer::reload() {
  GlobalUserData* g = user();
  if (!g->selCopy) return;
  const int id = g->selCopy->id;
  if (!g->selCopyIsActivity()) {
    if (GameCopy* chapter = currentCampaignChapter()) chapter->clear();
  } else {
    if (GameActivitySceneInfo* cached = currentActivityChapter()) cached->clearUserTaskSceneInfo();
    getTaskSceneUp(id);
    getTaskSceneContentUp(id);
  }
  // Sent for an activity chapter too; the server answers it with no stages.
  getDuserSceneUp(id);
}

void GameLevelLayer::onEnter() {
  MainUi::onEnter();
  if (m_midLabel) m_midLabel->setString(m_caption);
  m_cells.clear();
  m_rowScenes.clear();
  schedule(trestle::timer(&GameLevelLayer::waitCheck), 0);

  GlobalUserData* g = user();
  if (g->bGuideOver) return;
  // Done before the step is tested, so an overlay left by another panel goes even when this one
  // shows none.
  removeGuideOverlay();
  if (g->newStep != kGuideStep || !m_bg) return;
  showGuideOverlay(kGuideX, static_cast<int>(m_bg->contentSize().height) - kGuideBelowTop, kGuideW, kGuideH,
                   PanelId::GameLevelLayer, kGuideTextStep);
}

void GameLevelLayer::onExit() {
  unschedule(trestle::timer(&GameLevelLayer::waitCheck));
  MainUi::onExit();  // drops the touch registration and every child
  if (!user()->bGuideOver) removeGuideOverlay();
  // The rows are held by reference here as well as by the table, so they are released only now,
  // after the base call has taken the table down.
  m_cells.clear();
  m_rowScenes.clear();
  m_table = nullptr;
  m_toast.forget();
}

void GameLevelLayer::menuCallBack(trestle::Node*, void* tag) {
  if (menuTagOf(tag) != 0) return;
  // The record asks the chapter list for its activity tab; without one it falls back on the
  // remembered kind.
  if (user()->fightMode == kActivityFightMode)
    switchPanel(PanelId::GameCopyLayer, newTransitionRecord(kKindRecordFrom, 2));
  else
    switchPanel(PanelId::GameCopyLayer);
}

// --- the list -------------------------------------------------------------------

bool GameLevelLayer::stagesReady() const {
  // One stage is enough for a campaign chapter, while an activity needs both of its lists. A
  // chapter that stays empty keeps the check running and shows no table.
  if (const GameCopy* chapter = currentCampaignChapter()) return chapter->count() > 0;
  const GameActivitySceneInfo* cached = currentActivityChapter();
  return cached && cached->userTaskSceneCount() > 0 && cached->taskSceneCount() > 0;
}

void GameLevelLayer::waitCheck(float) {
  if (!stagesReady()) return;
  unschedule(trestle::timer(&GameLevelLayer::waitCheck));
  buildList();
}

void GameLevelLayer::buildList() {
  if (!m_bg) return;
  m_bg->removeChildByTag(kTableTag, true);
  m_table = nullptr;
  // The two lists run in parallel: entry i of both is the same row, so they are cleared and filled
  // together.
  m_cells.clear();
  m_rowScenes.clear();
  // The rows come before the table, because reloadData has it ask this class for their count,
  // sizes and cells.
  if (user()->selCopyIsActivity())
    addActivityCells();
  else
    addCampaignCells();

  const Size bg = m_bg->contentSize();
  trestle::TablePane* table = trestle::TablePane::create(this, Size(bg.width, bg.height - kHeightLess));
  table->setDirection(trestle::ScrollDirection::Both);
  table->setDelegate(this);
  table->setFillOrder(trestle::FillOrder::TopDown);
  table->setPosition(0, kTableY);
  m_bg->addChild(table, 0, kTableTag);
  m_table = table;
  table->reloadData();
}

void GameLevelLayer::addCampaignCells() {
  const GameCopy* chapter = currentCampaignChapter();
  if (!chapter) return;
  const int kind = user()->copyType;
  for (const auto& stage : chapter->stages()) {
    const int sceneId = stage->record.nSceneID.get();
    const GameScene* scene = LMMemData::GetInstance()->findSceneById(sceneId);
    // Skipped in both lists, so the rows below close up and their indexes still match their
    // scenes.
    if (!scene) {
      trestle::log("GameLevelLayer: scene %d is not in the scene table", sceneId);
      continue;
    }
    BtnUseCopy::Cell cell;
    char stamina[32];
    // A cost of 5 reads "体力:5".
    std::snprintf(stamina, sizeof stamina, "%s%d", "体力:", scene->tiredPoint);
    cell.isStage = true;
    cell.state = stage->record.cbState;
    cell.name = scene->name;
    cell.staminaText = stamina;
    cell.triesLeft = stage->record.nLeftTimes.get();
    cell.id = sceneId;
    cell.showCount = true;
    cell.background = kCellBackground;
    if (scene->dailyCount == kNoDailyCount) {
      cell.showCount = false;
    } else if (kind == kEliteKind) {
      cell.background = kEliteBackground;
      // Filled in only for the elite kind; rows of other kinds leave it at its default.
      cell.guaranteedOrange = stage->record.cbOrangeCard != 0;
    } else if (kind == kHellKind) {
      cell.background = kHellBackground;
    }
    m_cells.emplace_back(BtnUseCopy::addBtnMenuSelf(cell));
    m_rowScenes.push_back(sceneId);
  }
}

void GameLevelLayer::addActivityCells() {
  const GameActivitySceneInfo* cached = currentActivityChapter();
  if (!cached) return;
  for (int i = 0; i < cached->userTaskSceneCount(); ++i) {
    const TaskSceneInfo* stage = cached->getTaskSceneInfoByIndex(i);
    const UserTaskSceneInfo* state = stage ? cached->getTaskSceneInfoByScenceID(stage->nSceneID.get()) : nullptr;
    // A row needs both halves, the stage and the player's state in it; if either is missing, the
    // stage is left out.
    if (!stage || !state) continue;
    m_cells.emplace_back(BtnUseCopy::addBtnMenuLevel(stage, state));
    m_rowScenes.push_back(stage->nSceneID.get());
  }
  const std::string description(wire::textOf(cached->taskCopyInfo()->szDecriptGBK));
  // The label takes its size from the first row, so without stage rows there is no description
  // either.
  if (description.empty() || m_cells.empty()) return;
  trestle::log("scene->taskCopyInfo->szDecriptGBK=%s", description.c_str());
  const Size first = m_cells.front()->contentSize();
  // A first row of 600 by 90 gives a text box of 600 by 720.
  trestle::TextLabel* label = trestle::TextLabel::create(description, BtnUseCopy::kFont, kDescriptionSize,
                                                         Size(first.width, kDescriptionRows * first.height),
                                                         trestle::TextAlignH::Left, trestle::TextAlignV::Top);
  m_cells.emplace_back(label);
  // Scene 0 marks a row that is no stage; cellTouched ignores it.
  m_rowScenes.push_back(0);
}

unsigned GameLevelLayer::cellCount(trestle::TablePane*) {
  return static_cast<unsigned>(m_cells.size());
}

Size GameLevelLayer::cellSize(trestle::TablePane*, unsigned index) {
  if (index >= m_cells.size()) return Size();
  const Size s = m_cells[index]->contentSize();
  // The factor adds space around the row. cellAt must use the same one, or the cells will not fit
  // the places kept for them.
  return Size(s.width, s.height * kRowGrowth);
}

trestle::TableCell* GameLevelLayer::cellAt(trestle::TablePane* table, unsigned index) {
  if (index >= m_cells.size()) return nullptr;
  trestle::TableCell* cell = table ? table->dequeueCell() : nullptr;
  if (!cell) cell = trestle::TableCell::create();
  // Without cleanup, because the row nodes belong to m_cells and are shown again later.
  cell->removeAllChildren(false);
  trestle::Node* node = m_cells[index].get();
  // The node may still sit in the cell that showed it before, and a node can have only one parent.
  if (node->parent()) node->removeFromParent(false);
  const float width = m_bg ? m_bg->contentSize().width : node->contentSize().width;
  const float height = node->contentSize().height * kRowGrowth;
  cell->setContentSize(Size(width, height));
  node->setAnchorPoint(Point(0.5f, 0.5f));
  // The cell is as wide as the background, so a narrower row stands in its middle.
  node->setPosition(width / 2, height / 2);
  cell->addChild(node);
  return cell;
}

// --- taps -------------------------------------------------------------------------

void GameLevelLayer::cellTouched(trestle::TablePane*, trestle::TableCell* cell, Point) {
  if (!cell || cell->index() >= m_rowScenes.size()) return;
  GlobalUserData* g = user();
  g->m_nFightID = kCampaignFight;
  const int sceneId = m_rowScenes[cell->index()];
  if (sceneId == 0 || !g->selCopy) return;  // the description
  // Remembered before the checks run; callBackBuyFBCount reads it later to name the scene whose
  // tries are bought.
  g->selCopy->selSceneId = sceneId;
  // An activity stage goes straight to the checks. A campaign stage first plays its dialogue,
  // which comes back through callBackData.
  if (g->selCopyIsActivity()) {
    if (currentActivityChapter())
      enterLevel(sceneId);
    else
      trestle::log("scene is empty");
    return;
  }
  showStageDialogue(sceneId, this, stageDialogueEnd(&GameLevelLayer::callBackData));
}

void GameLevelLayer::callBackData(int sceneId) {
  const GameCopy* chapter = currentCampaignChapter();
  // Looked up again after the dialogue, since the list may have changed while it ran.
  const GameLevel* stage = chapter ? chapter->getGameLevelByID(sceneId) : nullptr;
  if (!stage) {
    trestle::log("GameLevelLayer: scene %d is no longer listed", sceneId);
    return;
  }
  if (stage->record.cbOrangeCard != 0) {
    // The button's handler receives only its sender, so the scene waits in this field. Cancelling
    // starts no checks.
    m_pendingScene = sceneId;
    if (ToastLayer* prompt = showPrompt(kOrangeAsk))
      prompt->showTwoBnt(this, trestle::item(&GameLevelLayer::callBackLeveldata), kAffirm, nullptr, nullptr, kCancel);
    return;
  }
  runCampaignChecks(sceneId);
}

void GameLevelLayer::callBackLeveldata(trestle::Ref*) {
  m_toast.closePrompt();
  runCampaignChecks(m_pendingScene);
}

void GameLevelLayer::runCampaignChecks(int sceneId) {
  const GameCopy* chapter = currentCampaignChapter();
  const GameLevel* stage = chapter ? chapter->getGameLevelByID(sceneId) : nullptr;
  const tagUserInfo* record = user()->userData;
  if (!stage || !record) {
    trestle::log("GameLevelLayer: no stage %d or no user record", sceneId);
    return;
  }
  // The tries come from the player's stage record, the stamina cost from the scene table. A scene
  // missing there is passed on as hasScene false with cost 0, leaving the decision to the checks.
  stageentry::Facts f = playerFacts(*record);
  f.sceneId = sceneId;
  f.triesLeft = stage->record.nLeftTimes.get();
  const GameScene* scene = LMMemData::GetInstance()->findSceneById(sceneId);
  f.hasScene = scene != nullptr;
  f.staminaCost = scene ? scene->tiredPoint : 0;
  act(stageentry::check(f), sceneId, false);
}

void GameLevelLayer::enterLevel(int sceneId) {
  const GameActivitySceneInfo* cached = currentActivityChapter();
  const TaskSceneInfo* stage = cached ? cached->getTaskSceneInfoByID(sceneId) : nullptr;
  const UserTaskSceneInfo* state = cached ? cached->getTaskSceneInfoByScenceID(sceneId) : nullptr;
  const tagUserInfo* record = user()->userData;
  if (!stage || !state || !record) return;
  trestle::log("sceneInfo->nSceneID=%d", sceneId);
  // Differs from the campaign form in its sources: cost from the activity's stage, and tries,
  // remaining buys and price from the player's state in it.
  stageentry::Facts f = playerFacts(*record);
  f.activity = true;
  f.sceneId = sceneId;
  f.staminaCost = stage->cbTiredPointNeed;
  f.triesLeft = state->cbLeftTime;
  f.activityBuysLeft = state->cbLeftBuyTime;
  f.activityPrice = state->nPrice.get();
  act(stageentry::check(f), sceneId, true);
}

// Carries out one verdict for both kinds of stage; the flag only picks button handlers, captions
// and a log line. A prompt may come back null, so buttons are added only to one that exists.
void GameLevelLayer::act(const stageentry::Step& step, int sceneId, bool activity) {
  using trestle::item;
  ToastLayer* prompt = nullptr;
  switch (step.verdict) {
    case Verdict::Pass:
      pass(sceneId);
      return;
    case Verdict::AskPrices:
      getBuyMaxUp();  // the player taps again once the prices are in
      return;
    case Verdict::Refuse:
      showPrompt(step.text);
      return;
    case Verdict::BuyTries:
    case Verdict::BuyActivityTries:
      // Kept for showMessageBox, which moves on to this scene once the tries are bought.
      m_pendingPurchaseScene = sceneId;
      if (activity) trestle::log("userSceneInfo->nSceneID=%d", sceneId);
      if ((prompt = showPrompt(step.text)))
        prompt->showTwoBnt(this,
                           activity ? item(&GameLevelLayer::callBackBuyFBCount)
                                    : item(&GameLevelLayer::callBackSellSenceTimes),
                           kBuy, nullptr, nullptr, kCancel);
      return;
    case Verdict::RechargeForStamina:
      if ((prompt = showPrompt(step.text)))
        prompt->showTwoBnt(this, item(&GameLevelLayer::callBackSkip), kCharge, nullptr, nullptr, kCancel);
      return;
    case Verdict::BuyStamina:
      if (!(prompt = showPrompt(step.text))) return;
      if (activity)
        prompt->showTwoBnt(this, item(&GameLevelLayer::buymenuCallBnt), "确定", nullptr, nullptr, "取消");
      else
        prompt->showTwoBnt(this, item(&GameLevelLayer::callBackSell), kBuy, nullptr, nullptr, kCancel);
      return;
    case Verdict::StaminaSpent:
      if (!(prompt = showPrompt(step.text))) return;
      // The recharge button is offered only when the player's record has the hint set to 1;
      // otherwise the prompt has a single button that closes it.
      if (user()->userExtraInfo && user()->userExtraInfo->cbRechargeHint == 1)
        prompt->showTwoBnt(this, item(&GameLevelLayer::buymenuCallBntChongZhi), "充值", nullptr, nullptr, "取消");
      else
        prompt->showOk(nullptr, nullptr, "确定");
      return;
    // Both verdicts show their text, but only the first offers to enlarge the bag; at the cap
    // there is nothing more to buy.
    case Verdict::CardBagFull:
    case Verdict::CardBagAtCap:
      bagOffer(step.text, step.verdict == Verdict::CardBagFull, item(&GameLevelLayer::callBackCardCapacity));
      return;
    case Verdict::WeaponBagFull:
    case Verdict::WeaponBagAtCap:
      bagOffer(step.text, step.verdict == Verdict::WeaponBagFull, item(&GameLevelLayer::callBackWeaponCapacity));
      return;
  }
}

void GameLevelLayer::pass(int sceneId) {
  user()->m_nFightID = kCampaignFight;
  // The payload is the scene number itself, not a pointer, so the receiver has nothing to free.
  switchPanel(PanelId::AssistFriendListView, newTransitionRecord(PanelId::GameLevelLayer, sceneId));
}

void GameLevelLayer::bagOffer(const std::string& text, bool expandable, trestle::ItemFn handler) {
  bagfull::offer(m_toast, this, handler, text, expandable);
}

// --- prompt buttons -----------------------------------------------------------------

void GameLevelLayer::buy(int kind, int sceneId) {
  // The prompt closes before the request goes out, so the same button cannot send it twice. The
  // kinds run from 1 to 9 and fit the 8-bit field.
  m_toast.closePrompt();
  getCapBuyUp(static_cast<uint8_t>(kind), sceneId);
}

void GameLevelLayer::callBackSell(trestle::Ref*) {
  buy(kBuyStamina, 0);
}

void GameLevelLayer::buymenuCallBnt(trestle::Ref*) {
  buy(kBuyStamina, 0);
}

void GameLevelLayer::callBackSellSenceTimes(trestle::Ref*) {
  // Raised before the request, so it is already set when the answer arrives.
  user()->bBuyTries = 1;
  buy(kBuyCampaignTries, 0);
}

void GameLevelLayer::callBackBuyFBCount(trestle::Ref*) {
  GlobalUserData* g = user();
  g->bBuyTries = 1;
  // Sends the scene tapped last, or 0 when no chapter is selected.
  buy(kBuyActivityTries, g->selCopy ? g->selCopy->selSceneId : 0);
}

void GameLevelLayer::callBackBuyCardCapacity(trestle::Ref*) {
  buy(kBuyCardBag, 0);
}

void GameLevelLayer::callBackBuyWeaponCapacity(trestle::Ref*) {
  buy(kBuyWeaponBag, 0);
}

void GameLevelLayer::callBackSkip(trestle::Ref*) {
  m_toast.closePrompt();
  switchPanel(kRechargePanel);
}

void GameLevelLayer::buymenuCallBntChongZhi(trestle::Ref*) {
  m_toast.closePrompt();
  switchPanel(kRechargePanel);
}

void GameLevelLayer::callBackCardCapacity(trestle::Ref* sender) {
  capacityChoice(sender, true);
}

void GameLevelLayer::callBackWeaponCapacity(trestle::Ref* sender) {
  capacityChoice(sender, false);
}

void GameLevelLayer::capacityChoice(trestle::Ref* sender, bool cards) {
  // Receives both follow-ups, the purchase for the bag concerned and the way to the recharge
  // panel, along with the sender that tells which button was pressed.
  bagfull::choose(m_toast, this, sender, cards,
                  cards ? trestle::item(&GameLevelLayer::callBackBuyCardCapacity)
                        : trestle::item(&GameLevelLayer::callBackBuyWeaponCapacity),
                  trestle::item(&GameLevelLayer::callBackSkip));
}

// --- the purchase result ------------------------------------------------------------

void GameLevelLayer::showMessageBox(int result) {
  switch (result) {
    // Only confirms. The checks are not resumed, so the player taps the stage again and they run
    // on the new values.
    case kBought:
      showPrompt(kBoughtText);
      return;
    case kGoldShort:
      if (ToastLayer* prompt = showPrompt(kRechargeText)) {
        prompt->showTwoBnt(this, trestle::item(&GameLevelLayer::callBackSkip), kCharge, nullptr, nullptr, kCancel);
        // Turns off removal by a click, so the prompt waits for one of its buttons.
        prompt->setClickRemove(false);
      }
      return;
    case kTriesBought:
      // Goes on to the helpers as pass does, with the scene kept when the purchase was offered,
      // and without running the checks again.
      switchPanel(PanelId::AssistFriendListView, newTransitionRecord(PanelId::GameLevelLayer, m_pendingPurchaseScene));
      return;
    case kBuysSpent:
      showPrompt(kBuysSpentText);
      return;
    // Every other code, including one not known here, is shown as a server error.
    default:
      showPrompt(kServerErrorText);
      return;
  }
}
