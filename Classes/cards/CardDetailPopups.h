#pragma once
// The card detail popups as the other screens open them
// (net/seams/CardDetailScreens.h): installed by the panel map once it has
// filled a multiplexer. Each call makes a new popup, which the running
// scene holds once it is added; one that is refused (see CardDetailLayer
// and DetailInfoLayer) is dropped at once. Main thread only.
#include "net/seams/CardDetailScreens.h"

class CardDetailPopups : public CardDetailScreens {
 public:
  // The process's instance, installed as the current CardDetailScreens
  // unless one is installed already (a test's recording stays).
  static void installOnce();

  void openCardDetail(const DetailInfo& card) override;
  void showBaseCard(int cardId, int upgradeLevel, int level, int weaponId, int orderSkillId) override;
  void getShowID(int cardItemId) override;
};
