/*
 * Breaks owned cards or weapons up into universal fragments. The list is held as item ids in
 * m_listed; building a page and handling a tap both turn an id back into a record through
 * GlobalUserData, so no record pointer outlives a push. A tap stores m_selId and opens a question,
 * MessageCallBak sends the request once it is confirmed, getResult shows the answer, and
 * refreshData rebuilds the list and the fragment count. The question and the silver offer share
 * one callback, and m_buySilverBox tells which of them is being answered.
 */
#include "items/DeComposeChip.h"

#include "control/CardDecomposeCell.h"
#include "control/PageTableView.h"
#include "control/PagedList.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "control/WeaponPopupSeams.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/LMWeapon.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "items/ChipRules.h"
#include "items/FragmentReplies.h"
#include "items/WeaponDecomposeCell.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Point;
using trestle::Size;

namespace {

// Nothing here refers to this object by name: its constructor runs at static initialisation and
// hands over the factory, captions and images of the panel.
const PanelRegistration kRegistration({PanelId::DeComposeChip,
                                       "DeComposeChip",
                                       makePanel<DeComposeChip>,
                                       false,
                                       "returnBtnStr",
                                       "resolveChipStr",
                                       "CardSplitBtn",
                                       {CardDecomposeCell::kRowImage, DeComposeChip::kPlate,
                                        PageTableView::kBadgeImage},
                                       {"affirmBtnStr.png", "cancelBtnStr.png"}});

constexpr float kTableHeightLess = 160;
constexpr float kTableY = 80;
constexpr float kTextSize = 22;

// Counts as 0 while the user's extra record is absent, so the label can be filled at any time.
int universalCount() {
  const tagUserExtraInfo* extra = GlobalUserData::getInstance()->userExtraInfo;
  return extra ? extra->nUniversalFrag.get() : 0;
}

}  // namespace

DeComposeChip::DeComposeChip() : MainUi(PanelId::DeComposeChip) {
  init();
}

bool DeComposeChip::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst();
  return true;
}

// Weapon mode gives no right-hand caption, as splitting applies to cards alone; menuCallBack
// checks the mode again before it opens the split panel.
const char* DeComposeChip::getRight() {
  return m_card ? MainUi::getRight() : nullptr;
}

// --- entering and leaving -------------------------------------------------------

void DeComposeChip::onEnterTransitionStart(void* data) {
  // The payload has to be read before the base call, which frees the record. A record from another
  // panel, or none, leaves m_card as the last visit set it.
  if (const TransitionRecord* record = transitionRecordOf(data))
    if (record->id == PanelId::ComposeChip) m_card = record->payload != 0;
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void DeComposeChip::onEnter() {
  MainUi::onEnter();
  // With -1 here, a confirmed box sends nothing until a row has been tapped in this visit.
  m_selId = -1;
  m_currentPage = 1;
  m_buySilverBox = false;
  buildCandidates();
  if (!m_bg) return;
  const Size bg = m_bg->contentSize();
  // An empty list gets no table, so m_table stays null and the code that uses it has to test for
  // that.
  if (!m_listed.empty())
    m_table = pagedlist::add(m_bg, this, kTableHeightLess, kTableY, static_cast<int>(m_listed.size()), 1,
                             kTableTag);

  if (trestle::Sprite* plate = trestle::Sprite::create(kPlate)) {
    const Size p = plate->contentSize();
    plate->setPosition(bg.width * 4 / 12, p.height + 10);
    m_bg->addChild(plate);
    m_universalLabel = rowparts::label("", kTextSize);
    m_universalLabel->setPosition(p.width * 2 / 5, p.height / 2);
    plate->addChild(m_universalLabel);
    // The label was created empty; the same function fills it here and after each push, so the two
    // cannot drift apart.
    showUniversal();
  }
  trestle::TextLabel* caption = rowparts::label("万能碎片:", kTextSize);
  const Size c = caption->contentSize();
  caption->setPosition(c.width, 1.3f * c.height + 10);
  m_bg->addChild(caption);
}

void DeComposeChip::onExit() {
  // The base call removes the children, after which m_table and m_universalLabel would point at
  // removed nodes. Setting them to null makes a refreshData that comes after leaving skip both.
  MainUi::onExit();  // drops the touch registration and every child
  m_listed.clear();
  m_table = nullptr;
  m_universalLabel = nullptr;
  m_toast.forget();
}

// Cards are chosen against the line-up in battleCardId, weapons against the owned cards, which is
// why the weapon branch needs both holders.
void DeComposeChip::buildCandidates() {
  const GlobalUserData* g = GlobalUserData::getInstance();
  m_listed = m_card ? chiprules::cardCandidates(g->ownCardData, g->battleCardId)
                    : chiprules::weaponCandidates(g->ownWeaponData, g->ownCardData);
}

void DeComposeChip::showUniversal() {
  if (m_universalLabel) m_universalLabel->setString(std::to_string(universalCount()));
}

void DeComposeChip::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case 0:
      switchPanel(PanelId::ComposeChip, newTransitionRecord(PanelId::ComposeChip, m_card ? 1 : 0));
      return;
    case kSplitTag:
      // In weapon mode the tag is accepted but leads nowhere.
      if (m_card) switchPanel(PanelId::CardDivision);
      return;
    default:
      trestle::log("void ComposeChip::menuCallBack(CCObject *obj, void *data) error tag=%d", menuTagOf(tag));
      return;
  }
}

// --- rows -------------------------------------------------------------------------

void DeComposeChip::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows) return;
  m_currentPage = page;
  const GlobalUserData* g = GlobalUserData::getInstance();
  const int count = static_cast<int>(m_listed.size());
  // The last page may be short: 23 items, ten a page, give three rows on page 3.
  for (int cell = 0; cell < pagedlist::rowsOnPage(count, page); ++cell) {
    const int id = m_listed[static_cast<size_t>(pagedlist::itemIndex(count, page, cell))];
    trestle::Sprite* row = nullptr;
    if (m_card) {
      auto* cardRow = new CardDecomposeCell();
      // A record that has gone skips setData, but the row is still created and added. Dropping it
      // would shift the later rows, and a tap would then pick the wrong entry of m_listed.
      if (const UserCard_V5* card = g->ownCardData ? g->ownCardData->getUserCardById(id) : nullptr)
        cardRow->setData(*card);
      cardRow->create();
      row = cardRow;
    } else {
      auto* weaponRow = new WeaponDecomposeCell();
      if (const tagNetUserWeapon* weapon =
              g->ownWeaponData ? g->ownWeaponData->getUserWeaponById(id) : nullptr)
        weaponRow->setData(*weapon);
      weaponRow->create();
      row = weaponRow;
    }
    // The array has to take its hold on the row before the reference from new is given up; the
    // other way round the row would be destroyed first.
    rows->add(row);
    row->release();
  }
}

// --- taps ---------------------------------------------------------------------------

void DeComposeChip::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                             int page) {
  // A negative index means that the tap matches no listed item.
  const int index = pagedlist::tappedIndex(cell, static_cast<int>(m_listed.size()), page);
  if (index < 0) return;
  const int id = m_listed[static_cast<size_t>(index)];
  const GlobalUserData* g = GlobalUserData::getInstance();
  std::string name;
  int value = 0;
  if (m_card) {
    const UserCard_V5* card = g->ownCardData ? g->ownCardData->getUserCardById(id) : nullptr;
    // The item may have left the holder since the list was built. Returning here keeps m_selId as
    // it was and opens no box.
    if (!card) return;
    const LMCard* base = LMMemData::GetInstance()->findBaseCardById(card->nCardID.get());
    // A card lacking from the base table is asked about with an empty name; its value comes from
    // the star level and extra upgrade of the owned card and needs no base row.
    name = base ? base->name : "";
    value = CardDecomposeCell::cardValue(card->cbStarLevel, card->cbExtraUpgrade);
  } else {
    const tagNetUserWeapon* weapon = g->ownWeaponData ? g->ownWeaponData->getUserWeaponById(id) : nullptr;
    if (!weapon) return;
    const LMWeapon* row = LMMemData::GetInstance()->findLMWeaponById(weapon->nWeaponID.get());
    name = row ? row->getName() : "";
    value = chiprules::weaponValue(weapon->nWeaponID.get());
  }
  // Set for both kinds of tap, and before the box opens, since MessageCallBak knows the item by
  // this field alone.
  m_selId = id;
  // The edge belongs to the question: x = 199 opens the detail, x = 200 asks.
  if (point.x < kPictureSide) {
    if (m_card)
      CardDetailScreens::current().getShowID(id);
    else
      showWeaponItemID(id);
    return;
  }
  // Cleared before asking, because a flag left from an earlier silver offer would turn this
  // confirmation into a switch to the purchase panel.
  m_buySilverBox = false;
  const std::string text = chiprules::decomposeConfirmText(name, value);
  fragmentreplies::ask(this, text);
}

void DeComposeChip::MessageCallBak(int tag) {
  trestle::log("tag=%d, selID=%d, bCardChip=%d", tag, m_selId, m_card ? 1 : 0);
  // The order of the tests matters, since takeSilverOffer also switches the panel. The tag comes
  // first, so that a cancelled offer switches nothing, and a taken offer ends here without a
  // request. Tag 0 with the flag false, m_selId 57 and card mode goes on to CardResolveUp(57).
  if (tag != 0 || fragmentreplies::takeSilverOffer(m_buySilverBox) || m_selId == -1) return;
  if (m_card)
    CardResolveUp(m_selId);
  else
    WeaponResolveUp(m_selId);
}

// --- replies ----------------------------------------------------------------------

void DeComposeChip::getResult(int8_t result) {
  trestle::log("DeComposeChip::cbRetCode=%d", result);
  const chiprules::Reply reply = chiprules::decomposeReply(result);
  // Written for either outcome: a toast sets the flag back to false, the silver offer sets it to
  // true for the next MessageCallBak.
  m_buySilverBox = fragmentreplies::show(this, m_toast, reply);
}

void DeComposeChip::refreshData() {
  trestle::log("refreshData()");
  // The list must be rebuilt before the refill, which takes its count from m_listed and has its
  // rows made from it.
  buildCandidates();
  trestle::log("refreshData count=%d", static_cast<int>(m_listed.size()));
  showUniversal();
  // Without a table (the list was empty on entry) the rows are not refreshed.
  if (m_table) pagedlist::refill(m_table, static_cast<int>(m_listed.size()));
  trestle::log("refreshData()_end");
}
