#pragma once
// A headless in-game scene for the friend screens: the mail screens' world
// with the friend list, the requests, the invitation, the helper panel and
// slot 43 real, the pictures they use declared under the Strict policy,
// friend and arena replies delivered as the pump sends them, and the card
// popups a RecordingCardDetailScreens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MailWorld.h"
#include "core/FriendRecords.h"
#include "net/seams/CardDetailScreens.h"
#include "support/PeerBytes.h"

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

// The mail world's scene and helpers (show, deliver, sent, user, ...) with
// the friend screens in their slots and the friend and arena replies.
class FriendWorld : public mailtest::MailWorld {
 protected:
  void SetUp() override;
  void TearDown() override;
  trestle::Layer* newPanel(int id) override;
  const ReplyIndex& replyIndex() const override;

  // The friend popup on the running scene, or null.
  FriendDetailInfoLayer* popup() const;
  // Texts of every toast under `root` (the scene when null).
  std::vector<std::string> toastTexts(const trestle::Node* root = nullptr) const;

  RecordingCardDetailScreens cardDetails;
};

}  // namespace friendtest
