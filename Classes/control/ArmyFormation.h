#pragma once
// The formation grid: up to six card pictures on fixed places. Dragging a
// card onto another place swaps the two (cards and the owner's item ids); a
// short tap reports the card instead. The owner decides the cards, places
// and what a tap means through ArmyFormationDelegate; a swap reorders the
// owner's id array in place (for the line-up confirmation: the battle slots
// themselves).
//
// Touches: targeted at priority 0, swallowing the touches it claims (those
// that begin on a card). A touch counts as a tap when the last position
// reported before the finger lifted lies less than 10 points from the start
// on both axes.
//
// While the tutorial is at step 1 the grid shows the tutorial overlay over
// place 1 (once in the life of the process) and accepts only the drop of
// card 1 onto place 4.
#include "control/ArmyCard.h"
#include "control/ArmyFormationDelegate.h"
#include "trestle/nodes/Layer.h"

class CardUI;

class ArmyFormation : public trestle::Layer {
 public:
  static constexpr int kPlaceCount = 6;
  static constexpr int kTouchPriority = 0;
  static constexpr int kDragZ = 6;
  // A tap moves less than this on both axes.
  static constexpr float kTapSlop = 10;

  // Touch enabled, empty places. Made with `new`; the owner adds it to its
  // node.
  ArmyFormation();

  // Before the grid is added to its parent. Not owned.
  void setArmyFormationDelegate(ArmyFormationDelegate* delegate, bool side);
  // Off: every touch is ignored (no drag, no tap).
  void setIsTouch(bool on) { m_touchOn = on; }
  bool isTouch() const { return m_touchOn; }

  // Builds the places after the layer's own entry.
  void onEnter() override;
  // After the layer's exit the tutorial overlay goes, unless the tutorial
  // is finished.
  void onExit() override;

  bool touchBegan(trestle::Touch* touch) override;
  void touchMoved(trestle::Touch* touch) override;
  void touchEnded(trestle::Touch* touch) override;
  void touchCancelled(trestle::Touch* touch) override;

  // Moves a card by the touch's movement since its previous position.
  void move(CardUI* card, trestle::Touch* touch);
  // The drop of the card of place `index`: swap with the first other place
  // whose home lies within half the card's on-screen size of the card, or
  // back home.
  void isCoverToCard(int index, trestle::Point point);

  const ArmyCard& place(int index) const { return m_places[index]; }
  // Takes the card of place `index` off the grid; the place stays empty.
  void removeCard(int index);
  const ArrCardIteamID& idList() const { return m_list; }

 private:
  void createArmyCard();
  void clearPlaces();
  void formationTip(int index);
  void returnHome(int index);
  int draggingPlace() const;

  ArmyFormationDelegate* m_delegate = nullptr;
  ArmyCard m_places[kPlaceCount];
  ArrCardIteamID m_list;
  trestle::Point m_touchStart;  // GL
  bool m_tapped = false;
  bool m_touchOn = true;
  bool m_side = false;
};
