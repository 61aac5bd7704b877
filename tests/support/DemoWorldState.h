#pragma once
// What the demo's game server remembers of the player between requests:
// only what a later reply must agree with.
#include <string>
#include <vector>

namespace testsupport {

struct DemoCard {
  int itemId;
  int cardId;      // a row of the sample card table
  int star;        // its star code there
  int attackType;  // and its attack type
  int level;
  bool captain;
  int evolvesInto = -1;  // the base card it evolves into, -1 none
  int upgrade = 0;
  int orderSkill = -1;  // a row of the sample order-skill table, -1 none
  int extras[4] = {0, 0, 0, 0};  // refined extra attributes: life, attack, power, speed
};

struct DemoWeapon {
  int itemId;
  int weaponId;  // a row of the sample weapon table
  int exp;
  int carrier = -1;  // the card item id carrying it, -1 none
};

struct DemoFragment {
  int entryId;
  int fragmentId;  // a row of the sample card- or weapon-fragment table
  int count;
};

struct DemoChatLine {
  int captain;
  int userId;
  std::string name;
  std::string text;  // as the client sends it (GBK)
};

struct DemoTask {
  int instanceId;
  int taskId;
  const char* name;
  bool claimable;
};

struct DemoFriend {
  int userId;
  int level;
  int cardId;  // the captain card, a row of the sample card table
  int cardLevel;
  std::string name;  // GBK (plain ASCII here)
};

struct DemoMail {
  int mailId;
  int senderId;  // -1 the system
  std::string sender;  // GBK (plain ASCII here)
  std::string text;
  int attachmentType = 0;  // 0 none, else the kinds of the attachment record (7 silver)
  int attachmentCount = 0;
  bool taken = false;
};

struct DemoWorldState {
  // The player's cards: three in the line-up (the first the captain; the
  // second at its grade's top level, ready to evolve), then a low wandering
  // card to sell, a disciple to feed, and the second card's evolution
  // materials (a copy of it and two experience cards), a card to split
  // a six-star card, two five-star cards and two to ascend.
  std::vector<DemoCard> cards = {
      {1, 40101, 41, 1, 12, true},        {2, 10101, 30, 1, 10, false, 40101}, {3, 10201, 30, 2, 5, false},
      {4, 21001, 10, 1, 1, false},        {5, 10301, 30, 3, 1, false},         {6, 70101, 70, 1, 1, false},
      {7, 10101, 30, 1, 1, false},        {8, 70101, 70, 1, 1, false},
      {9, 40201, 41, 2, 5, false, -1, 1},  // a once-evolved card to split
      {10, 26006, 60, 1, 20, false},       // a six-star card for an order skill
      {11, 25004, 50, 1, 10, false},       // two five-star cards to exchange
      {12, 25004, 50, 1, 10, false},
      {13, 25505, 55, 5, 15, false, -1, 5},  // two five-and-a-half-star cards at upgrade 5 to ascend
      {14, 25505, 55, 5, 15, false, -1, 5}};
  // Two swords (one to grow, one to feed it), a fan to sell and one to
  // store.
  std::vector<DemoWeapon> weapons = {{201, 101, 0}, {202, 101, 0}, {203, 201, 0}, {204, 201, 0}};
  // Card fragments: enough of the first to compose its card, a few of
  // another; a few weapon fragments.
  std::vector<DemoFragment> cardFragments = {{1, 1001, 9}, {2, 1003, 4}};
  std::vector<DemoFragment> weaponFragments = {{1, 2001, 3}};
  int universalFragments = 5;
  // Goods (goods id, count): two evolution materials none of the sample
  // recipes names, and an ascension pill.
  std::vector<DemoFragment> goods = {{1, 5, 3}, {2, 6, 2}, {3, 31, 1}};
  int nextItemId = 100;  // for the cards the server makes
  int offeredSkill = -1;  // the order skill on offer since the last roll
  int offeredExtras[4] = {0, 0, 0, 0};  // the extra attributes on offer
  // A finished task and one under way.
  std::vector<DemoTask> tasks = {{1, 1001, "First victory", true}, {2, 1002, "Ten victories", false}};
  // The sign-in calendar: two of its seven days signed, today's not yet.
  int signedDays = 2;
  bool signedToday = false;
  int exchangeSeconds = 3600;  // the card exchange runs for another hour
  int exchangeDraw = -1;       // the base card the last draw offered
  int arenaAttacksLeft = 5;
  int freeChats = 3;
  std::vector<DemoChatLine> chat = {{40201, 20049, "Rival49", "hello"}, {60101, 20048, "Rival48", "good luck"}};
  int crossAttacksLeft = 5;
  // One friend (online, with stamina to give) and one player asking to be
  // a friend.
  std::vector<DemoFriend> friends = {{20047, 35, 40201, 20, "Ally47"}};
  std::vector<DemoFriend> friendRequests = {{20046, 30, 60101, 15, "Asker46"}};
  // The warehouse: empty (its room is in the extra-info push).
  std::vector<DemoCard> storedCards;
  std::vector<DemoWeapon> storedWeapons;
  // A system mail with silver attached, and a friend's mail.
  std::vector<DemoMail> mail = {{301, -1, "System", "Arena reward", 7, 500},
                                {302, 20047, "Ally47", "See you in the arena"}};
  bool revived = false;  // the felled card came back before the second wave
};

}  // namespace testsupport
