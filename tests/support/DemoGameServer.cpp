/*
 * Plays the server's side of a demo session from one DemoWorldState. script() lays out the fixed
 * opening, first on listener 0 and then on listener 1, and hands later requests to answer(). There
 * the areas are asked in turn, and the first to know the command fills in the replies. The areas
 * get the world itself and not a copy, so what one request changes, such as a card put into the
 * warehouse, shows in the lists sent after it.
 */
#include "support/DemoGameServer.h"

#include "support/DemoArenaReplies.h"
#include "support/DemoCampaignReplies.h"
#include "support/DemoCardReplies.h"
#include "support/DemoChatReplies.h"
#include "support/DemoCrossReplies.h"
#include "support/DemoHouseReplies.h"
#include "support/DemoItemReplies.h"
#include "support/DemoMailReplies.h"
#include "support/DemoShopReplies.h"
#include "support/DemoSocialReplies.h"
#include "support/DemoTaskReplies.h"
#include "support/DemoWeaponReplies.h"
#include "support/DemoWorldState.h"
#include "support/SessionPayloads.h"

namespace testsupport {

namespace {

// The 85-byte user record: key, user id, level, stamina, capacity, exp,
// coins, gold, max stamina, ... then the 28-byte name and its colour.
Bytes userRecord() {
  // The fields before the name come to 53 bytes (28 in the first row, 25 in the second); the
  // name's 28 and the colour's 4 make up the 85. Nothing separates the fields, so one of another
  // width shifts all that follow it.
  PayloadWriter w(20001);
  w.i32(0x5eed).i32(DemoGameServer::kUserId).u8(DemoGameServer::kUserLevel).i32(40).u16(200).i32(1200).i32(5000).i32(60).u8(100);
  w.i32(1000).u8(3).i32(10).i32(20).i32(60).i32(80).i32(45);
  return w.raw(fixedText("Demo", 28)).i32(0xFFFFFF).bytes();
}

// Push 20049: no news, the universal fragments, three stamina purchases
// left, room for twenty cards and twenty weapons in the warehouse.
Bytes extraInfo(const DemoWorldState& world) {
  // The count of universal fragments is the one at the moment of the call; decomposing a card
  // later raises it in the world but not in a record already built.
  PayloadWriter w(20049);
  w.u8(0).u8(0).u8(0).i32(world.universalFragments).u8(0).u16(3);
  return w.u8(0).u8(0).u8(0).u8(0).u8(20).u8(20).bytes();
}

// Push 20011: the battle slots, the three cards in front and no helper.
Bytes battleSlots() {
  // Fixed values, not read from the world; -1 fills a slot without a card.
  return PayloadWriter(20011).i32(1).i32(2).i32(3).i32(-1).i32(-1).i32(-1).bytes();
}

}  // namespace

DemoGameServer::DemoGameServer() : m_world(std::make_unique<DemoWorldState>()) {}

// Defaulted here and not in the header, where DemoWorldState is only declared: unique_ptr needs
// the complete type to delete it.
DemoGameServer::~DemoGameServer() = default;

// The pushes are built while script() runs, not when the peer reaches them, so they show the world
// as it is at this call. Only the last step looks at the live world, through the captured `this`.
PeerScript DemoGameServer::script(int gamePort) {
  return PeerScript()
      .accept(0)
      .expect(10000)
      .send(redirectReply("127.0.0.1", gamePort))
      .waitClientClose()
      .accept(1)
      .expect(10002)
      // Admitted, no server text, tutorial finished (255), two speed
      // steps, no skip question, the account has a role.
      .send(logonReply(1, 255, 2, 0, 1))
      .send(userRecord())
      .send(extraInfo(*m_world))
      // The battle slots before the card list: the list's arrival builds
      // the team from them.
      .send(battleSlots())
      .send(demoWeaponList(*m_world))
      .send(demoCardList(*m_world))
      .send(demoGoodsList(*m_world))
      .thenServe([this](const Bytes& request) { return answer(request); });
}

// An area that returns false has to leave `out` as it was, since the same vector goes on to the
// next one and is returned in the end.
std::vector<Bytes> DemoGameServer::answer(const Bytes& request) {
  std::vector<Bytes> out;
  const int command = commandOf(request);
  // One pointer type has to fit the whole list, so a new area needs this same signature. If two
  // areas knew one command, the earlier in the list would answer.
  for (auto* area : {answerCampaign, answerCards, answerWeapons, answerItems, answerArena, answerCross, answerChat, answerTasks, answerSocial, answerMail, answerHouse, answerShop})
    if (area(command, request, *m_world, out)) return out;
  // Reached only when no area knew the command; any command but this one then leaves with an empty
  // list.
  if (command == 20040) out.push_back(PayloadWriter(20041).i32(0).bytes());  // no rename yet: the first is free
  return out;
}

// A table apart from answer(): a command newly added to an area gets no name until it has a case
// here. The names are string literals, so the caller may keep the pointer and must not free it.
const char* demoRequestName(int command) {
  switch (command) {
    // The ids are those of requests. A reply carries another number, such as 17001 for 17000, and
    // has no name here.
    case 10000:
      return "log-in (10000)";
    case 10002:
      return "game log-in (10002)";
    case 10005:
      return "resume (10005)";
    case 40000:
      return "chapter list (40000)";
    case 40002:
      return "stages of a chapter (40002)";
    case 40004:
      return "helper cards (40004)";
    case 40006:
      return "stage entry (40006)";
    case 40008:
      return "next wave (40008)";
    case 40010:
      return "end of the fight (40010)";
    case 40012:
      return "revive (40012)";
    case 50000:
      return "friend list (50000)";
    case 50002:
      return "friend requests (50002)";
    case 50004:
      return "friend invitation (50004)";
    case 50006:
      return "friend request accepted (50006)";
    case 50008:
      return "friend request refused (50008)";
    case 50010:
      return "friend deleted (50010)";
    case 50012:
      return "stamina given (50012)";
    case 60000:
      return "mail list (60000)";
    // Only looks at the attachment; 60008 is the one that marks it as taken.
    case 60002:
      return "mail attachment (60002)";
    case 60004:
      return "mail deleted (60004)";
    case 60006:
      return "mail sent (60006)";
    case 60008:
      return "attachment taken (60008)";
    case 80000:
      return "arena ranking (80000)";
    case 80002:
      return "ring record (80002)";
    case 80004:
      return "arena rivals (80004)";
    case 80006:
      return "arena challenge (80006)";
    case 17000:
      return "cards stored (17000)";
    case 17002:
      return "cards taken out (17002)";
    case 17004:
      return "stored cards (17004)";
    case 17006:
      return "weapons stored (17006)";
    case 17008:
      return "weapons taken out (17008)";
    case 17010:
      return "stored weapons (17010)";
    case 14000:
      return "sign-in calendar (14000)";
    case 18000:
      return "hero board (18000)";
    case 70004:
      return "task list (70004)";
    case 70006:
      return "task reward (70006)";
    case 220000:
      return "free chat messages (220000)";
    case 220002:
      return "chat history (220002)";
    case 220004:
      return "chat message (220004)";
    case 20060:
      return "exchange time (20060)";
    case 190000:
      return "double experience (190000)";
    case 160000:
      return "cross-server ranking (160000)";
    case 160002:
      return "cross-server record (160002)";
    case 160004:
      return "cross-server rivals (160004)";
    case 160006:
      return "cross-server challenge (160006)";
    case 160014:
      return "last cross-server winner (160014)";
    case 160020:
      return "cross-server opening (160020)";
    case 160022:
      return "district ranking (160022)";
    case 160010:
      return "arena battle records (160010)";
    case 160012:
      return "arena replay (160012)";
    case 160016:
      return "cross-server battle records (160016)";
    case 160018:
      return "cross-server replay (160018)";
    case 11000:
      return "mall offers (11000)";
    case 11002:
      return "capacity prices (11002)";
    case 11004:
      return "capacity purchase (11004)";
    case 90000:
      return "lottery draw (90000)";
    case 90002:
      return "lottery prices (90002)";
    case 20004:
      return "new captain (20004)";
    case 20006:
      return "card level-up (20006)";
    case 20012:
      return "card sale (20012)";
    case 20044:
      return "materials sold (20044)";
    case 20032:
      return "card evolution (20032)";
    case 20046:
      return "collection status (20046)";
    case 20052:
      return "card exchange draw (20052)";
    case 20054:
      return "card exchange taken (20054)";
    case 200000:
      return "order skill roll (200000)";
    case 200002:
      return "order skill published (200002)";
    case 210000:
      return "refine (210000)";
    case 210004:
      return "ascension (210004)";
    case 210002:
      return "refine kept (210002)";
    case 20014:
      return "weapon sale (20014)";
    case 20016:
      return "weapon upgrade (20016)";
    case 20018:
      return "weapon carried (20018)";
    case 20024:
      return "card fragments (20024)";
    // answer() replies to this one itself, after the areas.
    case 20040:
      return "renames so far (20040)";
    case 20042:
      return "new name (20042)";
    case 100000:
      return "message to the game masters (100000)";
    case 20026:
      return "weapon fragments (20026)";
    case 20028:
      return "card of fragments (20028)";
    case 20036:
      return "card decomposed (20036)";
    case 20050:
      return "card split (20050)";
    default:
      // A caller has to test for null before building a std::string from the result.
      return nullptr;
  }
}

}  // namespace testsupport
