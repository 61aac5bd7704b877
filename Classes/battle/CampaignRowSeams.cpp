/*
 * Copies a CampaignRow field by field into a BtnUseCopy::Cell and has addBtnMenuSelf build the
 * sprite; a field added to both structs must be copied here too.
 */
#include "control/CampaignRowSeams.h"

#include "battle/BtnUseCopy.h"

trestle::Sprite* campaignRow(const CampaignRow& row) {
  BtnUseCopy::Cell cell;
  cell.isStage = row.isStage;
  cell.picture = row.picture;
  cell.state = row.state;
  cell.name = row.name;
  cell.staminaText = row.staminaText;
  cell.showCount = row.showCount;
  cell.triesLeft = row.triesLeft;
  cell.levelRequired = row.levelRequired;
  cell.playerLevel = row.playerLevel;
  cell.id = row.id;
  cell.background = row.background;
  return BtnUseCopy::addBtnMenuSelf(cell);
}
