/*
 * Shows where one evolution material drops, first as chapters and then as the stages of a chosen
 * chapter, and leads from a stage towards its fight. m_goodsId, m_stageMode and m_chapterIndex
 * decide what buildList shows, and the old table has to be removed before it runs again. A tapped
 * stage is turned into plain facts for chipsource::check; act shows a prompt for a verdict other
 * than Pass, and the prompt's buttons come back through the callBack methods. Purchase results end
 * in showMessageBox.
 */
#include "items/ChipResource.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "control/BagFullPrompt.h"
#include "control/CampaignRowSeams.h"
#include "control/EvolveMaterialChoice.h"
#include "control/PageTableView.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "control/ToastLayer.h"
#include "core/BattleCardID.h"
#include "core/CapacityInfo.h"
#include "core/GameCopyData.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "core/WireField.h"
#include "items/CardChipCell.h"
#include "net/commands/CampaignCommands.h"
#include "trestle/actions/Blink.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Touch.h"

using chipsource::Verdict;
using trestle::Point;
using trestle::Size;

namespace {

const PanelRegistration kRegistration({PanelId::ChipResource,
                                       "ChipResource",
                                       makePanel<ChipResource>,
                                       false,
                                       "returnBtnStr",
                                       "cardEvolveChipSourceStr",
                                       nullptr,
                                       {ChipResource::kFrameImage, ChipResource::kRowImage},
                                       {"affirmBtnStr.png", "cancelBtnStr.png", "buyBtnStr.png",
                                        "ChargeStr.png", "upGradeBtnStr.png", "augmentBtnStr.png",
                                        "sellBtnStr.png"}});

constexpr float kIconRow = 0.8f;  // of the background's height
constexpr float kRateSize = 25;
constexpr int kCampaignFight = -1;
constexpr int kCampaignFightMode = 0;
constexpr int kStaminaPrice = 3;  // entry of the price record
// Kinds of purchase (11004).
constexpr int kBuyCardBag = 1;
constexpr int kBuyWeaponBag = 2;
constexpr int kBuyStamina = 4;
constexpr int kPromptLineUpButton = 1;

const char* const kAffirm = "affirmBtnStr.png";
const char* const kCancel = "cancelBtnStr.png";
const char* const kBuy = "buyBtnStr.png";
const char* const kCharge = "ChargeStr.png";
const char* const kRechargeText = "你当前元宝不足,是否充值元宝?";
const char* const kLevelFormat = "需要玩家等级到达%d级开启！";

GlobalUserData* user() {
  return GlobalUserData::getInstance();
}

// A null sender, or one that is not a Node, yields kNoTag.
int tagOf(trestle::Ref* sender) {
  auto* item = dynamic_cast<trestle::Node*>(sender);
  return item ? item->tag() : trestle::kNoTag;
}

}  // namespace

ChipResource::ChipResource() : MainUi(PanelId::ChipResource) {
  init();
}

bool ChipResource::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst();
  return true;
}

// --- entering and leaving -------------------------------------------------------

void ChipResource::onEnterTransitionStart(void* data) {
  // The sender's panel id decides how the payload is read: CardEvolveChipLayer sends the goods id
  // itself, EvolveLayer a pointer to a choice. With another sender, or no record, the material
  // stays as it was. The base call comes last because the record is gone after it.
  if (const TransitionRecord* record = transitionRecordOf(data)) {
    m_fromId = record->id;
    if (record->id == PanelId::CardEvolveChipLayer) {
      m_goodsId = static_cast<int>(record->payload);
    } else if (record->id == PanelId::EvolveLayer) {
      // Takes ownership, so the choice is freed at the end of this branch. The sender must have
      // made it with new and must not use it afterwards.
      std::unique_ptr<EvolveMaterialChoice> choice(reinterpret_cast<EvolveMaterialChoice*>(record->payload));
      if (choice) {
        m_cardItemId = choice->cardItemId;
        m_goodsId = choice->goodsId;
      }
    }
  }
  // Later code derives the set and an array index from this id, so a value that is not a material
  // is replaced before the panel is built.
  if (!chiprules::isMaterial(m_goodsId)) {
    trestle::log("ChipResource: goods %d is no evolution material", m_goodsId);
    m_goodsId = 1;
  }
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void ChipResource::onEnter() {
  MainUi::onEnter();
  // Each entry starts at the chapter list with no chapter chosen. Clearing m_requested makes the
  // first list ask for the stages again.
  m_chapterIndex = -1;
  m_stageMode = false;
  m_requested.clear();
  if (!m_bg) return;
  const Size bg = m_bg->contentSize();
  m_frame = trestle::Sprite::create(kFrameImage);
  if (m_frame) {
    m_bg->addChild(m_frame, 1);
    m_frame->runAction(trestle::Forever::create(trestle::Blink::create(1, 1)));
  }
  m_icons = CardChipCell::addIcons(m_bg, chiprules::setOf(m_goodsId), bg.width, kIconRow * bg.height);
  // Needs the icons from the line above, because the frame copies the position of the chosen one.
  moveFrame();
  buildList();
}

void ChipResource::onExit() {
  MainUi::onExit();  // drops the touch registration and every child
  // These pointers own nothing. They are cleared after the base call, when the children they point
  // to are already gone.
  m_table = nullptr;
  m_frame = nullptr;
  m_icons = {};
  m_chapters.clear();
  m_stages.clear();
  m_rows = 0;
  m_toast.forget();
}

void ChipResource::moveFrame() {
  trestle::Sprite* icon = m_icons[static_cast<size_t>(chiprules::positionOf(m_goodsId))];
  // Both can be null: the frame when its image is missing, the icon when there was no background
  // to put icons on.
  if (m_frame && icon) m_frame->setPosition(icon->position());
}

void ChipResource::menuCallBack(trestle::Node*, void* tag) {
  if (menuTagOf(tag) != 0) return;
  // Return goes back one level at a time: from the stages to the chapters, and only from there out
  // of the panel.
  if (m_stageMode) {
    m_stageMode = false;
    removeTable();
    buildList();
    return;
  }
  if (m_fromId == PanelId::EvolveLayer) {
    // Hands back the card item id that came with the choice, so EvolveLayer learns which card the
    // visit was for.
    switchPanel(PanelId::EvolveLayer, newTransitionRecord(PanelId::ChipResource, m_cardItemId));
    return;
  }
  switchPanel(PanelId::CardEvolveChipLayer);
}

// --- the list -------------------------------------------------------------------

void ChipResource::requestStages(int chapterId) {
  const GameCopyData* copies = user()->gameCopyData;
  const GameCopy* chapter = copies ? copies->getGameCopyById(chapterId) : nullptr;
  const bool asked = std::find(m_requested.begin(), m_requested.end(), chapterId) != m_requested.end();
  // A request is skipped only if the chapter was already asked for during this visit and its
  // stages are there. The first time, a chapter is asked for even when stages are on hand; later,
  // it is asked for again while it has none.
  if (asked && chapter && chapter->count() > 0) return;
  getDuserSceneUp(chapterId);
  // Keeps each id once, however often the request is repeated.
  if (!asked) m_requested.push_back(chapterId);
}

void ChipResource::buildList() {
  const GameCopyData* copies = user()->gameCopyData;
  if (!m_stageMode) {
    // Filled in chapter mode only. The list stays in place in stage mode, because chosenChapter
    // looks m_chapterIndex up in it.
    m_chapters = chiprules::dropChapters(m_goodsId, copies);
    for (int id : m_chapters) requestStages(id);
    m_rows = static_cast<int>(m_chapters.size());
    trestle::log("data->nNumberOfRows1=%d, getCopyList", m_rows);
  } else {
    m_stages.clear();
    const int chapterId = chosenChapter();
    // Without a valid chapter the stage list stays empty, which ends in the toast below.
    if (chapterId != kNoChapter) m_stages = chiprules::dropStages(m_goodsId, chapterId, copies);
    m_rows = static_cast<int>(m_stages.size());
    trestle::log("data->nNumberOfRows0=%d, getCopyList", m_rows);
  }
  if (!m_bg) return;
  // No table is made for an empty list, so m_table stays null; the code that uses it has to allow
  // for that.
  if (m_rows == 0) {
    // On the panel, so that it goes with the panel when the player leaves.
    m_toast.showToast(kNotUnlockedText);
    return;
  }
  const Size bg = m_bg->contentSize();
  auto* table =
      new PageTableView(trestle::ScrollDirection::Both, Size(bg.width, bg.height - kTableHeightLess));
  table->setTableViewDelegate(this);
  table->setTableViewScrollPage(m_rows, m_rows, 0);  // all on one page
  table->setPosition(0, kTableY);
  m_bg->addChild(table, 0, kTableTag);
  // The background holds the table from here on, and m_table just points to it.
  table->release();
  m_table = table;
}

// Does nothing when there is no table, so callers need not check first.
void ChipResource::removeTable() {
  if (m_bg && m_table) m_bg->removeChild(m_table, true);
  m_table = nullptr;
}

void ChipResource::createCellForTable(trestle::RefArray* rows, int) {
  if (!rows) return;
  GlobalUserData* g = user();
  LMMemData* tables = LMMemData::GetInstance();
  const int playerLevel = g->userData ? g->userData->cbLevel : 0;
  const GameCopyData* copies = g->gameCopyData;
  if (!m_stageMode) {
    for (int id : m_chapters) {
      const GameCopy* chapter = copies ? copies->getGameCopyById(id) : nullptr;
      const GameFB* fb = tables->findGameFBById(id);
      CampaignRow row;
      row.id = id;
      row.background = kRowImage;
      // A chapter lacking its record or table entry still gets a row with id and background.
      // Skipping it would shift the later rows, and tapChapter uses the row number as the index
      // into m_chapters.
      if (chapter && fb) {
        char picture[32];
        std::snprintf(picture, sizeof picture, "map/map%d.png", fb->mapId);
        row.picture = picture;
        row.state = chapter->record.cbState;
        row.name = wire::textOf(fb->name);
        row.levelRequired = fb->needLevel;
        row.playerLevel = playerLevel;
      }
      rows->add(campaignRow(row));
    }
    return;
  }
  const GameCopy* chapter =
      copies && chosenChapter() != kNoChapter ? copies->getGameCopyById(chosenChapter()) : nullptr;
  // Drawn from the end of the list to its start.
  for (auto it = m_stages.rbegin(); it != m_stages.rend(); ++it) {
    // The player's record gives the state and the tries left, the table gives the name and the
    // stamina cost. If either is absent the row keeps only its id and background.
    const GameLevel* stage = chapter ? chapter->getGameLevelByID(it->sceneId) : nullptr;
    const GameScene* scene = tables->findSceneById(it->sceneId);
    CampaignRow row;
    row.isStage = true;
    row.id = it->sceneId;
    row.background = kRowImage;
    if (stage && scene) {
      row.state = stage->record.cbState;
      row.name = scene->name;
      row.staminaText = "体力:" + std::to_string(scene->tiredPoint);
      // A daily count of -1 hides the number of tries; other values show it.
      row.showCount = scene->dailyCount != -1;
      row.triesLeft = stage->record.nLeftTimes.get();
    }
    trestle::Sprite* cell = campaignRow(row);
    // The rate comes from the drop list itself, so it is drawn even on a row without stage data.
    trestle::TextLabel* rate = rowparts::label(chiprules::dropRateText(it->rate), kRateSize);
    rate->setPosition(cell->contentSize().width / 2, 0.8f * rate->contentSize().height);
    cell->addChild(rate);
    rows->add(cell);
  }
}

// --- choosing another material ------------------------------------------------------

void ChipResource::touchEnded(trestle::Touch* touch) {
  if (!touch || !m_bg) return;
  // The icon hit belongs to the set already shown, so the icons can stay and only the frame has to
  // move. A tap elsewhere gives -1 and leaves the list alone.
  const int id = CardChipCell::hitIcon(m_icons, chiprules::setOf(m_goodsId), touch->location());
  if (id < 0) return;
  trestle::log("selGoodId=%d", id);
  m_goodsId = id;
  moveFrame();
  // m_chapterIndex may still hold the earlier choice. It is read only in stage mode, and
  // tapChapter sets it anew before turning that mode on.
  m_stageMode = false;
  removeTable();
  buildList();
}

// --- taps -------------------------------------------------------------------------

void ChipResource::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point, int) {
  if (!cell || cell->index() == trestle::TableCell::kNoIndex) return;
  // Copied out first, because removing the table may free the cell.
  const int index = static_cast<int>(cell->index());
  removeTable();
  if (m_stageMode)
    tapStage(index);
  else
    tapChapter(index);
}

int ChipResource::chosenChapter() const {
  // Also covers the -1 set on entry. Callers must compare the result with kNoChapter before using
  // it as an id.
  if (m_chapterIndex < 0 || m_chapterIndex >= static_cast<int>(m_chapters.size())) return kNoChapter;
  return m_chapters[static_cast<size_t>(m_chapterIndex)];
}

void ChipResource::tapChapter(int index) {
  if (index < 0 || index >= static_cast<int>(m_chapters.size())) return;
  GlobalUserData* g = user();
  GameFB* fb = LMMemData::GetInstance()->findGameFBById(m_chapters[static_cast<size_t>(index)]);
  if (!fb) return;
  g->setSelCopy(fb, false);
  const int level = g->userData ? g->userData->cbLevel : 0;
  // A level equal to the requirement is enough: with 20 required, level 20 goes on and level 19
  // gets the toast.
  if (fb->needLevel > level) {
    char text[128];
    std::snprintf(text, sizeof text, kLevelFormat, fb->needLevel);
    m_toast.showToast(text);
    return;
  }
  // Both fields must be set before buildList, which reads the mode and then finds the chapter
  // through the index.
  m_chapterIndex = index;
  m_stageMode = true;
  buildList();
}

void ChipResource::tapStage(int index) {
  // Undoes the reversed drawing order of createCellForTable; the two must change together. With 5
  // stages, row 0 is entry 4 and row 4 is entry 0, while row 5 would give -1 and is turned away.
  const int position = static_cast<int>(m_stages.size()) - index - 1;
  if (position < 0 || position >= static_cast<int>(m_stages.size())) return;
  const int sceneId = m_stages[static_cast<size_t>(position)].sceneId;
  GlobalUserData* g = user();
  const tagUserInfo* record = g->userData;
  const GameScene* scene = LMMemData::GetInstance()->findSceneById(sceneId);
  if (!record || !scene) return;
  const GameCopy* chapter = g->gameCopyData && chosenChapter() != kNoChapter
                                ? g->gameCopyData->getGameCopyById(chosenChapter())
                                : nullptr;
  const GameLevel* stage = chapter ? chapter->getGameLevelByID(sceneId) : nullptr;
  if (!stage) {
    // A stage reply replaced the chapter's stages since the list was built.
    trestle::log("ChipResource: scene %d is no longer listed", sceneId);
    return;
  }

  // Collects the numbers the check needs, so that the decision itself does not read the global
  // data. Holders that have not been loaded count as 0 used leadership, 0 cards or 0 weapons.
  chipsource::Facts f;
  f.triesLeft = stage->record.nLeftTimes.get();
  f.staminaCost = scene->tiredPoint;
  f.leadershipUsed = g->battleCardId ? g->battleCardId->leadershipUsed(g->ownCardData) : 0;
  f.leadershipLimit = record->nLeader.get();
  f.stamina = record->nTired.get();
  f.gold = record->nGold.get();
  f.cards = g->ownCardData ? g->ownCardData->count() : 0;
  f.cardLimit = record->nMaxCard.get();
  f.weapons = g->ownWeaponData ? g->ownWeaponData->count() : 0;
  f.weaponLimit = record->nMaxWeapon.get();
  // Without the extra info both fields keep the defaults they have in Facts.
  if (const tagUserExtraInfo* extra = g->userExtraInfo) {
    f.staminaBuysLeft = extra->nBuyTiredLeft.get();
    f.rechargeHint = extra->cbRechargeHint == 1;
  }
  if (const CapacityInfo* prices = g->capacityInfo) {
    // Tells a price list that has not arrived apart from one that holds a price of 0.
    f.hasPrices = true;
    f.staminaPrice = prices->nValue[kStaminaPrice].get();
  }
  const chipsource::Step step = chipsource::check(f);
  if (step.verdict != Verdict::Pass) {
    act(step);
    return;
  }
  // Written only after the check has passed, so a refused tap leaves the fight id and mode as they
  // were.
  g->m_nFightID = kCampaignFight;
  g->fightMode = kCampaignFightMode;
  // The record carries the scene id together with this panel's id, so the receiver can tell who
  // sent it.
  switchPanel(PanelId::AssistFriendListView, newTransitionRecord(PanelId::ChipResource, sceneId));
}

// May return null, so a caller that adds buttons tests the result first.
ToastLayer* ChipResource::showPrompt(const std::string& text) {
  return m_toast.showPrompt(text.c_str());
}

void ChipResource::act(const chipsource::Step& step) {
  using trestle::item;
  ToastLayer* prompt = nullptr;
  switch (step.verdict) {
    case Verdict::Pass:
      return;
    case Verdict::AskPrices:
      getBuyMaxUp();  // the player taps again once the prices are in
      return;
    case Verdict::Leadership:
      // The first button runs the callback; the cancel button is given no target and no callback.
      // The other prompts with two buttons here follow the same pattern.
      if ((prompt = showPrompt(step.text)))
        prompt->showTwoBnt(this, item(&ChipResource::callBackTeam), kAffirm, nullptr, nullptr, kCancel);
      return;
    case Verdict::Refuse:
      showPrompt(step.text);
      return;
    case Verdict::RechargeForStamina:
      if ((prompt = showPrompt(step.text)))
        prompt->showTwoBnt(this, item(&ChipResource::callBackRecharge), kCharge, nullptr, nullptr, kCancel);
      return;
    case Verdict::BuyStamina:
      if ((prompt = showPrompt(step.text)))
        prompt->showTwoBnt(this, item(&ChipResource::callBackBuyStamina), kBuy, nullptr, nullptr, kCancel);
      return;
    case Verdict::StaminaSpent:
      if (!(prompt = showPrompt(step.text))) return;
      // The recharge button is offered only when the player's extra info turns the hint on;
      // otherwise the prompt has a single confirm button.
      if (user()->userExtraInfo && user()->userExtraInfo->cbRechargeHint == 1)
        prompt->showTwoBnt(this, item(&ChipResource::callBackRecharge), "充值", nullptr, nullptr, "取消");
      else
        prompt->showOk(nullptr, nullptr, "确定");
      return;
    case Verdict::CardBagFull:
    case Verdict::CardBagAtCap:
      // Both verdicts share one prompt helper, and the last argument tells them apart: true for a
      // full bag, false for one at its cap.
      bagfull::offer(m_toast, this, item(&ChipResource::callBackCardCapacity), step.text,
                     step.verdict == Verdict::CardBagFull);
      return;
    case Verdict::WeaponBagFull:
    case Verdict::WeaponBagAtCap:
      bagfull::offer(m_toast, this, item(&ChipResource::callBackWeaponCapacity), step.text,
                     step.verdict == Verdict::WeaponBagFull);
      return;
  }
}

// --- prompt buttons -----------------------------------------------------------------

void ChipResource::callBackTeam(trestle::Ref* sender) {
  // Read before the prompt is closed, because the sender is one of its buttons and may be freed
  // with it.
  const int tag = tagOf(sender);
  m_toast.closePrompt();
  if (tag == kPromptLineUpButton) switchPanel(PanelId::TeamLayer);
}

void ChipResource::callBackRecharge(trestle::Ref*) {
  m_toast.closePrompt();
  switchPanel(PanelId::MaketLayer);
}

void ChipResource::callBackBuyStamina(trestle::Ref*) {
  // Closes the prompt before sending, so the same button cannot be pressed twice for one purchase.
  m_toast.closePrompt();
  getCapBuyUp(kBuyStamina, 0);
}

void ChipResource::callBackBuyCardCapacity(trestle::Ref*) {
  m_toast.closePrompt();
  getCapBuyUp(kBuyCardBag, 0);
}

void ChipResource::callBackBuyWeaponCapacity(trestle::Ref*) {
  m_toast.closePrompt();
  getCapBuyUp(kBuyWeaponBag, 0);
}

void ChipResource::callBackCardCapacity(trestle::Ref* sender) {
  // A menu callback receives only its sender, so two small methods supply the flag that says which
  // bag is meant.
  capacityChoice(sender, true);
}

void ChipResource::callBackWeaponCapacity(trestle::Ref* sender) {
  capacityChoice(sender, false);
}

void ChipResource::capacityChoice(trestle::Ref* sender, bool cards) {
  // The purchase callback must match the bag, since it fixes the kind that is sent; the recharge
  // callback serves both.
  bagfull::choose(m_toast, this, sender, cards,
                  cards ? trestle::item(&ChipResource::callBackBuyCardCapacity)
                        : trestle::item(&ChipResource::callBackBuyWeaponCapacity),
                  trestle::item(&ChipResource::callBackRecharge));
}

// --- the purchase result ------------------------------------------------------------

void ChipResource::showMessageBox(int result) {
  // Code 1 confirms the purchase and 11 offers a recharge; every other code ends in the general
  // server error text.
  if (result == 1) {
    m_toast.showToast("购买成功");
    return;
  }
  if (result == 11) {
    if (ToastLayer* prompt = showPrompt(kRechargeText)) {
      prompt->showTwoBnt(this, trestle::item(&ChipResource::callBackRecharge), kCharge, nullptr, nullptr,
                         kCancel);
      prompt->setClickRemove(false);
    }
    return;
  }
  m_toast.showToast("服务器运行出错");
}
