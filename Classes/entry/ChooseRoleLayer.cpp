/*
 * Builds and runs the screen on which a player picks one of three roles. The first onEnter lays
 * out the menu, the card frame and the text panel, and m_nRole, counted from 1, decides what they
 * show. Swipes and arrows go through changeRole, role buttons through pickRole, and both end in
 * slideTo, which switches the role and its texts at once and then moves two cards. m_bIdle stays
 * false until slideDone, so no second change starts during a slide. Confirm hands m_nRole to the
 * name screen and removes this layer.
 */
#include "entry/ChooseRoleLayer.h"

#include "control/CMenuUi.h"
#include "control/TouchPriorities.h"
#include "entry/ChooseNameLayer.h"
#include "entry/EntrySprite.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;
using trestle::Rect;
using trestle::Size;

namespace {

// The order is the role number: role 1 is kRoles[0]. The first three pictures of kMenuImages
// follow the same order, so a swap here needs the same swap there.
const RoleInfo kRoles[ChooseRoleLayer::kRoleCount] = {
    {20151, "card/ka_3_188.png", "ui/liShiNZ.png", "名称：哪吒",
     "李靖之子,太乙真人之徒,曾获《三坛海会大神》头衔", "职业：力士 ",
     "肉盾型角色,拥有强大的防御能力和较高的生命值,但伤害能力不突出", "card/ka_4_188.png", "card/li.png"},
    {20255, "card/ka_3_192.png", "ui/shuShiCGB.png", "名称：申公豹",
     "姜子牙师弟,元始天尊之徒,曾获《分水将军》头衔", "职业：术士",
     "群体输出型角色,施放法宝拥有优秀的攻击范围,但自身较脆弱", "card/ka_4_192.png", "card/shu.png"},
    {20358, "card/ka_3_195.png", "ui/xiuShiTCY.png", "名称：邓婵玉",
     "土行孙妻子,邓九公之女,曾获《六合星君》头衔", "职业：修士",
     "平衡型角色,生命值,施放法宝的攻击范围和伤害都比较平均", "card/ka_4_195.png", "card/xiu.png"},
};

constexpr const char* kTitleImage = "ui/chooseRoleTiltle.png";
constexpr const char* kStripImage = "ui/chooseBntBg.png";
constexpr const char* kFrameImage = "ui/CardDetailBG.png";
constexpr const char* kPanelImage = "ui/chooseRoleBG.png";
// The place in this list decides the tag: entry 0 answers to tag 10, entry 5 to tag 15. The order
// therefore has to match kConfirmTag, kPreviousTag and kNextTag.
constexpr const char* kMenuImages[6] = {"ui/roleNZ.png",           "ui/roleCGB.png",
                                        "ui/roleTCY.png",          "ui/ChooseRoleBnt.png",
                                        "ui/chooseRoleDirBnt.png", "ui/chooseRoleDirBnt.png"};
constexpr const char* kFont = "Arial";
constexpr float kLineSize = 35;
constexpr float kTextSize = 30;
constexpr float kTextX = 60;
const trestle::Color3 kYellow(255, 255, 0);
const trestle::Color3 kWhite(255, 255, 255);

}  // namespace

// Null for 0 or 4 is the range check of changeRole and pickRole, so the arrows can ask for m_nRole
// - 1 or m_nRole + 1 without testing for the ends.
const RoleInfo* ChooseRoleLayer::role(int index) {
  return (index >= 1 && index <= kRoleCount) ? &kRoles[index - 1] : nullptr;
}

ChooseRoleLayer* ChooseRoleLayer::create() {
  auto* layer = new ChooseRoleLayer;
  if (!layer->init()) {
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool ChooseRoleLayer::init() {
  if (!Layer::init()) return false;
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void ChooseRoleLayer::openRoleChoice() {
  trestle::Director& director = trestle::Director::instance();
  trestle::Scene* scene = trestle::Scene::create();
  if (ChooseRoleLayer* layer = create()) scene->addChild(layer);
  if (director.runningScene())
    director.replaceScene(scene);
  else
    director.runWithScene(scene);
}

// A null m_frame marks a screen not yet built; entering again keeps the children and the chosen
// role instead of adding a second set.
void ChooseRoleLayer::onEnter() {
  Layer::onEnter();
  if (!m_frame) buildScreen();
}

void ChooseRoleLayer::buildScreen() {
  const Size win = trestle::Director::instance().winSize();
  trestle::Sprite* title = spriteOrBlank(kTitleImage);
  const float titleH = title->contentSize().height;
  title->setPosition(win.width / 2, win.height - titleH / 2);
  addChild(title);
  trestle::Sprite* strip = spriteOrBlank(kStripImage);
  // Stacked from the top edge down: in a window 640 high, a title of 60 is centred at 610 and a
  // strip of 40 at 560.
  strip->setPosition(win.width / 2, win.height - titleH - strip->contentSize().height / 2);
  addChild(strip);

  m_menu = CMenuUi::create();
  m_menu->createByName(const_cast<const char**>(kMenuImages), 6);
  m_menu->setItemTag(kRoleButtonTag);
  m_menu->setDeleGate(this);
  const Point places[6] = {{win.width / 5, 0.8f * win.height},      {win.width / 1.95f, 0.8f * win.height},
                           {win.width / 1.2f, 0.8f * win.height},   {win.width / 2, 0.39f * win.height},
                           {0.15f * win.width, 0.55f * win.height}, {0.9f * win.width, 0.55f * win.height}};
  for (int i = 0; i < 6; ++i) {
    if (trestle::MenuItem* item = m_menu->getItemByTag(kRoleButtonTag + i)) item->setPosition(places[i]);
  }
  // Previous and next share one picture, so this one is turned half round.
  if (trestle::MenuItem* next = m_menu->getItemByTag(kNextTag)) next->setRotation(180);
  addChild(m_menu, kMenuZ);

  m_frame = spriteOrBlank(kFrameImage);
  m_frame->setPosition(win.width / 2, 0.53f * win.height);
  addChild(m_frame, 1, kFrameTag);
  // The role number is also the card's tag, by which card() finds it. The current role starts in
  // the centre, the others wait to the right.
  for (int i = 1; i <= kRoleCount; ++i) {
    trestle::Sprite* roleCard = spriteOrBlank(kRoles[i - 1].rolePicture);
    const Size cs = roleCard->contentSize();
    trestle::Sprite* badge = spriteOrBlank(kRoles[i - 1].badge);
    badge->setPosition(0.15f * cs.width, 0.85f * cs.height);
    roleCard->addChild(badge);
    roleCard->setPosition(i == m_nRole ? centre() : waiting(true));
    m_frame->addChild(roleCard, 0, i);
  }

  trestle::Sprite* panel = spriteOrBlank(kPanelImage);
  panel->setPosition(win.width / 2, 0.175f * win.height);
  addChild(panel, 1);
  const Size ps = panel->contentSize();
  struct LabelPlace {
    float size;
    trestle::Color3 colour;
    Size box;
    float y;
  };
  // The rows follow the order showTexts fills: name, description, class, class description. On a
  // panel 200 high the first three sit at 150, 48 and 70; the last stays at 15 points whatever the
  // height.
  const LabelPlace places2[4] = {
      {kLineSize, kYellow, Size(), 0.75f * ps.height},
      {kTextSize, kWhite, Size(0.82f * ps.width, 0.5f * ps.height), 0.24f * ps.height},
      {kLineSize, kYellow, Size(), 0.35f * ps.height},
      {kTextSize, kWhite, Size(0.82f * ps.width, 0.3f * ps.height), 15}};
  for (int i = 0; i < 4; ++i) {
    const LabelPlace& p = places2[i];
    m_labels[i] = trestle::TextLabel::create("", kFont, p.size, p.box, trestle::TextAlignH::Left);
    m_labels[i]->setColor(p.colour);
    m_labels[i]->setAnchorPoint(Point(0, 0));
    m_labels[i]->setPosition(kTextX, p.y);
    panel->addChild(m_labels[i]);
  }
  showTexts();
  showArrows();
}

// In the frame's own coordinates, because the cards are its children. m_frame is not tested, so
// buildScreen must have set it.
Point ChooseRoleLayer::centre() const {
  const Size fs = m_frame->contentSize();
  return Point(fs.width / 2, fs.height / 2);
}

Point ChooseRoleLayer::waiting(bool right) const {
  // A window's width beside the centre is outside the window whatever the
  // frame's size.
  const float w = trestle::Director::instance().winSize().width;
  // With a frame 400 wide in a window 960 wide, the centre is x 200 and the waiting places are
  // 1160 and -760.
  return centre() + Point(right ? w : -w, 0);
}

trestle::Node* ChooseRoleLayer::card(int index) const {
  return m_frame ? m_frame->getChildByTag(index) : nullptr;
}

// No range check here: m_nRole starts at 1, and slideTo sets it only to an index that has passed
// role().
void ChooseRoleLayer::showTexts() {
  const RoleInfo& r = kRoles[m_nRole - 1];
  m_labels[0]->setString(r.nameLine);
  m_labels[1]->setString(r.description);
  m_labels[2]->setString(r.classLine);
  m_labels[3]->setString(r.classDescription);
}

void ChooseRoleLayer::showArrows() {
  if (trestle::MenuItem* previous = m_menu->getItemByTag(kPreviousTag)) previous->setVisible(m_nRole > 1);
  if (trestle::MenuItem* next = m_menu->getItemByTag(kNextTag)) next->setVisible(m_nRole < kRoleCount);
}

// Only direct neighbours are taken: from role 1, index 2 slides in, while index 3 is refused here
// and needs pickRole.
bool ChooseRoleLayer::changeRole(int index) {
  if (!m_bIdle || !role(index)) return false;
  if (index == m_nRole + 1) {
    slideTo(index, From::Right);
  } else if (index == m_nRole - 1) {
    slideTo(index, From::Left);
  } else {
    return false;
  }
  return true;
}

bool ChooseRoleLayer::pickRole(int index) {
  if (!m_bIdle || !role(index) || index == m_nRole) return false;
  slideTo(index, From::Waiting);
  return true;
}

// Both cards are looked up before any state changes, so a missing one leaves the role as it was
// and the layer idle. From then on m_nRole means the coming card, and a confirm during the slide
// takes that role.
void ChooseRoleLayer::slideTo(int index, From from) {
  trestle::Node* leaving = card(m_nRole);
  trestle::Node* coming = card(index);
  if (!leaving || !coming) return;
  m_bIdle = false;
  m_nLeaving = m_nRole;
  m_nRole = index;
  showTexts();
  // Next: in from the right, out to the left; previous: the reverse; a
  // role button: out to the left, in from where the card waits.
  if (from == From::Right) coming->setPosition(waiting(true));
  if (from == From::Left) coming->setPosition(waiting(false));
  leaving->runAction(trestle::MoveTo::create(kSlideSeconds, waiting(from == From::Left)));
  // Only the coming card's sequence reports the end. Without that call m_bIdle would stay false
  // and no further change would be accepted.
  coming->runAction(
      trestle::Sequence::create(trestle::MoveTo::create(kSlideSeconds, centre()),
                                trestle::Call::create(this, trestle::plain(&ChooseRoleLayer::slideDone))));
  showArrows();
}

// The old card's move is stopped first, since a step still to come would overwrite the new
// position. It is parked on the right even after leaving to the left, because pickRole starts a
// card from wherever it waits.
void ChooseRoleLayer::slideDone() {
  if (trestle::Node* old = card(m_nLeaving)) {
    old->stopAllActions();
    old->setPosition(waiting(true));
  }
  m_nLeaving = 0;
  m_bIdle = true;
}

bool ChooseRoleLayer::touchBegan(trestle::Touch* touch) {
  m_touchStart = touch->location();
  return true;
}

// Only the end of the touch has to lie in the frame. The frame's box is in this layer's space, so
// its origin is converted before the touch is compared with it. Dragging 30 points to the right
// shows the previous role, 30 to the left the next.
void ChooseRoleLayer::touchEnded(trestle::Touch* touch) {
  m_touchEnd = touch->location();
  if (!m_frame) return;
  const Rect box = m_frame->boundingBox();
  const Rect world(convertToWorldSpace(box.origin), box.size);
  if (!world.containsPoint(m_touchEnd)) return;
  const float dx = m_touchEnd.x - m_touchStart.x;
  if (dx > kSwipePoints) {
    changeRole(m_nRole - 1);
  } else if (static_cast<int>(dx) < -static_cast<int>(kSwipePoints)) {
    changeRole(m_nRole + 1);
  }
}

// Tag 11, for example, becomes pickRole(2). A refused change leaves the screen as it is, so the
// answers are not used.
void ChooseRoleLayer::menuCallBack(trestle::Node*, void* tagArg) {
  const int tag = menuTagOf(tagArg);
  switch (tag) {
    case kRoleButtonTag:
    case kRoleButtonTag + 1:
    case kRoleButtonTag + 2:
      pickRole(tag - kRoleButtonTag + 1);
      break;
    case kPreviousTag:
      changeRole(m_nRole - 1);
      break;
    case kNextTag:
      changeRole(m_nRole + 1);
      break;
    // The name screen is made before this layer goes, so the role choice stays up if that screen
    // or the running scene is missing. keep holds the layer once removeFromParent has dropped the
    // scene's reference.
    case kConfirmTag: {
      trestle::RefPtr<ChooseRoleLayer> keep(this);
      trestle::Scene* scene = trestle::Director::instance().runningScene();
      ChooseNameLayer* name = ChooseNameLayer::create();
      if (!scene || !name) return;
      name->setValue(m_nRole);
      removeFromParent(true);
      scene->addChild(name, 0, ChooseNameLayer::kTag);
      break;
    }
    default:
      break;
  }
}
