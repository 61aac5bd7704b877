/*
 * Builds the card page as a tree of nodes from the values in m_face: pictures at the top, a scroll
 * pane with banner and panels, an introduction page and a menu row. onEnter builds the tree and
 * onExit takes it down, so m_face must be filled before onEnter and the node pointers hold only in
 * between. The toggle swaps introduction and scroll pane through m_introShown and has the menu
 * rebuilt. Menu taps come to menuCallBack, which handles the toggle itself and closes the page
 * before it passes other tags to onButton.
 */
#include "cards/CardDetailPage.h"

#include <cstdio>
#include <vector>

#include "cards/CardDetailRules.h"
#include "control/CMenuUi.h"
#include "control/RowParts.h"
#include "control/TouchPriorities.h"
#include "control/WeaponSprite.h"
#include "core/CLMXmlData.h"
#include "core/CardContact.h"
#include "core/CardLooks.h"
#include "core/CardRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/LMWeapon.h"
#include "core/SkillProperty.h"
#include "core/UserInfoRecords.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/ScrollPane.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;
using trestle::Size;

namespace {

constexpr float kTitleSize = 30;
constexpr float kTextSize = 22;
constexpr float kWeaponLevelSize = 26;
const trestle::Color3 kCaptionColour(255, 243, 107);
const trestle::Color3 kWhite(255, 255, 255);
const trestle::Color3 kBlack(0, 0, 0);
const trestle::Color3 kGrey(166, 166, 166);
constexpr const char* kStar = "ui/EvolveStar.png";
constexpr const char* kStarSlot = "ui/EvolveStarBG.png";
constexpr int kStarSlots = 6;
// The name runs down the class plate, one character per line.
const Size kNameBox(35, 284);
// The scroll pane: the lower 45 % of the screen, 20 points up; its
// container is taller by the panels below the banner.
constexpr float kScrollY = 20;
constexpr float kScrollHeight = 0.45f;
constexpr float kContainerHeight = 0.56f;
constexpr float kContainerExtra = 141;
constexpr float kPanelGap = 6;
constexpr float kLineGap = 4;
// The menu row: y = int(H * 33.2 / 64 - 30); the toggle 300 above it.
constexpr float kMenuRow = 33.2f / 64;
constexpr float kMenuDrop = 30;
constexpr float kToggleX = 0.85f;
constexpr float kToggleRise = 300;
constexpr float kIntroWidth = 0.83f;
constexpr float kIntroTop = 0.92f;
constexpr char kIntroDelimiter = '@';
constexpr char kSkillDelimiter = ',';

// The cast cuts toward zero, which is rounding down for values of 0 and above: 777.16 becomes 777.
float floorOf(float v) {
  return static_cast<float>(static_cast<int>(v));
}

trestle::TextLabel* addText(trestle::Node* parent, const std::string& text, float size, Point at,
                            trestle::Color3 colour) {
  trestle::TextLabel* label = rowparts::leftLabel(text, size, colour);
  label->setPosition(at);
  parent->addChild(label);
  return label;
}

// Null when the picture cannot be created; callers that go on to use the sprite test for it.
trestle::Sprite* addSprite(trestle::Node* parent, const char* file, Point at) {
  trestle::Sprite* sprite = trestle::Sprite::create(file);
  if (!sprite) return nullptr;
  sprite->setPosition(at);
  parent->addChild(sprite);
  return sprite;
}

// A panel of the scroll container with its caption at the upper left and
// its lines below; returns the panel's height (0 without its picture).
float addPanel(trestle::Node* container, const char* image, float top, const char* caption,
               const std::vector<std::pair<std::string, trestle::Color3>>& lines) {
  trestle::Sprite* panel = trestle::Sprite::create(image);
  // The caption and lines are lost with the picture, and the next panel moves up into the place.
  if (!panel) return 0;
  const Size p = panel->contentSize();
  panel->setPosition(container->contentSize().width / 2, top - p.height / 2);
  container->addChild(panel);
  float y = p.height - kTitleSize;
  addText(panel, caption, kTitleSize, Point(0.05f * p.width, y), kCaptionColour);
  for (const auto& line : lines) {
    const Size box(0.9f * p.width, 0);
    trestle::TextLabel* label =
        trestle::TextLabel::create(line.first, "Arial", kTextSize, box, trestle::TextAlignH::Left);
    label->setColor(line.second);
    label->setAnchorPoint(Point(0, 1));
    // y steps from the middle of the line above to the top of this label, 15 + 4 down, and is
    // afterwards set 15 above the label's bottom. The gap is thus 4 whatever the wrapped height.
    // In a panel 200 high the caption is at 170 and the first text's top at 151; if that text is
    // 26 high it ends at 125 and the next begins at 121.
    y -= kTitleSize / 2 + kLineGap;
    label->setPosition(0.05f * p.width, y);
    panel->addChild(label);
    y -= label->contentSize().height - kTitleSize / 2;
  }
  return p.height;
}

}  // namespace

CardDetailPage::CardDetailPage() {
  // Opaque black over the whole window hides what lies beneath, and swallowing keeps touches that
  // the page accepts from reaching it.
  initWithColor(trestle::Color4(0, 0, 0, 255), trestle::Director::instance().winSize());
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
}

bool CardDetailPage::baseCardKnown(int baseCardId) {
  return LMMemData::GetInstance()->findBaseCardById(baseCardId) != nullptr;
}

void CardDetailPage::onEnter() {
  trestle::ColorLayer::onEnter();  // the touch handler first, so the page's own controls are asked before it
  buildPage();
}

void CardDetailPage::onExit() {
  trestle::ColorLayer::onExit();
  // The pointers must be cleared along with the children: buildMenu would use a stale m_menu when
  // the page is entered again, and hitsInScroll takes null to mean no control.
  removeAllChildren(true);
  m_menu = nullptr;
  m_scroll = nullptr;
  m_intro = nullptr;
  m_weaponIcon = nullptr;
  m_refine = nullptr;
}

// --- the page -----------------------------------------------------------------------

void CardDetailPage::buildPage() {
  // The build functions below look up the same card again and use it untested; the test here
  // covers them.
  const LMCard* card = LMMemData::GetInstance()->findBaseCardById(m_face.baseCardId);
  if (!card) return;  // the forms open no page for such a card
  const Size win = contentSize();
  const float W = win.width, H = win.height;

  // Lower edge of what is stacked so far; without the top picture it stays at H and the next
  // picture moves up.
  float below = H;
  if (trestle::Sprite* top = trestle::Sprite::create(kTopImage)) {
    top->setPosition(W / 2, H - top->contentSize().height / 2);
    addChild(top);
    below = H - top->contentSize().height;
  }
  if (trestle::Sprite* back = trestle::Sprite::create(kBackImage)) {
    const Size b = back->contentSize();
    back->setPosition(W / 2, below - b.height / 2);
    addChild(back);
    char portrait[48];
    std::snprintf(portrait, sizeof portrait, kPortraitFormat, card->ImageId);
    addSprite(back, portrait, Point(0.5f * b.width, 0.44f * b.height + 35));
    if (const char* plateImage = attackTypeIcon(card->attackType, true)) {
      if (trestle::Sprite* plate = addSprite(back, plateImage, Point(0.2f * b.width, 0.4f * b.height))) {
        const Size p = plate->contentSize();
        trestle::TextLabel* name = trestle::TextLabel::create(card->name, "Arial", kTitleSize, kNameBox,
                                                              trestle::TextAlignH::Center);
        name->setAnchorPoint(Point(0.5f, 0));
        name->setPosition(0.5f * p.width, 0.1f * p.height);
        plate->addChild(name);
      }
    }
  }

  auto* container = trestle::Node::create();
  // Banner and panels are placed from the container's top edge, so its size has to be set first. A
  // window 1136 high gives 636.16 + 141, cut to 777.
  container->setContentSize(Size(W, floorOf(kContainerHeight * H + kContainerExtra)));
  float top = container->contentSize().height;
  if (trestle::Sprite* banner = trestle::Sprite::create(kBannerImage)) {
    banner->setPosition(W / 2, top - banner->contentSize().height / 2);
    container->addChild(banner);
    buildBanner(banner);
    top -= banner->contentSize().height;
  }
  buildPanels(container, top - kPanelGap);
  // The view is lower than the container, 511 against 777 points in a window 1136 high; the
  // difference is what can be scrolled.
  m_scroll = trestle::ScrollPane::create(Size(W, floorOf(kScrollHeight * H)), container);
  m_scroll->setDirection(trestle::ScrollDirection::Vertical);
  m_scroll->setPosition(0, kScrollY);
  m_scroll->setTouchPriority(kModalTouchPriority);
  // The banner, at the container's top, shows first.
  m_scroll->setContentOffset(m_scroll->minContainerOffset());
  addChild(m_scroll);

  // Sets m_hasIntro, which buildMenu reads to show or hide the toggle, so it has to run before it.
  buildIntro();
  buildMenu();
}

void CardDetailPage::buildBanner(trestle::Node* banner) {
  const LMCard* card = LMMemData::GetInstance()->findBaseCardById(m_face.baseCardId);
  const Size b = banner->contentSize();
  addText(banner, "法宝", kTitleSize, Point(0.65f * b.width, 0.9f * b.height), kCaptionColour);
  addText(banner, "施法范围", kTitleSize, Point(0.65f * b.width, 0.32f * b.height), kCaptionColour);
  const std::string range = carddetail::castRangeName(card->castRange);
  if (!range.empty()) addText(banner, range, kTextSize, Point(0.65f * b.width, 0.18f * b.height), kWhite);
  buildWeapon(banner);
  buildValues(banner);
  buildPassiveSkill(banner);
  if (m_face.growthControls) {
    m_refine = addSprite(banner, kRefineImage, Point(0.5f * b.width + 10, 0.6f * b.height - 4));
    const auto* user = GlobalUserData::getInstance()->userData;
    // Grey changes the look alone: the button can still be tapped, and CardDetailLayer answers
    // with its prompt. A missing user record greys it too.
    if (m_refine && (!user || user->cbLevel < carddetail::kRefineLevel)) m_refine->setColor(kGrey);
  }
}

void CardDetailPage::buildWeapon(trestle::Node* banner) {
  const Size b = banner->contentSize();
  const Point iconAt(0.92f * b.width - 10, 0.66f * b.height);
  // -1 gives the empty frame, and an id in the table gives icon, name and level. An id the table
  // lacks gives no icon at all, unless unknownWeaponAsEmpty asks for the empty frame. Without an
  // icon m_weaponIcon stays null, so there is nothing to tap.
  const LMWeapon* weapon =
      m_face.weaponId == -1 ? nullptr : LMMemData::GetInstance()->findLMWeaponById(m_face.weaponId);
  if (!weapon && m_face.weaponId != -1 && !m_face.unknownWeaponAsEmpty) return;
  auto* icon = new WeaponSprite();
  icon->createWeapon(weapon ? m_face.weaponId : -1);
  icon->setPosition(iconAt);
  banner->addChild(icon);
  icon->release();  // the banner holds it
  m_weaponIcon = icon;
  if (!weapon) return;
  addText(banner, weapon->getName(), kTextSize, Point(0.65f * b.width, 0.75f * b.height), kWhite);
  addText(banner, std::to_string(weapon->getLv()) + "级", kWeaponLevelSize,
          Point(0.67f * b.width, 0.65f * b.height), kWhite);
}

void CardDetailPage::buildValues(trestle::Node* banner) {
  const Size b = banner->contentSize();
  const float left = 0.05f * b.width;
  addText(banner, "基础属性", kTitleSize, Point(left, 0.9f * b.height), kCaptionColour);
  const int filled = carddetail::shownStars(m_face.starCode);
  float x = left;
  for (int k = 0; k < kStarSlots; ++k) {
    trestle::Sprite* star = trestle::Sprite::create(k < filled ? kStar : kStarSlot);
    // A missing picture takes no width, so the later stars close up.
    if (!star) continue;
    star->setAnchorPoint(Point(0, 0.5f));
    star->setPosition(x, 0.78f * b.height);
    banner->addChild(star);
    x += star->contentSize().width;
  }
  // Two columns of three rows: level, upgrade; HP, attack; power, speed;
  // the second column stops short of the refine button.
  const char* captions[] = {"等级:", "强化:", "生命:", "攻击:", "仙力:", "速度:"};
  const float columns[] = {left, 0.24f * b.width};
  const float rows[] = {0.66f * b.height, 0.55f * b.height, 0.44f * b.height};
  const trestle::Color3 green(0, 255, 0);
  for (int k = 0; k < 6; ++k) {
    // k runs along the rows: k = 3 is column 1, row 1, the attack, and reads values[1]. The
    // captions, m_face.values and m_face.colours must therefore keep the same order.
    const Point at(columns[k % 2], rows[k / 2]);
    trestle::TextLabel* caption = addText(banner, captions[k], kTextSize, at, kWhite);
    std::string value;
    trestle::Color3 colour = green;
    if (k == 0) {
      value = m_face.levelText;
    } else if (k == 1) {
      value = m_face.upgradeText;
    } else {
      value = std::to_string(m_face.values[k - 2]);
      colour = m_face.colours[k - 2];
    }
    addText(banner, value, kTextSize, Point(at.x + caption->contentSize().width + 4, at.y), colour);
  }
}

void CardDetailPage::buildPassiveSkill(trestle::Node* banner) {
  const LMCard* card = LMMemData::GetInstance()->findBaseCardById(m_face.baseCardId);
  const Size b = banner->contentSize();
  const float left = 0.05f * b.width;
  float y = 0.32f * b.height;
  trestle::TextLabel* caption = addText(banner, "被动技能:", kTitleSize, Point(left, y), kCaptionColour);
  SkillProperty skill;
  // A skillID of -1 skips the lookup. In all three cases the caption stays with nothing after it.
  if (card->skillID == -1 || !CLMXmlData().getSkillById(card->skillID, skill) || skill.id <= 0) return;
  addText(banner, skill.name, kTitleSize, Point(left + caption->contentSize().width + 4, y), kWhite);
  // The description's first two pieces share a line, each later one has its own.
  const std::vector<std::string> pieces = carddetail::split(skill.description, kSkillDelimiter);
  std::vector<std::string> lines;
  for (size_t k = 0; k < pieces.size(); ++k) {
    // A description "a,b,c" becomes the lines "a,b" and "c". lines.back() exists here because
    // piece 0 was pushed before.
    if (k == 1) {
      lines.back() += std::string(1, kSkillDelimiter) + pieces[k];
    } else {
      lines.push_back(pieces[k]);
    }
  }
  float drop = kTitleSize;  // below the caption, then line by line
  for (const std::string& line : lines) {
    // From a caption at 128 the lines come at 94 and 68: 30 + 4 down, then 22 + 4.
    y -= drop + kLineGap;
    drop = kTextSize;
    addText(banner, line, kTextSize, Point(left, y), kWhite);
  }
}

float CardDetailPage::buildPanels(trestle::Node* container, float top) {
  LMMemData* tables = LMMemData::GetInstance();
  const LMCard* card = tables->findBaseCardById(m_face.baseCardId);
  // top moves down by the height of the panel just added plus the gap, so the panels stack in call
  // order. The last one adds no gap, which makes the return value the lower edge of the stack.
  top -= addPanel(container, kDropImage, top, "获得来源:", {{card->memo, kWhite}}) + kPanelGap;

  const OrderSkill skill = tables->findOrderSkillByID(m_face.orderSkillId);
  const carddetail::OrderSkillLine order = carddetail::orderSkillLine(m_face.orderSkillId, skill);
  top -= addPanel(container, kDropImage, top, "军令:", {{order.text, order.colour}}) + kPanelGap;

  // Contacts of the card's class come first and the weapon union last; a cardClass of -1 means
  // there is none. With neither, the panel shows its caption alone.
  std::vector<std::pair<std::string, trestle::Color3>> unions;
  for (const CardContact* contact : tables->getCardContactByClassID(card->classId))
    unions.emplace_back(contact->name + ":" + contact->description, kWhite);
  const WeaponContact weaponUnion = tables->findWeaponContact(card->classId);
  if (weaponUnion.cardClass != -1)
    unions.emplace_back(weaponUnion.WeaponName + ":" + weaponUnion.effect, kWhite);
  top -= addPanel(container, kUnionImage, top, "联合技能:", unions);
  return top;
}

void CardDetailPage::buildIntro() {
  const CardIntroduce intro = LMMemData::GetInstance()->findCardIntroduce(m_face.baseCardId);
  // Set before the picture is tried, so buildMenu gets it either way. Without a text the blank
  // page is still added but the toggle is hidden.
  m_hasIntro = intro.id != -1;
  const Size win = contentSize();
  m_intro = addSprite(this, kIntroImage, Point(win.width / 2, win.height / 2));
  if (!m_intro) return;
  m_intro->setVisible(m_introShown);
  if (!m_hasIntro) return;
  const Size page = m_intro->contentSize();
  float y = floorOf(kIntroTop * page.height);
  for (const std::string& line : carddetail::split(intro.text, kIntroDelimiter)) {
    trestle::TextLabel* label = trestle::TextLabel::create(
        line, "Arial", kTitleSize, Size(kIntroWidth * page.width, 0), trestle::TextAlignH::Left);
    label->setColor(kBlack);
    label->setAnchorPoint(Point(0.5f, 1));
    label->setPosition(page.width / 2, y);
    m_intro->addChild(label);
    // The wrapped height is measured, so a long piece pushes the later ones down.
    y -= label->contentSize().height;
  }
}

void CardDetailPage::buildMenu() {
  // The menu is made anew because the toggle's picture depends on m_introShown; the old one has to
  // go first or both would be on the page.
  if (m_menu) m_menu->removeFromParent(true);
  const Size win = contentSize();
  const char* images[] = {kButtonImage, kButtonImage, kButtonImage,
                          m_introShown ? kShowPropertyIcon : kShowIntroIcon};
  m_menu = CMenuUi::create();
  m_menu->createByName(images, 4);
  // Items are fetched below as kUpgradeTag + k, so upgrade, evolve and return need consecutive
  // tags in the order of the captions.
  m_menu->setItemTag(kUpgradeTag);
  m_menu->setDeleGate(this);
  addChild(m_menu, 1);
  const char* captions[] = {"upGradeBtnStr.png", "evolveBtnStr.png", "returnBtnStr.png"};
  const float y = floorOf(win.height * kMenuRow - kMenuDrop);
  for (int k = 0; k < 3; ++k) {
    trestle::MenuItem* item = m_menu->getItemByTag(kUpgradeTag + k);
    if (!item) continue;
    const float iw = item->contentSize().width;
    // Four equal gaps around three buttons: at width 640 with buttons 150 wide the gap is 47 and
    // the centres are 122, 319 and 516.
    const float gap = floorOf((win.width - 3 * iw) / 4);
    item->setPosition(gap + iw / 2 + k * (gap + iw), y);
    if (trestle::Sprite* caption = trestle::Sprite::createWithFrameName(captions[k]))
      m_menu->AddSprite(kUpgradeTag + k, caption);
    item->setVisible(!m_introShown);
  }
  if (trestle::MenuItem* toggle = m_menu->getItemByTag(kToggleTag)) {
    toggle->setPosition(kToggleX * win.width, y + kToggleRise);
    // Unlike the three buttons, the toggle stays while the introduction shows, as it is the way
    // back to the values.
    toggle->setVisible(m_hasIntro);
  }
  // With growth controls the row is done. Otherwise upgrade and evolve are hidden and return moves
  // to the middle.
  if (m_face.growthControls) return;
  for (int tag : {kUpgradeTag, kEvolveTag})
    if (trestle::MenuItem* item = m_menu->getItemByTag(tag)) item->setVisible(false);
  if (trestle::MenuItem* back = m_menu->getItemByTag(kReturnTag)) back->setPosition(win.width / 2, y);
}

// --- touches and buttons ----------------------------------------------------------------

bool CardDetailPage::hitsInScroll(const trestle::Node* node, const trestle::Touch* touch) const {
  // A control scrolled out of the view is clipped away: it must not react.
  if (!node || !m_scroll || !m_scroll->viewRectInWorld().containsPoint(touch->location())) return false;
  // Hidden parents count as well: the toggle hides the scroll pane, not the controls inside it.
  for (const trestle::Node* n = node; n; n = n->parent())
    if (!n->isVisible()) return false;
  // The touch is taken into the node's own space, so scrolling and nesting need no extra sums; the
  // edges count as hits.
  const Point local = node->convertTouchToNodeSpace(touch);
  const Size s = node->contentSize();
  return local.x >= 0 && local.y >= 0 && local.x <= s.width && local.y <= s.height;
}

// May drop the last reference to the page, so a caller that uses members afterwards holds a RefPtr
// across the call.
void CardDetailPage::close() {
  removeFromParent(true);
}

void CardDetailPage::menuCallBack(trestle::Node*, void* tagArg) {
  const int tag = menuTagOf(tagArg);
  trestle::RefPtr<CardDetailPage> keep(this);  // the popup leaves its scene first
  if (tag == kToggleTag) {
    m_introShown = !m_introShown;
    if (m_intro) m_intro->setVisible(m_introShown);
    // Hidden and not rebuilt, so the pane keeps its scroll position.
    if (m_scroll) m_scroll->setVisible(!m_introShown);
    buildMenu();
    return;
  }
  // Closed first, so that onButton switches panels or puts a toast on the scene with the popup
  // already gone.
  close();
  onButton(tag);
}
