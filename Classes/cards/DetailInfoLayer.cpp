/*
 * Turns a server record into the data the card page draws, then puts the popup on the running
 * scene. Both checks come before the first write, so a refused record leaves the popup as it was.
 */
#include "cards/DetailInfoLayer.h"

#include "core/CardRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

DetailInfoLayer* DetailInfoLayer::create() {
  auto* popup = new DetailInfoLayer();
  popup->autorelease();
  return popup;
}

bool DetailInfoLayer::setDetailInfo(const DetailInfo& info) {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene) return false;
  LMMemData* tables = LMMemData::GetInstance();
  const LMCard* base = tables->findBaseCardById(info.nCardID);
  if (!base) {
    trestle::log("DetailInfoLayer: base card %d not in the tables; no popup", info.nCardID);
    return false;
  }
  m_info = info;
  m_face.baseCardId = info.nCardID;
  m_face.starCode = base->star;
  m_face.levelText = std::to_string(info.nLevel);
  m_face.upgradeText = std::to_string(info.nUpGrade);
  const int values[CardFace::kValues] = {info.nHP, info.nAttack, info.nPower, info.nSpeed};
  for (int k = 0; k < CardFace::kValues; ++k) {
    m_face.values[k] = values[k];
    // A value whose attribute lookup gives id -1 is coloured plain green; otherwise the
    // attribute's own colour is used. The values above and nExtAttrID must keep one order, as k
    // indexes both.
    const CardExt ext = tables->findCardExtByID(info.nExtAttrID[k]);
    m_face.colours[k] =
        ext.id == -1 ? trestle::Color3(0, 255, 0) : GlobalUserData::ColorTransformTo3B(ext.colour);
  }
  m_face.weaponId = info.nWeaponID;
  m_face.unknownWeaponAsEmpty = true;
  m_face.orderSkillId = info.nOrderSkillID;
  m_face.growthControls = false;
  scene->addChild(this, 0);
  return true;
}
