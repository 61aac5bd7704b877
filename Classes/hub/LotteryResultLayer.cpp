/*
 * Plays the result of one draw as a chain of short animations: the first onEnter builds the
 * cauldron, and each stage ends with a Call that starts the next, from buildCauldron through
 * openLid, showGlow and layDrops to resultAnim and finish. A stage whose picture failed to load is
 * skipped by calling the next one directly, so the chain still reaches finish. The flag set there
 * gates both touch handlers, touchBegan and action. The sprites and drop views are children of the
 * overlay or its cauldron, and the raw pointers to them own nothing.
 */
#include "hub/LotteryResultLayer.h"

#include "control/IGuideOverlay.h"
#include "control/PanelIds.h"
#include "control/TouchPriorities.h"
#include "control/WeaponSprite.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "hub/CardUIClick.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/InstantActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/actions/RotateActions.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/AudioPlayer.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

constexpr int kTutorialStep = 4;

bool atTutorialStep4() {
  const GlobalUserData* g = GlobalUserData::getInstance();
  return g->newStep == kTutorialStep && !g->bGuideOver;
}

// What a view takes on the screen.
Size shownSize(const trestle::Node* view) {
  // A CardUI reports its own scaled size; for other views the content size is multiplied by the
  // node's scale, so an 80 wide icon at scale 0.5 counts as 40.
  if (auto* card = dynamic_cast<const CardUI*>(view)) return card->getContentScaleSize();
  return Size(view->contentSize().width * view->scaleX(), view->contentSize().height * view->scaleY());
}

// Null means the picture could not be loaded, so callers test the result before using it. The
// anchor also fixes the point around which later rotation and scaling happen.
Sprite* part(trestle::Node* parent, const char* file, Point anchor, Point at, bool hidden, float scale = 1) {
  Sprite* s = Sprite::create(file);
  if (!s) {
    trestle::log("LotteryResultLayer: no picture %s", file);
    return nullptr;
  }
  s->setAnchorPoint(anchor);
  s->setPosition(at);
  s->setVisible(!hidden);
  s->setScale(scale);
  if (parent) parent->addChild(s);
  return s;
}

}  // namespace

LotteryResultLayer* LotteryResultLayer::create(int kind, const std::vector<DropItem>& drops) {
  auto* layer = new LotteryResultLayer();
  layer->init();
  layer->m_kind = kind;
  // The layer needs its own copy: layDrops reads the drops only after the shake and the glow, long
  // after the caller's vector may be gone.
  layer->m_drops = drops;
  layer->autorelease();
  return layer;
}

// --- entering and leaving -------------------------------------------------------

void LotteryResultLayer::onEnter() {
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  Layer::onEnter();
  if (m_covered) m_covered->setVisible(false);
  m_finished = false;
  if (!m_laidOut) buildCauldron();
}

// The RefPtr has kept the covered node alive until here, so showing it again is valid even if its
// parent dropped it meanwhile. Clearing it then gives up that hold.
void LotteryResultLayer::onExit() {
  if (m_covered) m_covered->setVisible(true);
  m_covered = nullptr;
  Layer::onExit();  // leaves the touch dispatcher
}

void LotteryResultLayer::buildCauldron() {
  const Size win = trestle::Director::instance().winSize();
  // Anchored at its bottom centre, the cauldron rocks on its foot. The lid, flash and glow are
  // added to it rather than to the overlay, so they swing along.
  m_body = part(this, kBodyImage, Point(0.5f, 0), Point(win.width / 2, 0.1f * win.height), false);
  if (m_body) {
    const Size b = m_body->contentSize();
    if (Sprite* lid = Sprite::create(kLidImage)) {
      lid->setAnchorPoint(Point(0.5f, 0));
      // The lid sinks a quarter of its height into the body: with a body 200 high and a lid of 80,
      // its lower edge sits at 180.
      lid->setPosition(b.width / 2, b.height - lid->contentSize().height / 4);
      m_body->addChild(lid);
      m_lid = lid;
    }
    m_flash = part(m_body, kFlashImage, Point(0.5f, 0.5f), Point(b.width / 2, b.height), true, 0.5f);
    m_glow = part(m_body, kGlowImage, Point(0.5f, 0), Point(b.width / 2, 0.75f * b.height), true, 0.5f);
  }
  m_shine = part(this, kShineImage, Point(0.5f, 0), Point(0.6f * win.width, 0.23f * win.height), true);
  if (!m_body) {
    layDrops();  // nothing to shake: straight to the drops
    return;
  }
  using trestle::RotateTo;
  std::vector<trestle::Action*> shake;
  // One swing goes to one side, to the other and back to upright, so swings of different widths
  // can follow each other without a jump.
  auto swing = [&shake](float degrees, float seconds) {
    shake.push_back(RotateTo::create(seconds, degrees));
    shake.push_back(RotateTo::create(seconds, -degrees));
    shake.push_back(RotateTo::create(seconds, 0));
  };
  swing(5, 0.1f);
  swing(4, 0.08f);
  for (int i = 0; i < 3; ++i) swing(3, 0.06f);
  shake.push_back(trestle::Call::create(this, trestle::plain(&LotteryResultLayer::openLid)));
  m_body->runAction(trestle::Sequence::createFromVector(shake));
}

void LotteryResultLayer::openLid() {
  playEffect(kOpenSound);
  if (m_lid) m_lid->runAction(trestle::MoveBy::create(0.1f, Point(0, 50)));
  // Normally the flash's sequence leads on to showGlow; without a flash there is nothing to carry
  // that Call, so it is made here.
  if (!m_flash) {
    showGlow();
    return;
  }
  m_flash->runAction(trestle::Sequence::create(
      trestle::Show::create(), trestle::ScaleTo::create(0.1f, 1.2f), trestle::ScaleTo::create(0.1f, 0.8f),
      trestle::Call::create(this, trestle::plain(&LotteryResultLayer::showGlow))));
}

void LotteryResultLayer::showGlow() {
  if (m_lid) m_lid->removeFromParent(true);
  if (m_flash) m_flash->removeFromParent(true);
  // Removal from the parent can free both sprites, so the pointers must not outlive it.
  m_lid = m_flash = nullptr;
  if (m_shine) m_shine->setVisible(true);
  if (!m_glow) {
    layDrops();
    return;
  }
  m_glow->setVisible(true);
  m_glow->runAction(
      trestle::Sequence::create(trestle::ScaleTo::create(0.1f, 1.8f), trestle::ScaleTo::create(0.1f, 1.2f),
                                trestle::Call::create(this, trestle::plain(&LotteryResultLayer::layDrops))));
}

void LotteryResultLayer::layDrops() {
  playEffect(kDropSound);
  resultAnim(m_kind, m_drops);
}

void LotteryResultLayer::playEffect(const char* file) {
  if (GlobalUserData::getInstance()->effectOn) trestle::AudioPlayer::instance().playEffect(file);
}

// --- the drops ----------------------------------------------------------------------

trestle::Node* LotteryResultLayer::getImageName(int type, int id) {
  LMMemData* tables = LMMemData::GetInstance();
  const LMCard* card = nullptr;
  int weaponId = 0;
  bool fragment = false;
  switch (type) {
    case kDropCard:
      card = tables->findBaseCardById(id);
      break;
    case kDropCardFrag:
      if (const Frag* frag = tables->findGCardFragById(id)) card = tables->findBaseCardById(frag->targetId);
      fragment = true;
      break;
    case kDropWeapon:
      if (tables->findLMWeaponById(id)) weaponId = id;
      break;
    case kDropWeaponFrag:
      if (const Frag* frag = tables->findGWeaponFragById(id))
        if (tables->findLMWeaponById(frag->targetId)) weaponId = frag->targetId;
      fragment = true;
      break;
    default:
      break;
  }
  if (card) {
    auto* view = new CardUIClick();
    view->createCardUI(card->id);
    if (fragment) view->addFrag();
    view->setLittle();
    // action opens the detail from this card, so a card fragment leads to the detail of the whole
    // card.
    view->setBaseCard(card);
    view->setActionListener(this);
    view->autorelease();
    return view;
  }
  if (weaponId) {
    auto* view = new WeaponSprite();
    view->createWeapon(weaponId);
    if (fragment) view->setFrag();
    view->autorelease();
    return view;
  }
  trestle::log("LotteryResultLayer: no view for drop type %d id %d", type, id);
  return nullptr;
}

void LotteryResultLayer::resultAnim(int, const std::vector<DropItem>& drops) {
  m_laidOut = true;
  m_views.clear();
  const Size win = trestle::Director::instance().winSize();
  trestle::Node* last = nullptr;
  for (const DropItem& drop : drops) {
    trestle::Node* view = getImageName(drop.nType, drop.nID);
    // Nulls are stored too, which keeps the index here equal to the drop's index; the row and slot
    // below are computed from it.
    m_views.push_back(view);
    if (!view) continue;
    addChild(view);
    last = view;
  }
  if (!last) {
    finish();  // nothing to show must not keep the screen blocked
    return;
  }
  auto done = [this] { return trestle::Call::create(this, trestle::plain(&LotteryResultLayer::finish)); };

  // Counts the drops, not the views: two drops of which one has no view still fly to their row.
  // With a single drop, last is certainly its view.
  if (drops.size() == 1) {
    const int type = drops.front().nType;
    const float growth = type == kDropCard || type == kDropCardFrag ? kCardGrowth : kWeaponGrowth;
    last->setPosition(win.width / 2, 0.45f * win.height);
    last->runAction(trestle::Sequence::create(trestle::ScaleTo::create(0.1f, growth), done()));
    return;
  }
  for (size_t i = 0; i < m_views.size(); ++i) {
    trestle::Node* view = m_views[i];
    if (!view) continue;
    const Size s = shownSize(view);
    const int w = static_cast<int>(s.width + 20);
    const int h = static_cast<int>(s.height);
    // Spreads five views over the full width. With a window 640 wide and a card of 100, w is 120
    // and step is (640 - 600) / 4 + 120 = 130, giving centres at 60, 190, 320, 450 and 580.
    const int step = static_cast<int>((win.width - kRowLength * w) / (kRowLength - 1) + w);
    const bool upper = i < static_cast<size_t>(kRowLength);
    const int slot = static_cast<int>(upper ? i : i - kRowLength);
    // In a window 960 high with views of 130, the upper row lies at 528 and the lower at 528 - 130
    // - 30 = 368. Drop 5 takes slot 0 of the lower row.
    const Point to(slot * step + w / 2.0f, upper ? 0.55f * win.height : 0.55f * win.height - h - 30);
    view->setPosition(win.width / 2, 0.3f * win.height);
    auto* fly = trestle::MoveTo::create(kFlySeconds, to);
    // All flights start together and last equally long, so one finish on the last view covers them
    // all. It hangs on the last view rather than the last drop, which may have none.
    if (view == last)
      view->runAction(trestle::Sequence::create(fly, done()));
    else
      view->runAction(fly);
  }
}

void LotteryResultLayer::finish() {
  m_finished = true;
}

// --- touches ----------------------------------------------------------------------

void LotteryResultLayer::action(trestle::Node* sender) {
  auto* card = dynamic_cast<CardUIClick*>(sender);
  if (!m_finished || !card || !card->baseCard()) return;
  CardDetailScreens::current().showBaseCard(card->baseCard()->id, 0, 1, -1, -1);
}

bool LotteryResultLayer::touchBegan(trestle::Touch*) {
  if (!m_finished) return true;  // swallowed until the last drop has landed
  if (atTutorialStep4()) {
    if (trestle::Scene* scene = trestle::Director::instance().runningScene()) {
      // Takes away an earlier pointer with this tag first, so that they do not pile up on the
      // scene.
      scene->removeChildByTag(kGuideTag, true);
      if (IGuideOverlay* guide = makeGuideOverlay()) {
        guide->setXYWH(9, 3, 102, 95);
        guide->setCurrentLayerId(PanelId::LotteryLayer, 1);
        scene->addChild(guide->overlayNode(), 0, kGuideTag);
      }
    }
  }
  // Leaving the parent may release the last reference to this overlay; the extra one keeps the
  // object alive until the function returns.
  trestle::RefPtr<LotteryResultLayer> keep(this);
  removeFromParent(true);
  return true;
}
