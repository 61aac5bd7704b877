#pragma once
// The campaign world with the real helper choice (24) and line-up
// confirmation (25), the pictures their rows and cards use, a small card
// table (base cards 1001 to 1003), own cards, battle slots and the reply
// builders of the friend list, the strangers' helper list and the captain
// card. The card detail popups are a RecordingCardDetailScreens.
#include <string>
#include <vector>

#include "CampaignWorld.h"
#include "net/seams/CardDetailScreens.h"

class AssistFriendListView;
class ConfirmArmy;

namespace campaigntest {

constexpr int kScene = 10203;
// Own cards: item ids 1 to 5 (base cards 1001, 1002, 1003, 1001, 1002,
// level 10 + id, upgrade = id).
constexpr int kOwnCards = 5;

struct FriendRow {
  int userId;
  int cardItemId;
  int helps = 0;
  int cardId = 1002;
  int level = 20;
  int upgrade = 2;
};
struct StrangerRow {
  int userId;
  int cardItemId;
  int cardId = 1003;
  int level = 30;
  int upgrade = 4;
};

Bytes friendsReply(const std::vector<FriendRow>& rows);       // 50001
Bytes strangersReply(const std::vector<StrangerRow>& rows);   // 40005
// 80017 with an 81-byte card record written at its offsets.
Bytes captainReply(int cardId, int level, int upgrade, int orderSkill, int hp, int attack, int power, int speed,
                   int weapon, const int (&extra)[4]);

class LineUpWorld : public CampaignWorld {
 protected:
  void SetUp() override;
  void TearDown() override;
  trestle::Layer* makePanel(int id) override;

  AssistFriendListView* helperChoice() const;
  ConfirmArmy* lineUp() const;
  // The six battle slots.
  void setSlots(const std::vector<int>& ids);
  std::vector<int> slots() const;

  RecordingCardDetailScreens details;
};

}  // namespace campaigntest
