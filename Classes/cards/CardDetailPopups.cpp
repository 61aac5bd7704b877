/*
 * Turns each request for a card detail into a fresh popup and passes the card's numbers on;
 * whether the popup appears is left to the popup, and nothing is kept between calls.
 */
#include "cards/CardDetailPopups.h"

#include "cards/CardDetailLayer.h"
#include "cards/DetailInfoLayer.h"

void CardDetailPopups::installOnce() {
  static CardDetailPopups popups;
  if (!CardDetailScreens::hasInstalled()) CardDetailScreens::install(&popups);
}

void CardDetailPopups::openCardDetail(const DetailInfo& card) {
  // This popup comes from create(), so no reference is released here, unlike below.
  if (DetailInfoLayer* popup = DetailInfoLayer::create()) popup->setDetailInfo(card);
}

void CardDetailPopups::showBaseCard(int cardId, int upgradeLevel, int level, int weaponId, int orderSkillId) {
  auto* popup = new CardDetailLayer();
  popup->showBaseCard(cardId, upgradeLevel, level, weaponId, orderSkillId);
  popup->release();  // the scene holds an added popup
}

void CardDetailPopups::getShowID(int cardItemId) {
  auto* popup = new CardDetailLayer();
  popup->getShowID(cardItemId);
  popup->release();
}
