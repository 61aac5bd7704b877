/*
 * Turns the owner's answers into draggable card pictures and drags into swaps of the owner's
 * order. The delegate must be set before the grid enters, because entry is when `createArmyCard`
 * asks it for the list and the places. A touch then marks one place as dragging, moves its
 * picture, and on release is reported as a tap where it qualifies before `isCoverToCard` settles
 * where the card rests. `m_places` and `m_list.ids` share their indexes, so whatever reorders one
 * must reorder the other.
 */
#include "control/ArmyFormation.h"

#include <utility>

#include "control/CardUI.h"
#include "control/IGuideOverlay.h"
#include "control/PanelIds.h"
#include "core/GlobalUserData.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;
using trestle::Rect;
using trestle::Size;

namespace {

// The tutorial's line-up steps: the overlay over place 1 when the grid is
// first built, and the one over the confirm button after the accepted drop.
constexpr int kTipPlace = 1;
// Places count from 0, so the lesson moves the card of the second place onto the fifth.
constexpr int kTipTarget = 4;
constexpr int kLineUpPanel = PanelId::ConfirmArmy;

}  // namespace

ArmyFormation::ArmyFormation() {
  init();
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
}

void ArmyFormation::setArmyFormationDelegate(ArmyFormationDelegate* delegate, bool side) {
  m_delegate = delegate;
  m_side = side;
}

void ArmyFormation::onEnter() {
  trestle::Layer::onEnter();
  createArmyCard();
}

void ArmyFormation::onExit() {
  trestle::Layer::onExit();
  if (!GlobalUserData::getInstance()->bGuideOver) removeGuideOverlay();
}

void ArmyFormation::clearPlaces() {
  for (ArmyCard& p : m_places) {
    if (p.card) removeChild(p.card, true);
    p = ArmyCard();
  }
  // Only the pointer is forgotten here; the id array belongs to the owner and is not freed.
  m_list = ArrCardIteamID();
}

// The home survives the reset, so the empty place can still receive a dropped card. The owner's id
// entry is left as it is.
void ArmyFormation::removeCard(int index) {
  if (index < 0 || index >= kPlaceCount || !m_places[index].card) return;
  ArmyCard& p = m_places[index];
  removeChild(p.card, true);
  const trestle::Point home = p.home;
  p = ArmyCard();
  p.home = home;
  p.tag = -1;
}

void ArmyFormation::createArmyCard() {
  // A grid that enters again builds its places anew.
  clearPlaces();
  GlobalUserData* user = GlobalUserData::getInstance();
  // Outside the story intro, a player without battle card ids gets an empty grid, and the owner is
  // not asked at all.
  if (!user->bStoryIntro && !user->battleCardId) return;
  if (!m_delegate) return;

  m_delegate->ArmyFormationForNum(&m_list, m_side);
  // The owner's count indexes six places and its own array: never more.
  if (m_list.count < 0 || m_list.count > kPlaceCount) {
    trestle::log("ArmyFormation: %d places asked, %d used", m_list.count, m_list.count < 0 ? 0 : kPlaceCount);
    // A count of 8 becomes 6 and one of -2 becomes 0, which keeps the loops here and in
    // `isCoverToCard` inside `m_places`.
    m_list.count = m_list.count < 0 ? 0 : kPlaceCount;
  }

  Size size = contentSize();
  for (int i = 0; i < m_list.count; ++i) {
    ArmyCard& place = m_places[i];
    m_delegate->ArmyFormationForCard(&place, i, size, m_side);
    if (!place.card) continue;
    place.card->setPosition(place.home);
    place.card->setTag(place.tag);
    // `addChild` has to come before the release: it takes the parent's reference, without which
    // dropping the creation reference could destroy the picture.
    addChild(place.card);
    place.card->release();  // the grid holds the picture now
    formationTip(i);
  }
}

void ArmyFormation::formationTip(int index) {
  GlobalUserData* user = GlobalUserData::getInstance();
  if (user->bStoryIntro || user->bGuideOver || user->newStep != 1 || index != kTipPlace ||
      user->bFormationTip)
    return;
  // Set before the overlay is made, so a failed creation is not tried again on a later entry.
  user->bFormationTip = 1;
  IGuideOverlay* overlay = makeGuideOverlay();
  if (overlay) {
    Size card = m_places[index].card->getContentScaleSize();
    overlay->setXYWH(265, 582, static_cast<int>(card.width), static_cast<int>(card.height + 25));
    overlay->setCurrentLayerId(kLineUpPanel, 1);
    overlay->setArrowMove(455);
  }
  showGuideOverlay(overlay);
}

int ArmyFormation::draggingPlace() const {
  for (int i = 0; i < kPlaceCount; ++i)
    if (m_places[i].card && m_places[i].dragging) return i;
  return -1;
}

bool ArmyFormation::touchBegan(trestle::Touch* touch) {
  if (!m_touchOn) return false;
  m_touchStart = touch->location();
  m_tapped = false;
  // Where cards overlap, the lowest place index wins, whatever is drawn on top.
  for (ArmyCard& p : m_places) {
    if (!p.card) continue;
    Point local = p.card->convertToNodeSpace(m_touchStart);
    // The point is in the card's own space, where its scale is already undone, so the unscaled
    // texture size is the right bound.
    if (!Rect(Point(), p.card->textureRect().size).containsPoint(local)) continue;
    p.dragging = true;
    reorderChild(p.card, kDragZ);
    return true;
  }
  return false;
}

void ArmyFormation::move(CardUI* card, trestle::Touch* touch) {
  if (!card || !touch) return;
  // Adding the movement, not jumping to the finger, keeps the spot where the card was grabbed
  // under the finger.
  card->setPosition(card->position() + (touch->location() - touch->previousLocation()));
}

void ArmyFormation::touchMoved(trestle::Touch* touch) {
  if (!m_touchOn) return;
  int i = draggingPlace();
  if (i >= 0) move(m_places[i].card, touch);
}

void ArmyFormation::touchEnded(trestle::Touch* touch) {
  if (!m_touchOn) return;
  trestle::RefPtr<ArmyFormation> keep(this);  // a tap may make the owner drop the grid
  // An end event brings no new position: the touch's location is the last
  // one reported before the finger lifted.
  Point d = m_touchStart - touch->location();
  // From a start of (100, 200), a last point of (109, 195) gives (-9, 5) and is a tap; (110, 200)
  // gives -10 on x and is a drag.
  m_tapped = -kTapSlop < d.x && d.x < kTapSlop && -kTapSlop < d.y && d.y < kTapSlop;
  int i = draggingPlace();
  if (i < 0) return;
  if (m_delegate && m_tapped) {
    m_delegate->ArmyFormationForTouchCard(m_places[i].card->tag(), m_side);
    m_tapped = false;
  }
  // The place is read again after the owner's callback, since that call may have removed or
  // replaced its card. A tap also runs through the drop test below, which puts back a card that
  // slipped a few points.
  ArmyCard& p = m_places[i];
  if (!p.card) return;  // the owner rebuilt the grid
  reorderChild(p.card, 0);
  p.dragging = false;
  isCoverToCard(i, touch->location());
}

void ArmyFormation::touchCancelled(trestle::Touch*) {
  // A cancelled drag changes nothing: the card goes back to its place.
  int i = draggingPlace();
  if (i < 0) return;
  reorderChild(m_places[i].card, 0);
  m_places[i].dragging = false;
  returnHome(i);
}

void ArmyFormation::returnHome(int index) {
  if (m_places[index].card) m_places[index].card->setPosition(m_places[index].home);
}

void ArmyFormation::isCoverToCard(int index, Point) {
  if (!m_delegate || index < 0 || index >= kPlaceCount || !m_places[index].card) return;
  CardUI* card = m_places[index].card;
  Size half = card->getContentScaleSize();
  half = Size(half.width / 2, half.height / 2);
  // Both rectangles use a position as their corner and half the card's size, so they meet when the
  // two positions differ by less than half a card on each axis. For a card of 100 by 140, a drop
  // 40 right and 50 above another home hits it; one 60 to the right misses.
  const Rect cardRect(card->position(), half);

  // Only the places the owner asked for: the others have no id entry.
  int target = -1;
  for (int j = 0; j < m_list.count; ++j) {
    if (j == index) continue;
    if (Rect(m_places[j].home, half).intersectsRect(cardRect)) {
      target = j;
      // The first hit in place order is taken, not the nearest one.
      break;
    }
  }

  GlobalUserData* user = GlobalUserData::getInstance();
  if (!user->bGuideOver && user->newStep == 1) {
    // A drop that hit no place has target -1 and is refused here too.
    if (index != kTipPlace || target != kTipTarget) {
      returnHome(index);
      return;
    }
    IGuideOverlay* overlay = makeGuideOverlay();
    if (overlay) {
      overlay->setXYWH(246, 140, 227, 67);
      overlay->setCurrentLayerId(kLineUpPanel, 0);
    }
    showGuideOverlay(overlay);
  }

  if (target < 0) {
    returnHome(index);
    return;
  }
  ArmyCard& from = m_places[index];
  ArmyCard& to = m_places[target];
  card->setPosition(to.home);
  if (to.card) to.card->setPosition(from.home);
  // Homes stay with the places while pictures and ids trade: dragging place 0 onto place 2 turns
  // ids {11, 12, 13} into {13, 12, 11}. An empty target works as well, leaving the source place
  // empty.
  std::swap(from.card, to.card);
  if (m_list.ids) std::swap(m_list.ids[index], m_list.ids[target]);
  m_delegate->ArmyFormationForArrIteamID(&m_list, m_side);
}
