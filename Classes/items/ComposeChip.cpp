/*
 * Lists the player's card or weapon fragments in pages and sends the request to compose the chosen
 * one. The transition record picks the kind, onEnter builds the list, a tap on a row stores
 * m_selId and asks for confirmation, MessageCallBak sends the request and getResult shows the
 * reply. The silver offer is answered through MessageCallBak too, and m_buySilverBox tells the two
 * questions apart. Owned fragments are read from GlobalUserData at each use, so refreshData only
 * has to refill the table and the universal count.
 */
#include "items/ComposeChip.h"

#include <string>

#include "control/CardUI.h"
#include "control/PageTableView.h"
#include "control/PagedList.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "control/WeaponPopupSeams.h"
#include "control/WeaponSprite.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/LMWeapon.h"
#include "core/UserFragData.h"
#include "core/UserInfoRecords.h"
#include "core/WireField.h"
#include "items/BaseChipCell.h"
#include "items/ChipRules.h"
#include "items/FragmentReplies.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;
using trestle::Size;

namespace {

const PanelRegistration kRegistration(
    {PanelId::ComposeChip,
     "ComposeChip",
     makePanel<ComposeChip>,
     false,
     "returnBtnStr",
     "composeChipStr",
     "decomposeBtnStr",
     {BaseChipCell::kRowImage, BaseChipCell::kNamePlate, BaseChipCell::kCanImage, BaseChipCell::kCannotImage,
      ComposeChip::kCheckFrame, ComposeChip::kTick, PageTableView::kBadgeImage},
     {"affirmBtnStr.png", "cancelBtnStr.png"}});

constexpr float kTableHeightLess = 160;
constexpr float kTableY = 80;
constexpr float kTextSize = 22;
constexpr float kEmptySize = 30;
const trestle::Color3 kEmptyColour(120, 120, 120);
const char* const kNoCardFrags = "您目前没有卡牌碎片！";
const char* const kNoWeaponFrags = "您目前没有法宝碎片！";
const char* const kIncompleteText = "该碎片未收集完成，无法合成！";

// Cards and weapons have separate fragment tables, so an id means nothing without the flag. The
// callers test the result for null, since an owned fragment may have no table row.
const Frag* fragOf(bool card, int fragId) {
  LMMemData* tables = LMMemData::GetInstance();
  return card ? tables->findGCardFragById(fragId) : tables->findGWeaponFragById(fragId);
}

}  // namespace

ComposeChip::ComposeChip() : MainUi(PanelId::ComposeChip) {
  // Inside the constructor this virtual call runs ComposeChip's own init, even if a class were
  // derived from it.
  init();
}

bool ComposeChip::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst();
  return true;
}

int ComposeChip::universalCount() {
  const tagUserExtraInfo* extra = GlobalUserData::getInstance()->userExtraInfo;
  return extra ? extra->nUniversalFrag.get() : 0;
}

int ComposeChip::listSize() const {
  const UserFragData* frags = GlobalUserData::getInstance()->userFragData;
  if (!frags) return 0;
  return static_cast<int>(m_card ? frags->cardFragVtl.size() : frags->weaponFragVtl.size());
}

// The pointer leads straight into the holder's list and is good only while that list stays
// unchanged, so it must not be kept between calls.
const tagFragInfo* ComposeChip::entryAt(int index) const {
  const UserFragData* frags = GlobalUserData::getInstance()->userFragData;
  if (!frags || index < 0 || index >= listSize()) return nullptr;
  const auto& list = m_card ? frags->cardFragVtl : frags->weaponFragVtl;
  return &list[static_cast<size_t>(index)];
}

// --- entering and leaving -------------------------------------------------------

void ComposeChip::onEnterTransitionStart(void* data) {
  // The record has to be read before the base call below. One from any other sender leaves m_card
  // as it was.
  if (const TransitionRecord* record = transitionRecordOf(data)) {
    if (record->id == PanelId::ArticleLayer || record->id == PanelId::ComposeChip)
      m_card = record->payload != 0;
  }
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void ComposeChip::onEnter() {
  m_currentPage = 1;
  MainUi::onEnter();
  m_universalFirst = true;
  m_selId = -1;
  m_buySilverBox = false;
  // Only the badge of the kind on show is cleared; the other keeps its count. This happens even
  // when there is no background to build on.
  GlobalUserData* g = GlobalUserData::getInstance();
  (m_card ? g->cardFragBadge : g->weaponFragBadge) = 0;
  if (!m_bg) return;
  const Size bg = m_bg->contentSize();

  // The label must exist before buildList runs, which shows or hides it according to the count.
  m_emptyLabel = rowparts::label(m_card ? kNoCardFrags : kNoWeaponFrags, kEmptySize);
  m_emptyLabel->setColor(kEmptyColour);
  m_emptyLabel->setPosition(bg.width / 2, 0.8f * bg.height);
  m_bg->addChild(m_emptyLabel);
  buildList();

  // The bottom line: the universal count, then the universal-first box.
  if (trestle::Sprite* plate = trestle::Sprite::create(kPlate)) {
    const Size p = plate->contentSize();
    plate->setPosition(bg.width * 4 / 12, p.height + 10);
    m_bg->addChild(plate);
    m_universalLabel = rowparts::label(std::to_string(universalCount()), kTextSize);
    m_universalLabel->setPosition(p.width * 2 / 5, p.height / 2);
    plate->addChild(m_universalLabel);
    trestle::TextLabel* caption = rowparts::label("万能碎片:", kTextSize);
    // Puts the caption's right edge on the plate's left edge: a plate 200 wide centred at 400
    // starts at 300, so a caption 100 wide is centred at 250.
    caption->setPosition(plate->position().x - p.width / 2 - caption->contentSize().width / 2, p.height + 10);
    m_bg->addChild(caption);
  }
  m_checkFrame = trestle::Sprite::create(kCheckFrame);
  if (m_checkFrame) {
    const Size f = m_checkFrame->contentSize();
    m_checkFrame->setPosition(bg.width * 14 / 24, f.height + 10);
    m_bg->addChild(m_checkFrame);
    m_tick = trestle::Sprite::create(kTick);
    if (m_tick) {
      m_tick->setPosition(f.width / 2, f.height / 2);
      m_tick->setVisible(m_universalFirst);
      m_checkFrame->addChild(m_tick);
    }
    trestle::TextLabel* caption = rowparts::leftLabel("优先万能碎片", kTextSize);
    caption->setPosition(m_checkFrame->position().x + f.width, f.height + 10);
    m_bg->addChild(caption);
  }
}

void ComposeChip::onExit() {
  MainUi::onExit();  // drops the touch registration and every child
  // These pointed at children the base call has just removed. refreshData, touchEnded and the row
  // tap test them for null, so clearing them turns a late call into a no-op.
  m_table = nullptr;
  m_emptyLabel = nullptr;
  m_universalLabel = nullptr;
  m_checkFrame = nullptr;
  m_tick = nullptr;
  m_toast.forget();
}

void ComposeChip::buildList() {
  const int count = listSize();
  // An empty list leaves m_table null, which also makes refreshData and row taps return early.
  if (count < 1) {
    if (m_emptyLabel) m_emptyLabel->setVisible(true);
    return;
  }
  m_table = pagedlist::add(m_bg, this, kTableHeightLess, kTableY, count, 1, kTableTag);
  if (m_emptyLabel) m_emptyLabel->setVisible(false);
}

void ComposeChip::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case 0:
      switchPanel(PanelId::ArticleLayer);
      return;
    case kDecomposeTag:
      // The payload carries the kind as 1 for cards and 0 for weapons, the encoding
      // onEnterTransitionStart reads.
      switchPanel(PanelId::DeComposeChip, newTransitionRecord(PanelId::ComposeChip, m_card ? 1 : 0));
      return;
    default:
      trestle::log("void ComposeChip::menuCallBack(CCObject *obj, void *data) error tag=%d", menuTagOf(tag));
      return;
  }
}

// --- rows -------------------------------------------------------------------------

void ComposeChip::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows) return;
  m_currentPage = page;
  // Both counts are read once, so all rows of the page are built from the same numbers.
  const int count = listSize();
  const int universal = universalCount();
  LMMemData* tables = LMMemData::GetInstance();
  for (int cell = 0; cell < pagedlist::rowsOnPage(count, page); ++cell) {
    const tagFragInfo* entry = entryAt(pagedlist::itemIndex(count, page, cell));
    if (!entry) break;
    const Frag* frag = fragOf(m_card, entry->nCardFragID.get());
    auto* row = new BaseChipCell();
    row->setFragInfo(*entry, frag, m_universalFirst, universal);
    row->create();
    rows->add(row);
    // The array holds its own reference after add, so the one from new is given up here. The
    // pointer stays usable below because rows keeps the object alive.
    row->release();
    // The picture needs the target id from the table row; without one the row stays in the list
    // with no picture.
    if (!frag) continue;
    const Size r = row->contentSize();
    if (m_card) {
      auto* portrait = new CardUI();
      portrait->createCardUI(frag->targetId);
      portrait->setLittle();
      portrait->addFrag();
      portrait->setPosition(portrait->getContentScaleSize().width / 2, r.height / 2);
      row->addChild(portrait);
      portrait->release();
    } else {
      const LMWeapon* weapon = tables->findLMWeaponById(frag->targetId);
      auto* icon = new WeaponSprite();
      // When the weapon table lacks the target, its id is used directly, so the icon is still
      // given an id.
      icon->createWeapon(weapon ? weapon->getWeaponId() : frag->targetId);
      icon->setFrag();
      icon->setPosition(icon->contentSize().width / 2 + 4, r.height / 2);
      row->addChild(icon);
      icon->release();
    }
  }
}

// --- taps ---------------------------------------------------------------------------

void ComposeChip::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                           int page) {
  const int index = pagedlist::tappedIndex(cell, listSize(), page);
  const tagFragInfo* found = entryAt(index);
  if (!found || !m_table || !m_table->rows()) return;
  // Copied by value, so the steps below no longer depend on the holder's list.
  const tagFragInfo entry = *found;
  // index counts through the whole list, while cell->index() finds the row among those the table
  // holds now. That row supplies composable() and usable() below.
  auto* row = dynamic_cast<BaseChipCell*>(m_table->rows()->at(cell->index()));
  if (!row) return;
  m_selId = entry.nCardFragID.get();
  const Frag* frag = fragOf(m_card, m_selId);

  // The left part of a row is its picture and opens the card or weapon details, whether or not the
  // fragment can be composed.
  if (point.x < kPictureSide) {
    if (!frag) return;
    if (m_card) {
      CardDetailScreens::current().showBaseCard(frag->targetId, 0, 1, -1, -1);
    } else {
      const LMWeapon* weapon = LMMemData::GetInstance()->findLMWeaponById(frag->targetId);
      showWeaponID(weapon ? weapon->getWeaponId() : frag->targetId);
    }
    return;
  }
  if (!row->composable() || !frag) {
    m_toast.showToast(kIncompleteText);
    return;
  }
  const std::string text = chiprules::composeConfirmText(
      frag->silver, row->usable(), std::string(wire::textOf(frag->name)), m_universalFirst);
  // Clears a silver offer left from an earlier reply, so that confirming this question composes
  // instead of being taken as an answer to that offer.
  m_buySilverBox = false;
  fragmentreplies::ask(this, text);
}

void ComposeChip::touchEnded(trestle::Touch* touch) {
  if (!m_checkFrame || !touch) return;
  bool inside = false;
  // Each box is tested in the space of its sprite's parent: the frame's in the space of the node
  // holding it, the tick's in the frame's own. The tick counts even while hidden, so a tap on a
  // part of it beyond the frame can also switch it back on.
  if (trestle::Node* parent = m_checkFrame->parent())
    inside = m_checkFrame->boundingBox().containsPoint(parent->convertTouchToNodeSpace(touch));
  if (!inside && m_tick)
    inside = m_tick->boundingBox().containsPoint(m_checkFrame->convertTouchToNodeSpace(touch));
  if (!inside) return;
  m_universalFirst = !m_universalFirst;
  if (m_tick) m_tick->setVisible(m_universalFirst);
}

void ComposeChip::MessageCallBak(int tag) {
  trestle::log("tag=%d, selID=%d, bCardChip=%d", tag, m_selId, m_card ? 1 : 0);
  // The tests run left to right: a tag other than 0 ends here before takeSilverOffer is called,
  // and when that returns true no compose request is sent. An id of -1 means no row has been
  // tapped since entry.
  if (tag != 0 || fragmentreplies::takeSilverOffer(m_buySilverBox) || m_selId == -1) return;
  // The tick is read when the answer comes, not when the question was asked.
  const uint8_t first = m_universalFirst ? 1 : 0;
  if (m_card)
    fragComposeUp(m_selId, first);
  else
    WeaponFragComposeUp(m_selId, first);
}

// --- replies ----------------------------------------------------------------------

void ComposeChip::getResult(int8_t result) {
  trestle::log("ComposeChip::cbRetCode=%d", result);
  const chiprules::Reply reply = chiprules::composeReply(result);
  // The flag is kept for the next MessageCallBak, which hands it to takeSilverOffer. Of the reply
  // codes, only 12 carries the silver offer.
  m_buySilverBox = fragmentreplies::show(this, m_toast, reply);
}

void ComposeChip::refreshData() {
  // Without a table (the list was empty on entry) nothing is refreshed.
  if (!m_table) return;
  // The list size is read anew, because the number of fragment entries may have changed since the
  // table was built.
  pagedlist::refill(m_table, listSize());
  // The label exists only if the plate image could be loaded on entry.
  if (m_universalLabel) m_universalLabel->setString(std::to_string(universalCount()));
}
