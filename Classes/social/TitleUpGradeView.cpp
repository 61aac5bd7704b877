/*
 * Shows the player's current title card beside the next one, with daily pay, upgrade costs and
 * points, and the buttons that collect the pay and raise the title. Entering builds the fixed
 * parts with zeros in them, and fillCardsAndValues then puts in the real cards and numbers. A
 * later data update repeats just that second step. Title values come from the table in LMMemData,
 * points and the collected flag from the arena ring record. The member pointers are borrowed from
 * the node tree and reset on exit.
 */
#include "social/TitleUpGradeView.h"

#include <string>

#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/ArenaLists.h"
#include "core/CampaignRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/LabelHelpers.h"
#include "core/UserInfoRecords.h"
#include "social/ArenaRows.h"
#include "social/ArenaRules.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Color3;
using trestle::Point;
using trestle::Size;
using trestle::Sprite;
using trestle::TextLabel;

namespace {

// Where the ranking panel names its help button this entry has a null, and menuCallBack
// accordingly handles no help tag.
const PanelRegistration kRegistration({PanelId::TitleUpGradeView,
                                       "TitleUpGradeView",
                                       makePanel<TitleUpGradeView>,
                                       false,
                                       "returnBtnStr",
                                       "ringStr",
                                       nullptr,
                                       {TitleUpGradeView::kCardImage, TitleUpGradeView::kCurrentHeader,
                                        TitleUpGradeView::kNextHeader, TitleUpGradeView::kPayBox,
                                        TitleUpGradeView::kCostBox, TitleUpGradeView::kPayImage,
                                        TitleUpGradeView::kRaiseImage, MainUi::kNewInfoImage},
                                       {TitleUpGradeView::kPayCaption, TitleUpGradeView::kRaiseCaption}});

constexpr int kBackTag = 0;
constexpr const char* kFont = "Arial";
constexpr float kNameSize = 30;
constexpr float kValueSize = 26;
const Color3 kWhite(255, 255, 255);
const Color3 kYellow(255, 255, 0);
const Color3 kGreen(0, 255, 0);
// Heights of the card's six lines, as fractions of the card, top first.
constexpr float kLineHeights[6] = {0.81f, 0.56f, 0.46f, 0.34f, 0.24f, 0.13f};
constexpr float kCardYFraction = 0.625f;
constexpr float kCardYLess = 21;
constexpr float kCurrentX = 0.275f;
constexpr float kNextX = 0.725f;

int currentTitleId() {
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  // Without a user record the title id is 0, and the lookups go on with that id.
  return user ? user->cbCaption : 0;
}

CaptionInfo titleRow(int id) {
  // Returned by value, so a caller can hold the rows of two titles side by side.
  return LMMemData::GetInstance()->findCaptionInfoMap(id);
}

TextLabel* text(const std::string& s, float size, Color3 colour) {
  TextLabel* label = CreateText(s, kFont, size);
  label->setColor(colour);
  return label;
}

// A caption anchored at its left middle with its value right after it.
TextLabel* captionWithValue(const std::string& caption, float size, const std::string& value,
                            Color3 valueColour, TextLabel** valueOut = nullptr) {
  TextLabel* c = text(caption, size, kWhite);
  setLabelAliment(c);
  TextLabel* v = text(value, size, valueColour);
  setLabelAliment(v);
  // The value hangs on the caption, so moving the caption moves both. Its place is worked out once
  // from the caption's size: a caption 130 wide and 26 high puts it at (130, 13). Changing the
  // caption's text later would not shift the value.
  v->setPosition(c->contentSize().width, c->contentSize().height / 2);
  c->addChild(v);
  // Hands out the value label so that its number can be rewritten without rebuilding the pair.
  if (valueOut) *valueOut = v;
  return c;
}

std::string percent(int value) {
  return std::to_string(value) + "%";
}

std::string pointsText(const char* caption, int value) {
  // Caption and number form one string, so an update has to build the whole text again with the
  // same caption.
  return std::string(caption) + ": " + std::to_string(value);
}

}  // namespace

TitleUpGradeView::TitleUpGradeView() : MainUi(PanelId::TitleUpGradeView) {
  init();
}

bool TitleUpGradeView::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

void TitleUpGradeView::onEnter() {
  MainUi::onEnter();
  // The base class comes first, because createTitleUI needs the background and returns without
  // drawing when there is none.
  createTitleUI();
}

void TitleUpGradeView::onExit() {
  MainUi::onExit();
  // The cards must be null before the panel is entered again: placeCard removes whatever its slot
  // still points to, and that would be a destroyed node.
  m_current = m_next = nullptr;
  m_currentPay = m_silver = m_nextPay = m_ownedPoints = m_neededPoints = nullptr;
  m_buttons = nullptr;
  m_toast.forget();
}

void TitleUpGradeView::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case kBackTag:
      switchPanel(PanelId::AthleticsListView);
      break;
    case kPayTag:
      // A title without daily gold is answered here with a toast, and no request is sent. For the
      // others the request goes out even if the button is grey.
      if (titleRow(currentTitleId()).dailyGold == 0)
        showMessageBox(arena::kNoDailyPay);
      else
        awardCaptionUp();
      break;
    case kRaiseTag:
      // Silver and points are not compared here; the request goes out whatever the player owns.
      upGradeRingUp();
      break;
    default:
      break;
  }
}

// --- cards ----------------------------------------------------------------------

Sprite* TitleUpGradeView::createTitleFect(int titleId, int, bool next) {
  Sprite* card = Sprite::create(kCardImage);
  // placeCard accepts the null and leaves the slot empty.
  if (!card) return nullptr;
  const CaptionInfo row = titleRow(titleId);
  const Size s = card->contentSize();
  // Green sets the next title's bonuses apart from the current ones; the name is yellow on both
  // cards.
  const Color3 values = next ? kGreen : kWhite;
  const struct {
    std::string caption;
    std::string value;
  } lines[5] = {
      {"攻击加成:", percent(row.attackAdd)},       {"生命加成:", percent(row.hpAdd)},
      {"仙力加成:", percent(row.powerAdd)},        {"速度增加:", std::to_string(row.speedAdd)},
      {"领导力增加:", std::to_string(row.value5)},  // the table's fifth value: leadership
  };
  TextLabel* name = captionWithValue("称号:", kNameSize, row.name, kYellow);
  name->setPosition(s.width / 14, kLineHeights[0] * s.height);
  card->addChild(name);
  for (int i = 0; i < 5; ++i) {
    TextLabel* l = captionWithValue(lines[i].caption, kValueSize, lines[i].value, values);
    // Entry 0 of the heights belongs to the name, hence i + 1. On a card 300 high the name is at
    // 243 and the first bonus at 168.
    l->setPosition(s.width / 14, kLineHeights[i + 1] * s.height);
    card->addChild(l);
  }
  return card;
}

void TitleUpGradeView::placeCard(Sprite*& slot, Sprite* card, float xFraction) {
  // The slot is a reference to m_current or m_next. The old card leaves the tree before the slot
  // is overwritten, so an update replaces the card and does not stack a second one on it.
  if (slot) slot->removeFromParent(true);
  slot = card;
  if (!card || !m_bg) return;
  const Size s = m_bg->contentSize();
  card->setPosition(xFraction * s.width, kCardYFraction * s.height - kCardYLess);
  m_bg->addChild(card);
}

void TitleUpGradeView::createTitleUI() {
  if (!m_bg) return;
  const Size s = m_bg->contentSize();

  auto box = [&](const char* image, Point at, TextLabel* caption, TextLabel* second) {
    Sprite* b = Sprite::create(image);
    // Texts are placed in the box's own coordinates when its image loads, otherwise directly on
    // the background.
    trestle::Node* holder = b ? static_cast<trestle::Node*>(b) : m_bg;
    if (b) {
      b->setPosition(at);
      m_bg->addChild(b);
    }
    const Size bs = b ? b->contentSize() : Size(0, 0);
    const Point origin = b ? Point(0, 0) : Point(at.x - bs.width / 2, at.y - bs.height / 2);
    // A lone caption sits at half height; with a second line they move to 0.7 and 0.3. In a box
    // 200 by 60 that gives (20, 42) and (20, 18).
    caption->setPosition(origin.x + bs.width / 10, origin.y + (second ? 0.7f : 0.5f) * bs.height);
    holder->addChild(caption);
    if (second) {
      second->setPosition(origin.x + bs.width / 10, origin.y + 0.3f * bs.height);
      holder->addChild(second);
    }
  };
  // The zero is a placeholder; m_currentPay receives the value label, through which
  // fillCardsAndValues writes the real amount.
  TextLabel* pay = captionWithValue("每日领取元宝", kValueSize, "0", kYellow, &m_currentPay);
  box(kPayBox, Point(s.width / 4, 0.375f * s.height - kCardYLess), pay, nullptr);
  TextLabel* silver = captionWithValue("升级需消耗银两:", kValueSize, "0", kWhite, &m_silver);
  box(kCostBox, Point(s.width / 2, 0.275f * s.height), silver, nullptr);
  m_ownedPoints = text(pointsText("拥有积分", 0), kValueSize, kWhite);
  setLabelAliment(m_ownedPoints);
  m_neededPoints = text(pointsText("升级积分", 0), kValueSize, kWhite);
  setLabelAliment(m_neededPoints);
  box(kCostBox, Point(s.width / 2, 0.2f * s.height), m_ownedPoints, m_neededPoints);
  TextLabel* nextPay = captionWithValue("每日领取元宝", kValueSize, "0", kYellow, &m_nextPay);
  box(kPayBox, Point(3 * s.width / 4, 0.375f * s.height - kCardYLess), nextPay, nullptr);

  // The order matters: the labels above must exist to receive their numbers, and the headers below
  // read the positions of the cards created here.
  fillCardsAndValues();

  // The two headers just above their cards.
  const struct {
    const char* image;
    Sprite* card;
    float x;
  } headers[] = {{kCurrentHeader, m_current, s.width / 4}, {kNextHeader, m_next, 3 * s.width / 4}};
  for (const auto& h : headers) {
    Sprite* header = Sprite::create(h.image);
    if (!header) continue;
    // The card's upper edge: centre 579 and height 300 give 729, so a header 40 high is centred at
    // 749 and rests on the card. Without a card, the height where its centre would be is used.
    const float top = h.card ? h.card->position().y + h.card->contentSize().height / 2
                             : kCardYFraction * s.height - kCardYLess;
    header->setPosition(h.x, top + header->contentSize().height / 2);
    m_bg->addChild(header);
  }

  auto* menu = new CMenuUi();
  const char* images[2] = {kPayImage, kRaiseImage};
  menu->createByName(images, 2);
  // The base tag for both items; kRaiseTag must be the one after kPayTag for the second button to
  // be found.
  menu->setItemTag(kPayTag);
  menu->setDeleGate(this);
  m_bg->addChild(menu);
  // The background now holds the menu, so the reference from new is given back.
  menu->release();
  m_buttons = menu;
  const struct {
    int tag;
    float x;
    const char* caption;
  } buttons[] = {{kPayTag, s.width / 4, kPayCaption}, {kRaiseTag, 3 * s.width / 4, kRaiseCaption}};
  for (const auto& b : buttons) {
    trestle::MenuItem* item = menu->getItemByTag(b.tag);
    if (!item) continue;
    Sprite* caption = Sprite::createWithFrameName(b.caption);
    // The button's height follows its caption: one 30 high puts it at y = 60. Without a caption,
    // half the item's height is used, which makes y equal to the full item height.
    const float captionHeight = caption ? caption->contentSize().height : item->contentSize().height / 2;
    item->setPosition(b.x, 2 * captionHeight);
    if (caption) menu->AddSprite(b.tag, caption);
  }
  trestle::MenuItem* payButton = menu->getItemByTag(kPayTag);
  // The flag is read while the buttons are built. Later the button turns grey through
  // showMessageBox, not through upDataData.
  if (arena::ringInfo().cbGiftEveryDay != 0)
    arena::greyOut(payButton);
  else
    arena::setNewInfoDot(payButton, true);
}

void TitleUpGradeView::fillCardsAndValues() {
  const int t = currentTitleId();
  const userRingInfo& ring = arena::ringInfo();
  const CaptionInfo current = titleRow(t);
  // The upgrade's silver and points are stored in the row of the title being left, so they are
  // read from the current row. From the next title's row come its card and its daily pay.
  const int n = arena::nextTitleId(t);
  const CaptionInfo next = titleRow(n);
  placeCard(m_current, createTitleFect(t, ring.nScore.get(), false), kCurrentX);
  placeCard(m_next, createTitleFect(n, current.upgradePoints, true), kNextX);
  // The labels are null before createTitleUI and after onExit, so each is tested before it is
  // written.
  if (m_currentPay) m_currentPay->setString(std::to_string(current.dailyGold));
  if (m_silver) m_silver->setString(std::to_string(current.upgradeSilver));
  if (m_neededPoints) m_neededPoints->setString(pointsText("升级积分", current.upgradePoints));
  if (m_nextPay) m_nextPay->setString(std::to_string(next.dailyGold));
  if (m_ownedPoints) m_ownedPoints->setString(pointsText("拥有积分", ring.nScore.get()));
}

void TitleUpGradeView::upDataData() {
  // The buttons and their state stay as they are.
  fillCardsAndValues();
}

// --- messages -------------------------------------------------------------------------

void TitleUpGradeView::showMessageBox(int code) {
  const int dailyPay = titleRow(currentTitleId()).dailyGold;
  if (code == arena::kDailyPayCollected) {
    trestle::MenuItem* payButton = m_buttons ? m_buttons->getItemByTag(kPayTag) : nullptr;
    // A successful collection without a pay button ends here, without a toast. Other codes go
    // straight to the toast.
    if (!payButton) return;
    arena::greyOut(payButton);
  }
  // The text gets the current title's daily gold, looked up when the message is shown.
  m_toast.showToast(arena::titleMessageText(code, dailyPay).c_str());
}
