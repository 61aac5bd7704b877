/*
 * Fills the fields that the card page draws and answers the touches and buttons that lead on from
 * it. Either entry stores ids and levels in the members and puts the popup on the running scene;
 * onEnter then turns them into the page's face before the page builds its nodes. Taps in the
 * scroll pane are handled in touchBegan, the menu's buttons in onButton after the page has closed
 * itself. Moves to another panel go through handOver, which still needs the members after the
 * popup has left the scene.
 */
#include "cards/CardDetailLayer.h"

#include "cards/CardDetailRules.h"
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "control/WeaponPopupSeams.h"
#include "core/AssistCardData.h"
#include "core/CardRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserFriendData.h"
#include "core/UserInfoRecords.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"

namespace {

// An owned weapon item the weapon holder does not know: no weapon table
// id, so the banner shows no weapon at all.
constexpr int kUnknownWeapon = -2;

UserCard_V5* ownCard(int itemId) {
  const OwnCardData* cards = GlobalUserData::getInstance()->ownCardData;
  return cards ? cards->getUserCardById(itemId) : nullptr;
}

}  // namespace

// --- the two forms ---------------------------------------------------------------------

bool CardDetailLayer::getShowID(int cardItemId) {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  // Tested before a member is written, so a refused second call leaves this object as it was.
  if (!scene || scene->getChildByTag(kTag)) return false;  // one popup at a time
  GlobalUserData* g = GlobalUserData::getInstance();
  m_cardItemId = cardItemId;
  bool found = false;
  if (ownCard(cardItemId)) {
    m_own = true;
    found = readOwnCard();
  } else {
    m_own = false;
    if (g->assistCardData) {
      // A match ends this loop but not the search: the friends' loop below still runs and can
      // overwrite all five fields.
      for (const auto& entry : g->assistCardData->entries()) {
        if (entry->card.nItemID != cardItemId) continue;
        m_face.baseCardId = entry->card.nCardID;
        m_upgrade = entry->card.cbExtraUpgrade;
        m_level = entry->card.cbLevel;
        m_weapon = entry->card.nEquipWeaponID;
        m_face.orderSkillId = entry->card.nOrderSkillID;
        found = true;
        break;
      }
    }
    // A friend's captain wins over a stranger's card with the same id.
    if (g->userFriendData) {
      for (const auto& f : g->userFriendData->friends()) {
        if (f->nCardItemID != cardItemId) continue;
        m_face.baseCardId = f->nCardID;
        m_upgrade = f->cbCardUpGrade;
        m_level = f->cbCardLevel;
        m_weapon = f->nWeaponID;
        m_face.orderSkillId = f->nOrderSkillID;
        found = true;
        break;
      }
    }
  }
  if (!found) {
    trestle::log("CardDetailLayer: no card with item id %d, no popup", cardItemId);
    return false;
  }
  // Own cards need the test too: readOwnCard succeeds even when the tables lack the base card.
  if (!baseCardKnown(m_face.baseCardId)) {
    trestle::log("CardDetailLayer: item %d names base card %d, not in the tables; no popup", cardItemId,
                 m_face.baseCardId);
    return false;
  }
  scene->addChild(this, 0, kTag);
  return true;
}

bool CardDetailLayer::showBaseCard(int baseCardId, int upgradeLevel, int level, int weaponId,
                                   int orderSkillId) {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene) return false;
  if (!baseCardKnown(baseCardId)) {
    trestle::log("CardDetailLayer: base card %d not in the tables; no popup", baseCardId);
    return false;
  }
  // m_own starts true and would make onEnter look for an owned card.
  m_own = false;
  m_face.baseCardId = baseCardId;
  m_upgrade = upgradeLevel;
  m_level = level;
  m_weapon = weaponId;
  m_face.orderSkillId = orderSkillId;
  scene->addChild(this, 0);
  return true;
}

// --- the shown fields --------------------------------------------------------------------

void CardDetailLayer::onEnter() {
  // The face has to be complete before the base onEnter below, which builds the page from it.
  if (!m_own) {
    readOtherCard();
  } else if (!readOwnCard()) {
    // Gone since the popup was asked for: shown as last read, without controls.
    trestle::log("CardDetailLayer: card %d is gone, shown read-only", m_cardItemId);
    m_own = false;
    m_face.growthControls = false;
  }
  CardDetailPage::onEnter();
}

void CardDetailLayer::onExit() {
  // The toast is let go first, as the base exit removes all the page's children.
  m_toast.forget();
  CardDetailPage::onExit();
}

bool CardDetailLayer::readOwnCard() {
  const UserCard_V5* card = ownCard(m_cardItemId);
  if (!card) return false;
  LMMemData* tables = LMMemData::GetInstance();
  const LMCard* base = tables->findBaseCardById(card->nCardID);
  m_face.baseCardId = card->nCardID;
  m_upgrade = card->cbExtraUpgrade;
  m_level = card->cbLevel;
  m_weapon = card->nEquipWeaponID;
  m_face.orderSkillId = card->nOrderSkillID;
  m_face.growthControls = true;
  const CardProperty* row =
      base ? tables->findCardProperty(base->star, m_level, m_upgrade, base->attackType) : nullptr;
  // Falls back in steps: the table row's star, the base card's, then the owned record's own.
  m_face.starCode = row ? row->star : (base ? base->star : card->cbStarLevel);
  m_face.levelText = std::to_string(m_level) + "/" + std::to_string(card->cbMaxLevel);
  m_face.upgradeText = std::to_string(row ? row->evolveValue : 0);
  // An owned card shows the four numbers of its own record, coloured by the extra attribute or
  // green without one (id -1); readOtherCard takes them from the table row instead.
  const int values[CardFace::kValues] = {card->nHP, card->nAttack, card->nPower, card->nSpeed};
  for (int k = 0; k < CardFace::kValues; ++k) {
    m_face.values[k] = values[k];
    const CardExt ext = tables->findCardExtByID(card->nExtAttrID[k]);
    m_face.colours[k] =
        ext.id == -1 ? trestle::Color3(0, 255, 0) : GlobalUserData::ColorTransformTo3B(ext.colour);
  }
  const OwnWeaponData* weapons = GlobalUserData::getInstance()->ownWeaponData;
  // m_weapon is an item id while the face wants a table id: -1 stays the empty slot, a known item
  // gives its nWeaponID, and anything else, a missing holder included, becomes kUnknownWeapon.
  const tagNetUserWeapon* weapon =
      m_weapon == -1 || !weapons ? nullptr : weapons->getUserWeaponById(m_weapon);
  m_face.weaponId = m_weapon == -1 ? -1 : (weapon ? weapon->nWeaponID.get() : kUnknownWeapon);
  return true;
}

// Works from the level, upgrade and weapon stored in the members, not from an owned record.
// Without a table row the four values and the upgrade read 0 and the level is the stored one.
void CardDetailLayer::readOtherCard() {
  LMMemData* tables = LMMemData::GetInstance();
  const LMCard* base = tables->findBaseCardById(m_face.baseCardId);
  const CardProperty* row =
      base ? tables->findCardProperty(base->star, m_level, m_upgrade, base->attackType) : nullptr;
  m_face.growthControls = false;
  m_face.starCode = row ? row->star : (base ? base->star : 0);
  m_face.levelText = std::to_string(row ? row->level : m_level);
  m_face.upgradeText = std::to_string(row ? row->evolveValue : 0);
  const int values[CardFace::kValues] = {row ? row->hp : 0, row ? row->attack : 0, row ? row->power : 0,
                                         row ? row->speed : 0};
  for (int k = 0; k < CardFace::kValues; ++k) {
    m_face.values[k] = values[k];
    m_face.colours[k] = trestle::Color3(0, 255, 0);
  }
  m_face.weaponId = m_weapon;
}

// --- touches and buttons --------------------------------------------------------------------

bool CardDetailLayer::touchBegan(trestle::Touch* touch) {
  // Every path returns true, so the popup claims the touch wherever it lands. With the
  // introduction up, the controls under it are not even tested.
  if (introShown()) return true;
  trestle::RefPtr<CardDetailLayer> keep(this);  // closing drops the scene's reference
  if (hitsInScroll(weaponIcon(), touch)) {
    if (!m_own) {
      // The empty slot of a read-only card does nothing and leaves the popup open.
      if (m_weapon == -1) return true;
      close();
      showWeaponID(m_weapon);
    } else if (m_weapon != -1) {
      close();
      showWeaponItemID(m_weapon);
    } else {
      close();
      handOver(PanelId::SelWeaponLayer, currentPanelId());
    }
    return true;
  }
  if (m_own && hitsInScroll(refineButton(), touch)) {
    const tagUserInfo* user = GlobalUserData::getInstance()->userData;
    // A missing user record counts as too low a level.
    if (!user || user->cbLevel < carddetail::kRefineLevel) {
      m_toast.showPrompt(carddetail::kRefineLockedText);
      return true;
    }
    close();
    handOver(PanelId::SuccinctLayer, currentPanelId());
  }
  return true;
}

// Runs after menuCallBack has taken the popup off its scene, so refusals go to the scene and not
// to m_toast. The owned card is fetched anew by id; if it is gone or the page was read-only,
// nothing happens.
void CardDetailLayer::onButton(int tag) {
  if (tag != kUpgradeTag && tag != kEvolveTag) return;  // return and the rest: closed
  const UserCard_V5* card = m_own ? ownCard(m_cardItemId) : nullptr;
  if (!card) return;
  const int from = carddetail::growthFromId(currentPanelId());
  if (tag == kUpgradeTag) {
    if (const char* refusal = carddetail::upgradeRefusal(card->cbLevel, card->cbMaxLevel)) {
      toastOnScene(refusal);
      return;
    }
    handOver(PanelId::UpLVLayer, from);
    return;
  }
  if (const char* refusal =
          carddetail::evolveRefusal(card->nEvoluteTarget, card->cbExtraUpgrade, card->cbStarLevel)) {
    toastOnScene(refusal);
    return;
  }
  handOver(PanelId::EvolveLayer, from);
}

void CardDetailLayer::handOver(int panel, int fromId) {
  // The switch stores the record on the panel showing beneath and hands it on.
  switchPanel(panel, newTransitionRecord(fromId, m_cardItemId));
}

void CardDetailLayer::toastOnScene(const char* text) {
  if (ToastLayer* toast = ToastLayer::prompt(text)) toast->addToRunningScene(kToastZ);
}
