/*
 * Shows two boards, the card counts by star level and the attribute bonuses. onEnter counts the
 * cards into m_counts, then builds both boards as children of m_bg; the star lines read m_counts,
 * the bonus lines read the user's card status directly. The labels are filled once, while being
 * built, so new values appear when the panel is entered again.
 */
#include "cards/cardRewardLayer.h"

#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/UserCardStatus.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Size;
using trestle::Sprite;
using trestle::TextLabel;

namespace {

// A namespace-scope object that nothing here refers to: its construction during static
// initialization is what registers the panel.
const PanelRegistration kRegistration({PanelId::cardRewardLayer,
                                       "cardRewardLayer",
                                       makePanel<cardRewardLayer>,
                                       false,
                                       "returnBtnStr",
                                       "collectedBtnStr",
                                       nullptr,
                                       {cardRewardLayer::kBoard},
                                       {}});

constexpr int kBackTag = 0;
constexpr int kStarsPerRow = 3;
constexpr float kStarBoardY = 0.65f, kBonusBoardY = 0.25f;
constexpr float kStarX = 0.1f, kStarStep = 195;
constexpr float kFirstRowY = 0.7f, kFirstRowDy = 28;
constexpr float kSecondRowY = 0.4f, kSecondRowDy = 61;
constexpr float kNoteY = 0.2f, kNoteDy = 11;
constexpr float kBonusLeftX = 0.14f, kBonusRightX = 0.6f, kBonusRightDx = 37;
// Four rows of two columns, so handbook::kBonusLines must not exceed 8.
constexpr float kBonusRowY[] = {0.65f, 0.5f, 0.35f, 0.2f};
constexpr float kTitleX = 0.05f, kTitleY = 0.88f;
constexpr const char* kNote = "一个星级卡牌集齐，该星级的属性奖励翻倍";
constexpr const char* kBonusTitle = "属性奖励";

// A missing image is logged and replaced by an empty sprite, so the builders can add labels
// without a null test.
Sprite* board(const char* file) {
  Sprite* s = Sprite::create(file);
  if (!s) {
    trestle::log("cardRewardLayer: no board %s", file);
    s = Sprite::createEmpty();
  }
  return s;
}

}  // namespace

// Inside a constructor the virtual call resolves to this class's init; an override in a derived
// class would not run from here.
cardRewardLayer::cardRewardLayer() : MainUi(PanelId::cardRewardLayer) {
  init();
}

bool cardRewardLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

void cardRewardLayer::onEnterTransitionStart(void* record) {
  MainUi::onEnterTransitionStart(record);  // no record is used; it is freed
}

void cardRewardLayer::onEnter() {
  MainUi::onEnter();
  // Cleared before the early return, so counts of an earlier visit do not survive when the status
  // is missing.
  m_counts = handbook::StarCounts();
  const _UserCardStatus* status = GlobalUserData::getInstance()->userCardStatus;
  // buildBonuses reads the status without testing it again and relies on this check.
  if (!m_bg || !status) return;
  m_counts = handbook::countStars(LMMemData::GetInstance()->getBaseCardMap(), *status);
  buildStars();
  buildBonuses();
}

void cardRewardLayer::onExit() {
  MainUi::onExit();
  // The boards belong to m_bg; these are borrowed pointers, dropped here and set anew by the next
  // onEnter.
  m_starBoard = m_bonusBoard = nullptr;
}

void cardRewardLayer::menuCallBack(trestle::Node*, void* tag) {
  if (menuTagOf(tag) == kBackTag) switchPanel(PanelId::CardShowLayer);
}

void cardRewardLayer::buildStars() {
  const Size bg = m_bg->contentSize();
  m_starBoard = board(kBoard);
  m_starBoard->setPosition(0.5f * bg.width, kStarBoardY * bg.height);
  m_bg->addChild(m_starBoard);
  const Size size = m_starBoard->contentSize();
  // Star levels 1 to 6 in two rows of three: s = 5 gives k = 1 in the second row. On a 600 by 300
  // board that is x = 60 + 195 = 255 and y = 120 + 61 = 181.
  for (int s = 1; s <= 2 * kStarsPerRow; ++s) {
    const int k = (s - 1) % kStarsPerRow;
    const bool firstRow = s <= kStarsPerRow;
    const int y = firstRow ? static_cast<int>(kFirstRowY * size.height + kFirstRowDy)
                           : static_cast<int>(kSecondRowY * size.height + kSecondRowDy);
    TextLabel* line = rowparts::leftLabel(handbook::starLine(s, m_counts), kTextSize);
    line->setPosition(static_cast<float>(static_cast<int>(kStarX * size.width)) + kStarStep * k,
                      static_cast<float>(y));
    m_starBoard->addChild(line);
  }
  TextLabel* note = rowparts::label(kNote, kNoteSize);
  note->setPosition(0.5f * size.width, kNoteY * size.height + kNoteDy);
  m_starBoard->addChild(note);
}

void cardRewardLayer::buildBonuses() {
  const Size bg = m_bg->contentSize();
  const _UserCardStatus* status = GlobalUserData::getInstance()->userCardStatus;
  m_bonusBoard = board(kBoard);
  m_bonusBoard->setPosition(0.5f * bg.width, kBonusBoardY * bg.height);
  m_bg->addChild(m_bonusBoard);
  const Size size = m_bonusBoard->contentSize();
  TextLabel* title = rowparts::leftLabel(kBonusTitle, kTextSize);
  title->setPosition(kTitleX * size.width, kTitleY * size.height);
  m_bonusBoard->addChild(title);
  for (int i = 0; i < handbook::kBonusLines; ++i) {
    // The layout sets the display order, and b.index picks the value in nBonus, so lines can be
    // reordered without touching the stored bonuses.
    const handbook::BonusLine& b = handbook::kBonusLayout[i];
    TextLabel* line =
        rowparts::leftLabel(handbook::bonusText(b.caption, status->nBonus[b.index].get()), kTextSize);
    // Even i goes left, odd i right, and i / 2 is the row: i = 3 stands right in row 1, at x = 360
    // - 37 = 323 on a board 600 wide.
    const float x = i % 2 == 0 ? kBonusLeftX * size.width : kBonusRightX * size.width - kBonusRightDx;
    line->setPosition(x, kBonusRowY[i / 2] * size.height);
    m_bonusBoard->addChild(line);
  }
}
