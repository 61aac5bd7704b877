// [SECTION] registration and helpers
// [SECTION] entering and leaving
// [SECTION] the slot row and the leadership row
// [SECTION] the attribute area
// [SECTION] buttons
// [SECTION] touches
// [SECTION] replies
#include "cards/TeamLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cards/CardRules.h"
#include "cards/GrowthLink.h"
#include "control/CMenuUi.h"
#include "control/CardUI.h"
#include "control/IGuideOverlay.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "control/ToastLayer.h"
#include "control/WeaponSprite.h"
#include "core/CLMXmlData.h"
#include "core/CardRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/LMSkillUnion.h"
#include "core/LMTeam.h"
#include "core/LMWeapon.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/SkillProperty.h"
#include "core/UserInfoRecords.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/actions/Blink.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Touch.h"
#include "trestle/services/AudioPlayer.h"

using trestle::Color3;
using trestle::Point;
using trestle::Size;
using trestle::Sprite;
using trestle::TextLabel;

// [SECTION] registration and helpers ------------------------------------------------

namespace {

// The caption names appear again in buildScreen, which looks them up as frames; a renamed frame
// has to be changed in both places.
const PanelRegistration kRegistration(
    {PanelId::TeamLayer,
     "TeamLayer",
     makePanel<TeamLayer>,
     false,
     "returnBtnStr",
     "teamStr",
     "skill",
     {TeamLayer::kButtonImage, TeamLayer::kMarker, TeamLayer::kArea, TeamLayer::kKing, TeamLayer::kPlate,
      TeamLayer::kLevelPlate, TeamLayer::kStar, TeamLayer::kStarSlot, TeamLayer::kRefineButton,
      WeaponSprite::kEmptyFrame, CardUI::kAddIcon},
     {"upGradeBtnStr.png", "evolveBtnStr.png", "watchBtnStr.png", "tramBtnStr.png"}});

constexpr int kBackTag = 0;
constexpr int kSkillTag = 2;
// Above kDraggedZ, so the marker stays visible over a portrait that is being dragged.
constexpr int kMarkerZ = 100;
constexpr int kDraggedZ = 6;
constexpr float kMarkerBlinkSeconds = 2;
constexpr unsigned kMarkerBlinks = 4;
const Point kMarkerOffset(-1, 4);
const Color3 kCaptionColour(255, 204, 153);
const Color3 kGreen(0, 255, 0);
const Color3 kActiveUnion(255, 255, 0);
const Color3 kInactiveUnion(112, 112, 112);
const char* const kLevelWord = "级";

// The tutorial: the upgrade button at step 3, the picker button at step 5
// (with slot 3 selected), the weapon icon at step 6.
constexpr int kGuideUpgradeStep = 3;
constexpr int kGuidePickStep = 5;
constexpr int kGuideWeaponStep = 6;
// Slots count from 0, so this is the fourth portrait.
constexpr int kGuideSlot = 3;

GlobalUserData* state() {
  return GlobalUserData::getInstance();
}

int userLevel() {
  const tagUserInfo* user = state()->userData;
  return user ? user->cbLevel : 0;
}

// The parent takes the label; the returned pointer is for setting text and colour later and must
// be dropped when the parent's children go.
TextLabel* leftAt(const std::string& text, float size, Point at, trestle::Node* parent) {
  TextLabel* label = rowparts::leftLabel(text, size);
  label->setPosition(at);
  parent->addChild(label);
  return label;
}

// Does nothing when no overlay can be made or the target is missing, for instance when
// getItemByTag found no button.
void showGuideOn(trestle::Node* parent, trestle::Node* target, int textStep) {
  IGuideOverlay* guide = makeGuideOverlay();
  if (!guide || !target) return;
  guide->setParameter(parent, target);
  guide->setCurrentLayerId(PanelId::TeamLayer, textStep);
  showGuideOverlay(guide);
}

}  // namespace

TeamLayer::TeamLayer() : MainUi(PanelId::TeamLayer) {
  init();
}

bool TeamLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  setTouchPriority(0);
  setSwallowsTouches(true);
  return true;
}

// Null covers several cases alike: no team yet, no card list, a slot out of range, or an id
// without a card. The rest of the panel treats them all as an empty slot. The lookup is repeated
// on each call, so it follows every change of the team's ids.
UserCard_V5* TeamLayer::cardAt(int slot) const {
  const GlobalUserData* g = state();
  if (!g->team || !g->ownCardData || slot < 0 || slot >= kSlots) return nullptr;
  return g->ownCardData->getUserCardById(g->team->id[slot]);
}

// [SECTION] entering and leaving ------------------------------------------------------

void TeamLayer::onEnterTransitionStart(void* data) {
  MainUi::onEnterTransitionStart(data);  // takes nothing from a record; frees it
}

void TeamLayer::onEnter() {
  MainUi::onEnter();
  // Leaving in the middle of a touch could leave these set. A stale m_touching would make
  // touchBegan claim the next touch without looking for a slot.
  m_touching = false;
  m_dragging = false;
  m_weapon = nullptr;
  std::fill(std::begin(m_portraits), std::end(m_portraits), nullptr);
  std::fill(std::begin(m_stars), std::end(m_stars), nullptr);
  if (LMTeam* team = state()->team) team->UpData();
  buildScreen();
}

// Builds the whole screen once per visit, either from onEnter or from a later push. It returns at
// once when there is no background, no user record or a screen already standing, so callers need
// not check first.
void TeamLayer::buildScreen() {
  // The leadership limit and the strength come with the user record: no
  // screen before it has arrived (its push builds it then).
  if (!m_bg || !state()->userData || built()) return;
  const Size bg = m_bg->contentSize();

  m_marker = Sprite::create(kMarker);
  // An empty sprite replaces a missing image, so the code below can use the pointer without a
  // test.
  if (!m_marker) m_marker = Sprite::createEmpty();
  m_bg->addChild(m_marker, kMarkerZ);

  const char* images[4] = {kButtonImage, kButtonImage, kButtonImage, kButtonImage};
  const char* captions[4] = {"upGradeBtnStr.png", "evolveBtnStr.png", "watchBtnStr.png", "tramBtnStr.png"};
  m_menu = CMenuUi::create();
  m_menu->createByName(images, 4);
  m_menu->setItemTag(kUpgradeTag);
  m_menu->setDeleGate(this);
  m_bg->addChild(m_menu);
  for (int i = 0; i < 4; ++i) {
    trestle::MenuItem* item = m_menu->getItemByTag(kUpgradeTag + i);
    if (!item) continue;
    const float w = item->contentSize().width;
    // Four buttons and five equal gaps: on a background 640 wide with buttons 130 wide the gap is
    // 24 and the centres are 89, 243, 397 and 551.
    const float gap = (bg.width - 4 * w) / 5;
    item->setPosition(gap * (i + 1) + w * i + w / 2, 0.11f * bg.height);
    if (Sprite* caption = Sprite::createWithFrameName(captions[i]))
      m_menu->AddSprite(kUpgradeTag + i, caption);
  }

  m_area = Sprite::create(kArea);
  if (!m_area) m_area = Sprite::createEmpty();
  m_area->setPosition((bg.width - 20) / 2 + 15, 0.4f * bg.height);
  m_bg->addChild(m_area);

  // createLeadership ends in UpdateBattlePower, which calls buildScreen again while built() is
  // false, so built() must already hold at this point.
  createLeadership();
  createCard();
  // Needs the portraits from createCard, since the marker is placed on one of them.
  selCardState(m_selected);
  createLabel();
  // Read only after selCardState, which may have moved m_selected to 0, and after createLabel,
  // whose labels setLableData fills.
  if (const UserCard_V5* card = cardAt(m_selected)) {
    setLableData(card);
    createStar(card->cbStarLevel);
  }

  const Size area = m_area->contentSize();
  m_refine = Sprite::create(kRefineButton);
  if (!m_refine) m_refine = Sprite::createEmpty();
  // The button is a child of the area, so its position is in the area's coordinates; tapAt has to
  // convert a touch before comparing.
  m_refine->setPosition(0.5f * area.width, 0.68f * area.height);
  // The grey is only a look. This is a plain sprite and not a menu item, so tapAt checks the level
  // itself.
  if (userLevel() < kRefineLevel) m_refine->setColor(Color3(166, 166, 166));
  m_area->addChild(m_refine);

  setTouchEnabled(true);
  const GlobalUserData* g = state();
  if (!g->bGuideOver) {
    if (g->newStep == kGuideUpgradeStep) {
      showGuideOn(m_menu, m_menu->getItemByTag(kUpgradeTag), 0);
    } else if (g->newStep == kGuidePickStep) {
      m_selected = kGuideSlot;
      showGuideOn(m_menu, m_menu->getItemByTag(kPickTag), 0);
    } else if (g->newStep == kGuideWeaponStep && !m_weaponGuideShown) {
      // Remembered in the panel and not reset by onExit, so this guide does not come up again each
      // time the screen is rebuilt.
      m_weaponGuideShown = true;
      m_selected = kGuideSlot;
      showGuideOn(m_bg, m_weapon, 1);
    }
  }
}

void TeamLayer::onExit() {
  MainUi::onExit();  // drops the touch registration and every child
  // The overlay was put up through showGuideOverlay and not added as a child here, so it is taken
  // down separately while the tutorial is running.
  if (!state()->bGuideOver) removeGuideOverlay();
  // The children are gone by now. Pointers left behind would be used by createCard and
  // destroyStar, which remove whatever they still find. m_selected is kept, so the next visit
  // starts on the same slot.
  std::fill(std::begin(m_portraits), std::end(m_portraits), nullptr);
  std::fill(std::begin(m_stars), std::end(m_stars), nullptr);
  m_marker = m_area = m_refine = nullptr;
  m_weapon = nullptr;
  m_menu = nullptr;
  m_leaderLabel = m_strengthLabel = m_nameLabel = m_weaponName = m_weaponLevel = m_skillName = nullptr;
  std::fill(std::begin(m_values), std::end(m_values), nullptr);
  std::fill(std::begin(m_skillLines), std::end(m_skillLines), nullptr);
  std::fill(std::begin(m_unionLines), std::end(m_unionLines), nullptr);
  m_toast.forget();
}

void TeamLayer::MessageCallBak(int tag) {
  trestle::log("TeamLayer::MessageCallBak tag=%d", tag);
}

// [SECTION] the slot row and the leadership row -------------------------------------------

void TeamLayer::createCard() {
  if (!m_bg) return;
  const Size bg = m_bg->contentSize();
  for (int i = 0; i < kSlots; ++i) {
    // This method runs again after two cards were swapped, so the earlier portrait makes way
    // first.
    if (m_portraits[i]) m_portraits[i]->removeFromParent();
    const UserCard_V5* card = cardAt(i);
    auto* portrait = new CardUI;
    portrait->createCardUI(card ? static_cast<int>(card->nCardID) : -1);
    if (card) portrait->addUpGrade(card->cbExtraUpgrade);
    // Comes before the size is read, because the layout below uses the reduced size.
    portrait->setLittle();
    const Size s = portrait->getContentScaleSize();
    // Laid out for five portraits and six gaps, cut to whole points: a width of 640 with portraits
    // 100 wide gives 140 / 6 = 23, so the left edges are 23, 146, 269 and so on.
    const int gap = static_cast<int>((bg.width - 5 * s.width) / 6);
    const float left = gap + (s.width + gap) * i;
    // Kept as the place a dragged portrait returns to in CanCelSel.
    m_home[i] = Point(left + s.width / 2 - 2, static_cast<int>(0.65f * bg.height + 1) + s.height / 2 + 4);
    portrait->setPosition(m_home[i]);
    m_bg->addChild(portrait);
    portrait->release();
    m_portraits[i] = portrait;

    // The plate hangs on the background beside the portrait, not under it, so the level stays in
    // the row while the portrait is dragged away.
    if (Sprite* plate = Sprite::create(kLevelPlate)) {
      plate->setPosition(left + s.width / 2, static_cast<int>(0.63f * bg.height + 2));
      portrait->parent()->addChild(plate);
      TextLabel* level = rowparts::label(card ? "LV:" + std::to_string(card->cbLevel) : "", 22);
      level->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2 + 4);
      plate->addChild(level);
    }
  }
}

void TeamLayer::createLeadership() {
  const Size bg = m_bg->contentSize();
  const float screenW = bg.width;
  const float y0 = 0.88f * bg.height - 2;
  if (Sprite* king = Sprite::create(kKing)) {
    king->setPosition(king->contentSize().width + 20, y0);
    m_bg->addChild(king);
  }
  TextLabel* caption = rowparts::label("领导力", 30);
  caption->setPosition(screenW / 4, y0);
  m_bg->addChild(caption);
  TextLabel* strength = rowparts::label("团队实力", 30);
  strength->setPosition(screenW * 12 / 18, y0);
  m_bg->addChild(strength);

  const GlobalUserData* g = state();
  // A missing team counts as 0, so the label still reads as a pair, such as 0/60 for a limit of
  // 60.
  const int sum = g->team ? cardrules::leadershipSum(g->team->id, LMTeam::kPositions, g->ownCardData) : 0;
  const int limit = g->userData ? g->userData->nLeader.get() : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d", sum, limit);
  // Pointers to the two members let one loop create both plates and store both labels; the
  // strength plate is the one set against the right edge.
  TextLabel** labels[2] = {&m_leaderLabel, &m_strengthLabel};
  for (int i = 0; i < 2; ++i) {
    Sprite* plate = Sprite::create(kPlate);
    if (!plate) plate = Sprite::createEmpty();
    const float w = plate->contentSize().width;
    plate->setPosition(i == 0 ? screenW * 8 / 18 : screenW - w / 2 - 10, y0 - 5);
    m_bg->addChild(plate);
    *labels[i] = rowparts::label(i == 0 ? text : "", 30);
    (*labels[i])->setPosition(w / 2, plate->contentSize().height / 2);
    plate->addChild(*labels[i]);
  }
  // Fills the strength label, which the loop left empty.
  UpdateBattlePower();
}

void TeamLayer::selCardState(int slot) {
  if (!m_marker) return;
  // The marker shows where the labels' card sits; it moves the selection
  // only off an empty slot.
  if (!cardAt(slot)) m_selected = slot = 0;
  // Without this each call would add one more endless blink to the marker.
  m_marker->stopAllActions();
  m_marker->runAction(trestle::Forever::create(trestle::Blink::create(kMarkerBlinkSeconds, kMarkerBlinks)));
  if (m_portraits[slot]) m_marker->setPosition(m_portraits[slot]->position() + kMarkerOffset);
}

// Sends each portrait back to its home position. In spite of the name the selection does not
// change.
void TeamLayer::CanCelSel() {
  for (int i = 0; i < kSlots; ++i)
    if (m_portraits[i]) m_portraits[i]->setPosition(m_home[i]);
}

// [SECTION] the attribute area --------------------------------------------------------------

void TeamLayer::createLabel() {
  const Size bg = m_bg->contentSize();
  const float B = bg.width, H = bg.height;
  TextLabel* base = rowparts::label("基础属性", 30);
  base->setColor(kCaptionColour);
  base->setPosition(B / 4 + 24, 0.554f * H + 30);
  m_bg->addChild(base);
  // The caption doubles as the name label: its text stands only until setLableData writes the
  // card's name over it.
  m_nameLabel = base;
  TextLabel* weapon = rowparts::label("法宝", 30);
  weapon->setColor(kCaptionColour);
  weapon->setPosition(B * 55 / 64 + 15, 0.554f * H + 30);
  m_bg->addChild(weapon);

  struct Caption {
    const char* text;
    Point at;
  };
  // The captions go column by column, attack and power on the left, life and speed on the right.
  // This order is independent of the value labels below.
  const Caption captions[4] = {{"攻击:", Point(B / 8 - 19, 0.497f * H)},
                               {"仙力:", Point(B / 8 - 19, 0.448f * H)},
                               {"生命:", Point(B * 21 / 64 - 6, 0.497f * H)},
                               {"速度:", Point(B * 21 / 64 - 6, 0.448f * H)}};
  for (const Caption& c : captions) {
    TextLabel* label = rowparts::label(c.text, 22);
    label->setColor(kCaptionColour);
    label->setPosition(c.at);
    m_bg->addChild(label);
  }
  TextLabel* passive = rowparts::label("被动技能:", 30);
  passive->setColor(kCaptionColour);
  passive->setAnchorPoint(Point(0, 0));
  passive->setPosition(B / 8 - 45, 0.363f * H - 19);
  m_bg->addChild(passive);
  TextLabel* unions = rowparts::label("联合技能:", 30);
  unions->setColor(kCaptionColour);
  unions->setPosition(B * 45.5f / 64 + 27, 0.363f * H);
  m_bg->addChild(unions);

  // Indexed as HP, attack, power, speed, the order setLableData writes in. Index 0 therefore
  // stands in the right column beside the life caption, and index 1 in the left one beside attack.
  const Point values[4] = {Point(B * 24.7f / 64 - 6, 0.497f * H), Point(B * 12.2f / 64 - 19, 0.497f * H),
                           Point(B * 12.2f / 64 - 19, 0.449f * H), Point(B * 24.7f / 64 - 6, 0.449f * H)};
  for (int i = 0; i < 4; ++i) {
    m_values[i] = leftAt("", 22, values[i], m_bg);
    m_values[i]->setColor(kGreen);
  }
  m_weaponName = leftAt("", 22, Point(B * 40.8f / 64, 0.497f * H), m_bg);
  m_weaponLevel = leftAt("", 22, Point(B * 43 / 64, 0.449f * H), m_bg);
  m_skillName = leftAt("", 30, Point(B / 4 + 24, 0.364f * H), m_bg);
  const float lineY = static_cast<int>(0.31f * H) - 15;
  // Two parts of the description share the upper line and the third goes below the first.
  const Point lines[3] = {Point(B / 8 - 46, lineY), Point(B / 8 + B / 4 - 46, lineY),
                          Point(B / 8 - 46, static_cast<int>(0.26f * H) - 15)};
  for (int i = 0; i < 3; ++i) {
    m_skillLines[i] = leftAt("", 22, lines[i], m_bg);
    m_skillLines[i]->setAnchorPoint(Point(0, 0));
  }
  // Two by two, filled left to right and then down, so the first two entries written take the
  // upper line.
  const Point unionAt[4] = {Point(B * 40 / 64 + 9, 0.31f * H), Point(B * 50 / 64 + 9, 0.31f * H),
                            Point(B * 40 / 64 + 9, 0.266f * H), Point(B * 50 / 64 + 9, 0.266f * H)};
  for (int i = 0; i < 4; ++i) m_unionLines[i] = leftAt("", 22, unionAt[i], m_bg);

  m_weapon = new WeaponSprite;
  // Starts without a weapon. The position set next matters beyond this sprite, as setLableData
  // hands it on to each successor.
  m_weapon->createWeapon(-1);
  m_weapon->setPosition(B * 55 / 64 + 15, 0.5f * H);
  m_bg->addChild(m_weapon);
  m_weapon->release();
}

void TeamLayer::setLableData(const UserCard_V5* card) {
  // A null card leaves the former texts standing. The name label is tested on behalf of all the
  // labels, which createLabel makes together.
  if (!card || !m_nameLabel) return;
  LMMemData* tables = LMMemData::GetInstance();
  if (const LMCard* base = tables->findBaseCardById(card->nCardID)) m_nameLabel->setString(base->name);

  // The extra attributes come in the order HP, attack, power, speed.
  const int values[4] = {card->nHP, card->nAttack, card->nPower, card->nSpeed};
  for (int i = 0; i < 4; ++i) {
    m_values[i]->setString(std::to_string(values[i]));
    const int ext = card->nExtAttrID[i];
    // -1 means no extra attribute, which skips the lookup. That case and an id without a valid row
    // both end in the plain green.
    const CardExt row = ext == -1 ? CardExt() : tables->findCardExtByID(ext);
    m_values[i]->setColor(ext == -1 || row.id <= 0 ? kGreen : GlobalUserData::ColorTransformTo3B(row.colour));
  }

  // Taken before the old sprite is removed; the new one would otherwise have no place to go.
  const Point weaponAt = m_weapon ? m_weapon->position() : Point();
  if (m_weapon) m_weapon->removeFromParent();
  m_weapon = new WeaponSprite;
  int weaponId = -1;
  m_weaponName->setString("");
  m_weaponLevel->setString("");
  // The id on the card names an owned weapon, whose record in turn gives the id in the weapon
  // table. If either step fails the two texts stay empty, and without the owned record the sprite
  // is created with -1.
  if (card->nEquipWeaponID != -1) {
    const OwnWeaponData* weapons = state()->ownWeaponData;
    if (const tagNetUserWeapon* owned =
            weapons ? weapons->getUserWeaponById(card->nEquipWeaponID) : nullptr) {
      weaponId = owned->nWeaponID;
      if (const LMWeapon* row = tables->findLMWeaponById(weaponId)) {
        m_weaponName->setString(row->getName());
        m_weaponLevel->setString(std::to_string(row->getLv()) + kLevelWord);
      }
    }
  }
  m_weapon->createWeapon(weaponId);
  m_weapon->setPosition(weaponAt);
  m_bg->addChild(m_weapon);
  m_weapon->release();

  m_skillName->setString("");
  for (TextLabel* line : m_skillLines) line->setString("");
  SkillProperty skill;
  if (card->nSkillID != -1 && CLMXmlData().getSkillById(card->nSkillID, skill)) {
    m_skillName->setString(skill.name);
    size_t from = 0;
    for (TextLabel* line : m_skillLines) {
      // The description is split at its commas, one part a line. For "a,b" the start moves from 0
      // to 2 and then to 4, past the size of 3, and the loop ends with the third line empty. Parts
      // after the third are dropped.
      if (from > skill.description.size()) break;
      const size_t comma = skill.description.find(',', from);
      line->setString(
          skill.description.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
      // One past the size marks the end, because the size itself is a valid start: it gives an
      // empty part after a trailing comma.
      from = comma == std::string::npos ? skill.description.size() + 1 : comma + 1;
    }
  }
  fillUnions(*card);
}

void TeamLayer::fillUnions(const UserCard_V5& card) {
  for (TextLabel* line : m_unionLines) line->setString("");
  LMSkillUnion unions;
  unions.getAvailbleSkillUnionbyCardID(card.nCardID);
  // The card ids of the whole team, not just of the shown card, since the other members decide
  // which unions are active.
  std::vector<int> members;
  for (int i = 0; i < kSlots; ++i)
    if (const UserCard_V5* member = cardAt(i)) members.push_back(member->nCardID);
  unions.getActivateByTeam(members.data(), static_cast<int>(members.size()));
  unions.getUnActiveSkill();
  int used = 0;
  auto write = [this, &used](const std::string& text, Color3 colour) {
    // There are four lines and any further entry is dropped. Active unions are written first, so
    // they are the last to lose their place.
    if (used >= 4) return;
    m_unionLines[used]->setString(text);
    m_unionLines[used]->setColor(colour);
    ++used;
  };
  for (const CardContact* c : unions.activeSkill) write(c->name, kActiveUnion);
  for (const CardContact* c : unions.UnActiveSkill) write(c->name, kInactiveUnion);

  LMMemData* tables = LMMemData::GetInstance();
  const LMCard* base = tables->findBaseCardById(card.nCardID);
  if (!base || used >= 4) return;
  // The weapon union is looked up by the card's class and takes the next free line, after the card
  // unions.
  const WeaponContact contact = tables->findWeaponContact(base->classId);
  if (contact.cardClass <= 0) return;
  // Becomes true only if the card's weapon is found and belongs to the class the contact asks for;
  // otherwise the name is written in grey.
  bool carried = false;
  const OwnWeaponData* weapons = state()->ownWeaponData;
  if (const tagNetUserWeapon* owned = weapons ? weapons->getUserWeaponById(card.nEquipWeaponID) : nullptr)
    if (const LMWeapon* row = tables->findLMWeaponById(owned->nWeaponID))
      carried = row->getClassId() == contact.weaponClass;
  write(contact.WeaponName, carried ? kActiveUnion : kInactiveUnion);
}

void TeamLayer::createStar(int starCode) {
  // Called again whenever the shown card changes, so the old row goes first.
  destroyStar();
  if (!m_bg) return;
  const Size bg = m_bg->contentSize();
  const int n = cardrules::starCount(starCode);
  float x = 0.3f * bg.width + 15;
  for (int i = 0; i < kStars; ++i) {
    // A count of 3 gives three filled stars, with empty slots for the rest of the row.
    Sprite* star = Sprite::create(i < n ? kStar : kStarSlot);
    if (!star) star = Sprite::createEmpty();
    star->setPosition(x, 0.554f * bg.height);
    m_bg->addChild(star);
    m_stars[i] = star;
    // Each star starts from the width of the one before: on a background 640 wide with stars 30
    // wide the centres are 207, 237, 267 and so on.
    x += star->contentSize().width;
  }
}

void TeamLayer::destroyStar() {
  for (Sprite*& star : m_stars) {
    if (star) star->removeFromParent();
    // Cleared so that a second call, as from showSlot followed by createStar, finds nothing to
    // remove.
    star = nullptr;
  }
}

// Points the marker, the labels and the stars at a slot. Callers pass slots that hold a card, and
// they set m_selected themselves, because a press shows a card before it is selected.
void TeamLayer::showSlot(int slot) {
  selCardState(slot);
  const UserCard_V5* card = cardAt(slot);
  setLableData(card);
  destroyStar();
  if (card) createStar(card->cbStarLevel);
}

// [SECTION] buttons ---------------------------------------------------------------------------

void TeamLayer::menuCallBack(trestle::Node*, void* tag) {
  const int t = menuTagOf(tag);
  switch (t) {
    case kBackTag:
      switchPanel(PanelId::MainPageLayer);
      return;
    case 1:
      return;
    case kSkillTag:
      switchPanel(PanelId::SkillReplaceLayer);
      return;
    case kUpgradeTag:
      // Only the rule is chosen here; openGrowth passes it on together with the card, so both
      // growth buttons share one path.
      openGrowth(PanelId::UpLVLayer, cardrules::upgradeRefusal);
      return;
    case kEvolveTag:
      openGrowth(PanelId::EvolveLayer, cardrules::evolveRefusal);
      return;
    case kDetailTag:
      // With no card in the selected slot the tap does nothing.
      if (const UserCard_V5* card = cardAt(m_selected)) CardDetailScreens::current().getShowID(card->nItemID);
      return;
    case kPickTag:
      switchPanel(PanelId::SelUpCardLayer, newTransitionRecord(PanelId::TeamLayer, 0));
      return;
    default:
      trestle::log("error in TeamLayer's menu tag=%d", t);
      return;
  }
}

void TeamLayer::openGrowth(int panelId, const char* (*refusal)(const UserCard_V5&)) {
  const UserCard_V5* card = cardAt(m_selected);
  // The refusal rule is handed over uncalled, along with the toast holder and this panel's id as
  // the sender.
  if (card) cardgrowth::open(panelId, PanelId::TeamLayer, *card, refusal, m_toast);
}

// [SECTION] touches ----------------------------------------------------------------------------

int TeamLayer::slotAt(Point inBg, int except) const {
  // Only slots with a card count, so an empty portrait can neither be dragged nor dropped on. The
  // boxes are those of the current positions: at a drop the dragged portrait lies under the finger
  // and has to be left out through except. Passing -1 leaves out none.
  for (int i = 0; i < kSlots; ++i)
    if (i != except && m_portraits[i] && cardAt(i) && m_portraits[i]->boundingBox().containsPoint(inBg))
      return i;
  return -1;
}

bool TeamLayer::touchBegan(trestle::Touch* touch) {
  m_dragging = false;
  // A further finger while one is down is claimed but picks no slot.
  if (m_touching) return true;
  // Touches in the header band are not claimed, and m_touching stays false for them.
  if (touch->location().y > contentSize().height - kHeaderBand) return false;
  m_touching = true;
  m_began = Point();
  if (!m_bg) return true;
  const Point p = m_bg->convertTouchToNodeSpace(touch);
  const int slot = slotAt(p, -1);
  if (slot < 0) return true;
  m_dragging = true;
  m_dragStart = slot;
  // Raised above the other portraits, so it is not hidden behind them while it is dragged over the
  // row.
  m_bg->reorderChild(m_portraits[slot], kDraggedZ);
  // The pressed card is shown at once, but m_selected still holds the earlier slot; touchEnded
  // compares the two to tell a new selection from a second tap.
  showSlot(slot);
  m_began = p;
  return true;
}

void TeamLayer::touchMoved(trestle::Touch* touch) {
  if (!m_dragging || !m_bg) return;
  const Point p = m_bg->convertTouchToNodeSpace(touch);
  // The portrait stays put until the finger has gone further than kDragDistance on one axis, so a
  // slightly shaky tap does not shift it. After that its position is the finger's.
  if (std::abs(p.x - m_began.x) > kDragDistance || std::abs(p.y - m_began.y) > kDragDistance)
    m_portraits[m_dragStart]->setPosition(p);
}

void TeamLayer::touchEnded(trestle::Touch* touch) {
  m_touching = false;
  if (!m_bg) return;
  const Point p = m_bg->convertTouchToNodeSpace(touch);
  if (std::abs(p.x - m_began.x) < kDragDistance) {
    m_dragging = false;
    // A press on another card only selects it and stops here. A press on the card already selected
    // goes on to tapAt, which opens its details.
    if (m_selected != m_dragStart) {
      m_selected = m_dragStart;
      CanCelSel();
      return;
    }
  }
  if (m_dragging) {
    m_dragging = false;
    m_bg->reorderChild(m_portraits[m_dragStart], 0);
    m_selected = m_dragStart;
    // The start slot is left out, so letting go over the card's own place counts as no target and
    // it snaps back.
    const int drop = slotAt(p, m_dragStart);
    if (drop < 0) {
      CanCelSel();  // an empty slot or no slot: the card snaps back
      return;
    }
    // The order matters from here: swap the ids, let the selection follow the card to its new
    // slot, rebuild the portraits from the new ids, and only then place the marker on one of them.
    sortData(m_dragStart, drop);
    m_selected = drop;
    createCard();
    showSlot(drop);
    if (state()->effectOn) trestle::AudioPlayer::instance().playEffect(kMoveSound);
    return;
  }
  // Reached by taps on the selected card and by touches that began on no card at all.
  CanCelSel();
  tapAt(p);
}

void TeamLayer::tapAt(Point p) {
  // The touch is in the background's coordinates and the button in the area's, so the point goes
  // through world space. This button is tested first and ends the tap even when the level is too
  // low.
  if (m_refine && m_area &&
      m_refine->boundingBox().containsPoint(m_area->convertToNodeSpace(m_bg->convertToWorldSpace(p)))) {
    const UserCard_V5* card = cardAt(m_selected);
    if (userLevel() >= kRefineLevel) {
      if (card) switchPanel(PanelId::SuccinctLayer, newTransitionRecord(PanelId::TeamLayer, card->nItemID));
    } else {
      m_toast.showToast(kRefineLockedText);
    }
    return;
  }
  for (int i = 0; i < kSlots; ++i) {
    if (!m_portraits[i] || !m_portraits[i]->boundingBox().containsPoint(p)) continue;
    const UserCard_V5* card = cardAt(i);
    if (i == m_selected) {
      if (card) CardDetailScreens::current().getShowID(card->nItemID);
    } else if (!card) {
      // An empty slot opens the same picker, with the same record, as the menu's picker button.
      switchPanel(PanelId::SelUpCardLayer, newTransitionRecord(PanelId::TeamLayer, 0));
    } else {
      m_selected = i;
      showSlot(i);
    }
    return;
  }
  if (m_weapon && m_weapon->boundingBox().containsPoint(p)) {
    const UserCard_V5* card = cardAt(m_selected);
    if (!card) return;
    // The payload differs with the target: the detail panel gets the id of the equipped weapon,
    // the weapon picker the item id of the card to be equipped.
    if (card->nEquipWeaponID != -1)
      switchPanel(PanelId::WeaponDetailLayer, newTransitionRecord(PanelId::TeamLayer, card->nEquipWeaponID));
    else
      switchPanel(PanelId::SelWeaponLayer, newTransitionRecord(PanelId::TeamLayer, card->nItemID));
  }
}

void TeamLayer::sortData(int a, int b) {
  LMTeam* team = state()->team;
  if (!team || a < 0 || b < 0 || a >= kSlots || b >= kSlots) return;
  std::swap(team->id[a], team->id[b]);
  // Slot 0 is the captain's. Dropping slot 2 on slot 0 reports the card that came from slot 2, so
  // the swap has to be done first; swapping 1 and 3 reports nothing here.
  if (a == 0 || b == 0) setCaptainUp(team->id[0]);
  team->UpData();
}

// [SECTION] replies ----------------------------------------------------------------------------

// A push that finds the screen unbuilt (the panel showed before the user
// record) builds it now if it can; it never writes through the labels of a
// screen that is not there.

void TeamLayer::UpdateBattlePower() {
  if (!built()) {
    buildScreen();
    // No need to write the strength afterwards, as building the screen comes through this method
    // again and fills it.
    return;
  }
  const tagUserInfo* user = state()->userData;
  if (m_strengthLabel) m_strengthLabel->setString(std::to_string(user ? user->nBattlePower.get() : 0));
}

void TeamLayer::UpDateData() {
  if (!built()) {
    buildScreen();
    return;
  }
  // Refreshes the labels and the weapon of the selected card only; portraits, level plates and
  // stars stay as they were drawn.
  setLableData(cardAt(m_selected));
}
