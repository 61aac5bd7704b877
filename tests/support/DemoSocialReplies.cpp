#include "support/DemoSocialReplies.h"

#include <algorithm>

#include "support/DemoRequests.h"
#include "support/DemoWorldState.h"
#include "support/SessionPayloads.h"

namespace testsupport {

namespace {

// An 80-byte friend: online, no stamina sent to the player, none given
// today, no weapon, beyond the arena's list.
void putFriend(PayloadWriter& w, const DemoFriend& f) {
  w.i32(f.userId).u8(f.level).i32(0).i32(f.cardId).u8(f.cardLevel).u8(0).u8(0).u8(0).i32(-1);
  w.u8(1).u8(0).u8(1).i32(-1).raw(fixedText(f.name, 28)).i32(0xFFFFFF).i32(-1).zeros(16);
}

// A 69-byte friend request from an online player.
void putRequest(PayloadWriter& w, const DemoFriend& f) {
  w.i32(f.userId).u8(f.level).i32(f.cardId).u8(f.cardLevel).u8(0).u8(1).i32(-1).u8(1);
  w.raw(fixedText(f.name, 28)).i32(0xFFFFFF).zeros(20);
}

// Takes the player `userId` out of `list`; false when not there.
bool takeOut(std::vector<DemoFriend>& list, int userId, DemoFriend* taken) {
  auto at = std::find_if(list.begin(), list.end(), [userId](const DemoFriend& f) { return f.userId == userId; });
  if (at == list.end()) return false;
  if (taken) *taken = *at;
  list.erase(at);
  return true;
}

int firstInt(const Bytes& request) {
  const std::vector<int> ints = requestInts(request);
  return ints.empty() ? -1 : ints[0];
}

}  // namespace

bool answerSocial(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out) {
  switch (command) {
    case 50000: {
      PayloadWriter w(50001);
      for (const DemoFriend& f : world.friends) putFriend(w, f);
      out.push_back(w.bytes());
      return true;
    }
    case 50002: {
      PayloadWriter w(50003);
      for (const DemoFriend& f : world.friendRequests) putRequest(w, f);
      out.push_back(w.bytes());
      return true;
    }
    case 50004:  // a friend invitation: sent
      out.push_back(PayloadWriter(50005).u8(1).bytes());
      return true;
    case 50006: {  // a request accepted: its player becomes a friend
      DemoFriend asker;
      const bool listed = takeOut(world.friendRequests, firstInt(request), &asker);
      if (listed) world.friends.push_back(asker);
      out.push_back(PayloadWriter(50007).u8(listed ? 1 : 0).bytes());
      return true;
    }
    case 50008:  // a request refused
      out.push_back(PayloadWriter(50009).u8(takeOut(world.friendRequests, firstInt(request), nullptr) ? 1 : 0).bytes());
      return true;
    case 50010:  // a friend deleted
      out.push_back(PayloadWriter(50011).u8(takeOut(world.friends, firstInt(request), nullptr) ? 1 : 0).bytes());
      return true;
    case 50012:  // stamina given to a friend
      out.push_back(PayloadWriter(50013).u8(1).bytes());
      return true;
    default:
      return false;
  }
}

}  // namespace testsupport
