#pragma once
// The kinds of item the server names by (kind, id) in rewards and mail
// attachments, and the name of such an item from the static tables.
//
// The same numbering serves the task rewards, the mail attachments and the
// other reward records: 1 to 5 name a table row by id, 6 to 8 are amounts.
enum ItemKind {
  kItemCard = 1,        // base card id
  kItemGoods = 2,       // goods id
  kItemCardFrag = 3,    // card fragment id
  kItemWeapon = 4,      // weapon id
  kItemWeaponFrag = 5,  // weapon fragment id
  kItemGold = 6,
  kItemSilver = 7,
  kItemStamina = 8,
};

// The table name of a kind 1 to 5 item (LMMemData), or null when its table
// lacks the id or the kind names no table row.
const char* tableItemName(int kind, int id);
