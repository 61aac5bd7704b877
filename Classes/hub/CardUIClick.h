#pragma once
// A card portrait that reports touches: the lottery's drops. A touch that
// begins on the visible card goes to its listener and is claimed (priority
// -128, swallowing), so it reaches nothing under the card; touches beside
// it are left to others.
#include "control/CardUI.h"
#include "trestle/runtime/TouchDispatcher.h"

class ActionListener;
struct LMCard;

class CardUIClick : public CardUI, public trestle::TouchTarget {
 public:
  CardUIClick() = default;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;
  void touchMoved(trestle::Touch*) override {}
  void touchEnded(trestle::Touch*) override {}
  virtual void setActionListener(ActionListener* listener) { m_listener = listener; }

  // The base card shown (a record of the static card table; not owned).
  void setBaseCard(const LMCard* card) { m_card = card; }
  const LMCard* baseCard() const { return m_card; }
  ActionListener* listener() const { return m_listener; }

 private:
  ActionListener* m_listener = nullptr;  // not owned
  const LMCard* m_card = nullptr;
};
