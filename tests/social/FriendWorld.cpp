/*
 * Turns small test structs into the byte payloads of the friend and request replies, and prepares
 * the scene in which the friend panels run against them. The payload builders are free functions
 * without shared state: each fills wire records and appends their bytes to one writer. The fixture
 * layers itself on the mail world, answering for its own panel ids and handing other ids down. Its
 * card recorder is installed around the base class's set-up and tear-down, so that order has to be
 * kept.
 */
#include "FriendWorld.h"

#include <cstring>
#include <memory>

#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "control/TransitionRecord.h"
#include "core/GlobalUserData.h"
#include "core/UserInfoRecords.h"
#include "net/commands/ArenaCommands.h"
#include "net/commands/FriendCommands.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "net/link/TcpResponse.h"
#include "net/protocol/ReplyIndex.h"
#include "net/seams/FightFlag.h"
#include "social/AddFriendLayer.h"
#include "social/FriendAddLayer.h"
#include "social/FriendDetailInfoLayer.h"
#include "social/FriendInviteLayer.h"
#include "social/FriendLayer.h"
#include "support/GameWorldReset.h"
#include "trestle/nodes/Layer.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/AssetFixture.h"
#include "trestle/testing/NodeQuery.h"

namespace friendtest {

// The casts keep only the low 8 bits, so a level of 300 would travel as 44; test values for the
// byte fields should stay within 0 to 255.
UserFriendInfoEx record(const Friend& f) {
  UserFriendInfoEx r;
  r.nUserID = f.id;
  r.cbLevel = static_cast<uint8_t>(f.level);
  r.nCardID = f.cardId;
  r.cbCardLevel = static_cast<uint8_t>(f.cardLevel);
  r.cbCardUpGrade = static_cast<uint8_t>(f.upGrade);
  r.cbTiredGift = static_cast<uint8_t>(f.gift);
  r.cbTiredGiven = static_cast<uint8_t>(f.given);
  r.cbOnline = static_cast<uint8_t>(f.online);
  r.cbAssistTimes = static_cast<uint8_t>(f.helps);
  r.cbCaption = static_cast<uint8_t>(f.caption);
  r.nRank = f.rank;
  // strncpy fills the rest of the field with zeros; a name has to be shorter than the field for a
  // terminating zero to remain.
  std::strncpy(r.szName, f.name.c_str(), sizeof r.szName);
  r.nNameColor = f.color;
  return r;
}

// Each record is appended as it lies in memory, so the struct's layout is the wire layout. An
// empty list adds no records after the writer's 50001.
Bytes friendList(const std::vector<Friend>& list) {
  PayloadWriter w(50001);
  for (const Friend& f : list) {
    const UserFriendInfoEx r = record(f);
    const auto* b = reinterpret_cast<const uint8_t*>(&r);
    w.raw(Bytes(b, b + sizeof r));
  }
  return w;
}

// friends(3) gives ids 1001 to 1003 named f1 to f3; zero or a negative count gives an empty list.
std::vector<Friend> friends(int n) {
  std::vector<Friend> out;
  for (int i = 0; i < n; ++i) {
    Friend f;
    f.id = 1001 + i;
    f.name = "f" + std::to_string(i + 1);
    out.push_back(f);
  }
  return out;
}

// Only id, online state and name vary between requests; level 20 and rank -1 are the same for all,
// so a test can't choose them here.
Bytes requestList(const std::vector<Request>& list) {
  PayloadWriter w(50003);
  for (const Request& q : list) {
    FriendApplyInfo r;
    r.nUserID = q.id;
    r.cbLevel = 20;
    r.nRank = -1;
    r.cbOnline = static_cast<uint8_t>(q.online);
    std::strncpy(r.szName, q.name.c_str(), sizeof r.szName);
    const auto* b = reinterpret_cast<const uint8_t*>(&r);
    w.raw(Bytes(b, b + sizeof r));
  }
  return w;
}

// The recorder goes in before the base set-up, so it is already in place for whatever that builds.
void FriendWorld::SetUp() {
  CardDetailScreens::install(&cardDetails);
  MailWorld::SetUp();
  assets()
      .frames({"friendStr.png", "addFriendBtnStr.png"}, 100, 40)
      // Rows, the badge and the bottom labels.
      .image("ui/listBG.png", 680, 120)
      .image("ui/newInfo.png", 30, 30)
      .image("ui/nameBG.png", 160, 40)
      // Buttons.
      .images({"ui/redbutton.png", "ui/button2.png", "ui/redbutton2.png"}, 160, 70)
      .image("ui/chooseRoleDirBnt.png", 60, 90)
      .frames({"agreeBtnStr.png", "refuseBtnStr.png", "findFriendStr.png", "inviteBtnStr.png",
               "getTriedBtnStr.png", "giveTriedBtnStr.png", "sendStr.png", "deleteFriendStr.png",
               "friendInfoStr.png", "friendEndStr.png"},
              100, 40)
      // The popup and the invitation.
      .image("ui/friendInfobg.png", 600, 400)
      .image("ui/ka_lv.png", 80, 30)
      .image("ui/inviteTitleText.png", 400, 60)
      .image("ui/inviteInputbg.png", 400, 60);
}

// Reverse order of SetUp: the recorder stays installed while the base tears down, then the pointer
// is cleared, since the member it points to dies with the fixture.
void FriendWorld::TearDown() {
  MailWorld::TearDown();
  CardDetailScreens::install(nullptr);
}

trestle::Layer* FriendWorld::newPanel(int id) {
  switch (id) {
    case PanelId::FriendLayer:
      return new FriendLayer;
    case PanelId::FriendAddLayer:
      return new FriendAddLayer;
    case PanelId::FriendInviteLayer:
      return new FriendInviteLayer;
    case PanelId::FriendDetailInfoLayer:
      return new FriendDetailInfoLayer;
    case PanelId::AddFriendLayer:
      return new AddFriendLayer;
    default:
      return MailWorld::newPanel(id);
  }
}

// Built on the first call and kept until the program ends, so the returned reference outlives the
// fixture. It holds just these two reply families and takes nothing from the base's index.
const ReplyIndex& FriendWorld::replyIndex() const {
  static const ReplyIndex families({&friendReplies(), &arenaReplies()});
  return families;
}

// Null both when no child has the tag and when the child with the tag is of another type.
FriendDetailInfoLayer* FriendWorld::popup() const {
  return dynamic_cast<FriendDetailInfoLayer*>(scene->getChildByTag(FriendDetailInfoLayerReplies::kTag));
}

std::vector<std::string> FriendWorld::toastTexts(const trestle::Node* root) const {
  std::vector<std::string> texts;
  for (ToastLayer* t : trestle::NodeQuery::findAll<ToastLayer>(root ? root : scene))
    for (const std::string& s : trestle::NodeQuery::texts(t)) texts.push_back(s);
  return texts;
}

}  // namespace friendtest
