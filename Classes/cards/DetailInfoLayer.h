#pragma once
// Another player's captain card, read-only, with the values the server
// sent (reply 80017 through DetailInfo): level, upgrade level, the four
// values coloured by their extra attributes, the weapon (a weapon table
// id; -1 or an id the table lacks: the empty slot, which does not react),
// the order skill. Only the return button (centred) and the introduction
// toggle. Added to the running scene at z 0 without a tag: a second reply
// while one shows lays a second one on top.
//
// A record whose base card the tables lack opens nothing (logged): the
// page would be a black screen without a button.
#include "cards/CardDetailPage.h"
#include "net/commands/DetailInfo.h"

class DetailInfoLayer : public CardDetailPage {
 public:
  // Autoreleased; null when initialisation fails.
  static DetailInfoLayer* create();

  // Copies the record and adds the popup to the running scene; false (not
  // added) without a scene or for a base card the tables lack.
  bool setDetailInfo(const DetailInfo& info);

  const DetailInfo& info() const { return m_info; }

 private:
  DetailInfo m_info;
};
