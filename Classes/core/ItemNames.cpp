/*
 * Maps an item kind and id to a display name by searching that kind's static table; card, goods
 * and fragment names point into the row found, not to a copy.
 */
#include "core/ItemNames.h"

#include "core/ItemRecords.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/LMWeapon.h"

const char* tableItemName(int kind, int id) {
  LMMemData* tables = LMMemData::GetInstance();
  switch (kind) {
    case kItemCard:
      if (const LMCard* card = tables->findBaseCardById(id)) return card->name.c_str();
      return nullptr;
    case kItemGoods:
      if (const Goods* goods = tables->findGoodById(id)) return goods->dis.c_str();
      return nullptr;
    case kItemCardFrag:
      if (const Frag* frag = tables->findGCardFragById(id)) return frag->name;  // always 0-terminated
      return nullptr;
    case kItemWeapon:
      if (const LMWeapon* weapon = tables->findLMWeaponById(id)) return weapon->getName();
      return nullptr;
    case kItemWeaponFrag:
      if (const Frag* frag = tables->findGWeaponFragById(id)) return frag->name;
      return nullptr;
    // Amounts such as kItemGold (6) end here like unknown kinds, so null does not always mean a
    // missing row.
    default:
      return nullptr;
  }
}
