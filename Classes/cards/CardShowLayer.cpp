/*
 * Shows the card handbook page by page and opens a card's details on a tap. onEnter fills m_cards
 * and m_pages, which buildList and setHeroForPage then rely on. The page view made by buildList
 * gets its buttons from setHeroForPage, which picks an empty, grey or coloured one per card and
 * stores the base card id in it; callBack gets that id back and opens the popup. Unused textures
 * are dropped between pages and on leaving.
 */
#include "cards/CardShowLayer.h"

#include "cards/HandbookRules.h"
#include "control/BtnSelf.h"
#include "control/PageView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/LocalCard.h"
#include "core/UserCardStatus.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Point;
using trestle::Size;

namespace {

const PanelRegistration kRegistration({PanelId::CardShowLayer,
                                       "CardShowLayer",
                                       makePanel<CardShowLayer>,
                                       false,
                                       "returnBtnStr",
                                       "cardHandbookStr",
                                       "collectedBtnStr",
                                       {CardShowLayer::kPagePlate},
                                       {}});

constexpr int kBackTag = 0;
constexpr int kRewardsTag = 2;
constexpr int kEmptyCard = -1;
constexpr float kPlateX = 0.9f;
constexpr float kLabelSize = 22;
constexpr float kViewDrop = 20;

// The card-flag byte of a base card; an unreadable flag counts as seen.
int seenFlag(int cardId) {
  const LocalCard* flags = GlobalUserData::getInstance()->localCard;
  return flags ? flags->getCardFlag(cardId) : LocalCard::kSeen;
}

}  // namespace

CardShowLayer::CardShowLayer() : MainUi(PanelId::CardShowLayer) {
  init();
}

bool CardShowLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

void CardShowLayer::onEnterTransitionStart(void* record) {
  MainUi::onEnterTransitionStart(record);  // no record is used; it is freed
}

void CardShowLayer::onEnter() {
  MainUi::onEnter();
  getUserCardUp();
  m_cards = handbook::handbookList(LMMemData::GetInstance()->getBaseCardMap());
  // Each visit starts on the first page; the label reads 1/1 until setHeroForPage calls
  // UpdatePage.
  m_page = 0;
  m_pages = handbook::pageCount(static_cast<int>(m_cards.size()));
  if (!m_bg) return;
  trestle::Sprite* plate = trestle::Sprite::create(kPagePlate);
  if (!plate) {
    trestle::log("CardShowLayer: no page plate %s", kPagePlate);
    // The page label needs a parent, so a missing picture gives an empty plate instead of none.
    plate = trestle::Sprite::createEmpty();
  }
  const Size bg = m_bg->contentSize();
  plate->setPosition(kPlateX * bg.width, plate->contentSize().height);
  // buildList adds the view to the same parent later, so the plate gets its own z order.
  m_bg->addChild(plate, kPlateZ);
  m_pageLabel = trestle::TextLabel::create("1/1", "Arial", kLabelSize);
  m_pageLabel->setPosition(0.5f * plate->contentSize().width, 0.5f * plate->contentSize().height);
  plate->addChild(m_pageLabel);
}

void CardShowLayer::onExit() {
  MainUi::onExit();  // every child goes, the page view with its buttons
  // Has to follow the base call: textures count as unused once the nodes that showed them are
  // gone.
  clearCache();
  m_view = nullptr;
  m_pageLabel = nullptr;
}

void CardShowLayer::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case kBackTag:
      switchPanel(PanelId::SteategyLayer);
      return;
    case kRewardsTag:
      switchPanel(PanelId::cardRewardLayer);
      return;
    default:
      return;
  }
}

void CardShowLayer::buildList() {
  if (!m_bg) return;
  // A repeated call replaces the view instead of stacking a second one on it.
  if (m_view) m_view->removeFromParent();
  const Size bg = m_bg->contentSize();
  m_view = PageView::create(Point(0.5f * bg.width, 0.5f * bg.height - kViewDrop), bg.width, bg.height);
  m_view->setHeroNum(static_cast<int>(m_cards.size()), kColumns, kRows, kRowGap);
  m_view->setDeleGate(this);
  m_view->setBtnDeleGate(this, false);
  m_bg->addChild(m_view);
}

void CardShowLayer::setHeroForPage(trestle::RefArray* items, int page) {
  m_page = page;
  UpdatePage();
  // Textures of buttons already released can go before this page loads its own.
  clearCache();
  const _UserCardStatus* status = GlobalUserData::getInstance()->userCardStatus;
  const int size = static_cast<int>(m_cards.size());
  // The end is exclusive and is given the list size, to keep a short last page within m_cards.
  for (int j = handbook::pageBegin(page); j < handbook::pageEnd(page, size); ++j) {
    const LMCard* card = m_cards[static_cast<size_t>(j)];
    // The bit of the card's own handbook number (the list skips numbers
    // without a card, so the list index is not that number).
    const bool collected = status && status->isCollected(card->cardIndex);
    BtnSelf* button = nullptr;
    switch (handbook::form(collected, seenFlag(card->id))) {
      case handbook::Form::Empty:
        // No callback is given, so a tap on an empty place opens nothing.
        button = new BtnSelf(kEmptyCard, nullptr, true);
        break;
      case handbook::Form::Grey:
        button = new BtnSelf(card->id, btnCall(&CardShowLayer::callBack), true);
        break;
      case handbook::Form::Colour:
        button = new BtnSelf(card->id, btnCall(&CardShowLayer::callBack), false);
        break;
    }
    // The id is stored in the pointer's own bits and not as an address; callBack reverses the
    // cast, so nothing must dereference it.
    button->setTagData(reinterpret_cast<void*>(static_cast<intptr_t>(card->id)), this);
    button->setScale(kCardScale);
    items->add(button);
    // items holds its own reference by now, so the one from new is given up.
    button->release();
  }
}

void CardShowLayer::callBack(void* data) {
  const int cardId = static_cast<int>(reinterpret_cast<intptr_t>(data));
  CardDetailScreens::current().showBaseCard(cardId, 0, handbook::popupLevel(cardId), -1, -1);
}

void CardShowLayer::UpdatePage() {
  if (m_pageLabel) m_pageLabel->setString(handbook::pageLabel(m_page, m_pages));
}

void CardShowLayer::clearCache() {
  trestle::TextureCache::instance().removeUnusedTextures();
}
