#pragma once
// The card detail popup over the running scene, in two forms:
//
//   getShowID(card item id): the card is looked up in the player's cards
//   (the warehouse included; with the upgrade, evolve and refine controls),
//   else among the stranger helpers, then the friends' captains (a friend
//   match wins over a stranger's; both read-only). One such popup at a
//   time: it lies on the scene with tag kTag, and a second call while one
//   shows adds nothing.
//
//   showBaseCard(base card id, upgrade, level, weapon id, order skill id):
//   a card of the tables, read-only, no tag. -1: no weapon, no order skill.
//   The weapon is a weapon table id; a caller passing a card's weapon item
//   id (the card picker) gets no weapon shown unless the table has that id.
//
// An item id that no source holds, or a base card the tables lack, opens
// nothing (logged): the page would be a black screen without a button.
//
// Records out (own card; the popup closes first): upgrade {from, item} to
// 20, evolve to 21, refine {panel, item} to 63, the empty weapon slot
// {panel, item} to 16. `from` is the panel showing beneath, or 0xFFFFFF
// over the card picker (22). Refusals are toasts on the running scene; the
// refine refusal below level 50 is a toast on the popup, which stays. The
// weapon icon opens the weapon popup: the owned weapon by its item id, a
// read-only card's weapon by its weapon id.
//
// No pointer into the card holders is kept: the card is looked up again
// by item id whenever the popup reads it (a card list push frees them).
#include "cards/CardDetailPage.h"
#include "control/PanelToast.h"

class CardDetailLayer : public CardDetailPage {
 public:
  static constexpr int kTag = 98765;
  static constexpr int kToastZ = 10;

  // The caller releases its reference after one of the two entries; the
  // scene holds the popup. Each returns whether the popup was added.
  bool getShowID(int cardItemId);
  bool showBaseCard(int baseCardId, int upgradeLevel, int level, int weaponId, int orderSkillId);

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;

  int cardItemId() const { return m_cardItemId; }
  bool own() const { return m_own; }
  ToastLayer* toast() const { return m_toast.current(); }

 protected:
  void onButton(int tag) override;

 private:
  // The shown fields of an own card, re-read by item id; false when the
  // card is gone.
  bool readOwnCard();
  void readOtherCard();
  void handOver(int panel, int fromId);
  static void toastOnScene(const char* text);

  int m_cardItemId = -1;
  bool m_own = true;
  int m_upgrade = 0;
  int m_level = 0;
  int m_weapon = -1;  // own card: the weapon item id; else a weapon id
  PanelToast m_toast{this, kToastZ};
};
