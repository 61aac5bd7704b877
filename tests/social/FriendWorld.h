#pragma once
// A headless in-game scene for the friend screens: the running scene holds
// the panel multiplexer at tag 0 with the friend list, the requests, the
// invitation, the helper panel and slot 43 real and recording stand-ins
// elsewhere; the pictures they use are declared under the Strict policy;
// friend and arena replies go through their command index as the pump
// sends them; requests are taken from the unstarted TCP client; the card
// popups are a RecordingCardDetailScreens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MailWorld.h"
#include "core/FriendRecords.h"
#include "net/seams/CardDetailScreens.h"
#include "support/PeerBytes.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TouchInjector.h"

class FriendDetailInfoLayer;
class ToastLayer;

namespace friendtest {

using mailtest::RecordingPanel;
using testsupport::Bytes;
using testsupport::PayloadWriter;

// One friend as the list reply carries it (names ASCII: GBK reads the same).
struct Friend {
  int id = 1001;
  int level = 30;
  int cardId = 0;
  int cardLevel = 12;
  int upGrade = 0;
  int gift = 0;
  int given = 0;
  int online = 1;
  int helps = 0;
  int caption = 0;
  int rank = 100;
  std::string name = "amy";
  int color = 0x0000FF;
};
UserFriendInfoEx record(const Friend& f);
// 50001 with the friends in order.
Bytes friendList(const std::vector<Friend>& friends);
// n online friends without gifts, ids 1001.., names f1..
std::vector<Friend> friends(int n);

struct Request {
  int id = 2001;
  int online = 1;
  std::string name = "bob";
};
// 50003 with the requests in order.
Bytes requestList(const std::vector<Request>& requests);

// A request payload by hand: command id, then one 32-bit user id.
inline Bytes withId(int command, int userId) {
  return PayloadWriter(command).i32(userId);
}

class FriendWorld : public trestle::HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Switches to the panel (with a record when given) and steps a frame.
  void show(int id, int fromId = -1, long payload = 0);
  trestle::Node* panel(int id) const;
  template <class T>
  T* panelAs(int id) const {
    return dynamic_cast<T*>(panel(id));
  }
  int current() const;
  // Dispatches a payload (command id first) through the friend and arena
  // replies, in an allocation of its exact size; false when no handler ran.
  bool deliver(const Bytes& payload);
  // Requests queued since the last call, each as its payload.
  std::vector<Bytes> sent();
  // The friend popup on the running scene, or null.
  FriendDetailInfoLayer* popup() const;
  // Texts of every toast under `root` (the scene when null).
  std::vector<std::string> toastTexts(const trestle::Node* root = nullptr) const;
  tagUserInfo& user();

  trestle::Scene* scene = nullptr;
  trestle::LayerMultiplexer* panels = nullptr;
  GlobalUserData* g = nullptr;
  RecordingCardDetailScreens cardDetails;
  trestle::TouchInjector touch{&frames};
};

}  // namespace friendtest
