#pragma once
// What the captain-detail reply (80017) opens for the friend and
// leaderboard panels: the detail popup of another player's card on the
// running scene. The card screens implement it and install themselves;
// until they do, RecordingCardDetailScreens keeps what was asked and tests
// read it. Main thread only.
#include "net/DetailInfo.h"

class CardDetailScreens {
 public:
  virtual ~CardDetailScreens() = default;

  // The installed implementation, or the process's recording one.
  static CardDetailScreens& current();
  // Not owned; null restores the recording one.
  static void install(CardDetailScreens* screens);

  virtual void openCardDetail(const DetailInfo& card) = 0;
};

class RecordingCardDetailScreens : public CardDetailScreens {
 public:
  void openCardDetail(const DetailInfo& card) override {
    ++cardDetails;
    lastCard = card;
  }

  int cardDetails = 0;
  DetailInfo lastCard;
};
