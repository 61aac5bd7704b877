#pragma once
// The card screens' detail popups as other subsystems open them: the
// captain-detail reply (80017) for the friend and leaderboard panels shows
// another player's card; the lottery shows a card of the static table; the
// card, weapon and fragment screens show a card by its item id. The card
// screens implement it and install themselves; until they do,
// RecordingCardDetailScreens keeps what was asked and tests read it. Main
// thread only.
#include "net/commands/DetailInfo.h"

class CardDetailScreens {
 public:
  virtual ~CardDetailScreens() = default;

  // The installed implementation, or the process's recording one.
  static CardDetailScreens& current();
  // Not owned; null restores the recording one.
  static void install(CardDetailScreens* screens);
  // Whether one is installed (the game's popups, or a test's recording).
  static bool hasInstalled();

  // The detail popup of another player's card on the running scene.
  virtual void openCardDetail(const DetailInfo& card) = 0;
  // The detail popup of a card of the static card table (not an owned
  // card) on the running scene; -1 means none for the weapon and the order
  // skill. The lottery passes (id, 0, 1, -1, -1).
  virtual void showBaseCard(int /*cardId*/, int /*upgradeLevel*/, int /*level*/,
                            int /*weaponId*/, int /*orderSkillId*/) {}
  // The detail popup of a card by its item id: the player's own card (also
  // in the warehouse) with its growth controls, or a helper's or a friend's
  // captain read-only. One such popup at a time.
  virtual void getShowID(int /*cardItemId*/) {}
};

class RecordingCardDetailScreens : public CardDetailScreens {
 public:
  void openCardDetail(const DetailInfo& card) override {
    ++cardDetails;
    lastCard = card;
  }

  void showBaseCard(int cardId, int upgradeLevel, int level, int weaponId,
                    int orderSkillId) override {
    ++baseCards;
    lastBaseCard = {cardId, upgradeLevel, level, weaponId, orderSkillId};
  }

  void getShowID(int cardItemId) override {
    ++shownIds;
    lastShownId = cardItemId;
  }

  int cardDetails = 0;
  DetailInfo lastCard;
  struct BaseCard {
    int cardId = 0, upgradeLevel = 0, level = 0, weaponId = 0, orderSkillId = 0;
  };
  int baseCards = 0;
  BaseCard lastBaseCard;
  int shownIds = 0;
  int lastShownId = 0;
};
