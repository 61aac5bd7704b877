#pragma once
// The card screens' detail popups as other subsystems open them: the
// captain-detail reply (80017) for the friend and leaderboard panels shows
// another player's card; the lottery shows a card of the static table. The
// card screens implement it and install themselves; until they do,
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

  // The detail popup of another player's card on the running scene.
  virtual void openCardDetail(const DetailInfo& card) = 0;
  // The detail popup of a card of the static card table (not an owned
  // card) on the running scene; the lottery passes (id, 0, 1, -1, -1).
  virtual void showBaseCard(int /*cardId*/, int /*refineGrade*/, int /*level*/, int /*extraA*/,
                            int /*extraB*/) {}
};

class RecordingCardDetailScreens : public CardDetailScreens {
 public:
  void openCardDetail(const DetailInfo& card) override {
    ++cardDetails;
    lastCard = card;
  }

  void showBaseCard(int cardId, int refineGrade, int level, int extraA, int extraB) override {
    ++baseCards;
    lastBaseCard = {cardId, refineGrade, level, extraA, extraB};
  }

  int cardDetails = 0;
  DetailInfo lastCard;
  struct BaseCard {
    int cardId = 0, refineGrade = 0, level = 0, extraA = 0, extraB = 0;
  };
  int baseCards = 0;
  BaseCard lastBaseCard;
};
