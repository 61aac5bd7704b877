/*
 * Turns the calls that replies make on panels and popups into text lines that tests can compare.
 * The longer FakePanel overrides reduce lists to their row count and arrays to their numbers, then
 * pass them to note(), which writes the line. SocialTest installs its recorders around the base
 * fixture's world and attaches the popups under the tags of their reply interfaces.
 */
#include "SocialPanels.h"

#include "core/ApplyFriendData.h"
#include "core/ArenaLists.h"
#include "core/UserFriendData.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

namespace socialtest {

FakePanel* FakePanel::make(int id, Log* log) {
  return paneltest::made(new FakePanel(id, log));
}

// On panel 7, the arguments {1, 2} give "7 setNetApplyResult(1,2)", and a call without arguments
// gives "7 initUI" with no brackets.
void FakePanel::note(const std::string& call, std::vector<int> args) {
  std::string line = std::to_string(id_) + " " + call;
  if (!args.empty()) {
    line += "(";
    for (size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + std::to_string(args[i]);
    line += ")";
  }
  log_->push_back(line);
}

void FakePanel::getNetAllFriendListData(UserFriendData* friends) {
  // -1 marks a null list, so that it can be told from an empty one, which logs 0.
  note("getNetAllFriendListData", {friends ? friends->count() : -1});
}

void FakePanel::getNetAllAddFriendListData(ApplyFriendData* requests) {
  note("getNetAllAddFriendListData", {requests ? requests->count() : -1});
}

void FakePanel::setBattleInfoData(RingBattleInfoList* records, bool arenaRecords) {
  note("setBattleInfoData", {records ? static_cast<int>(records->rows.size()) : -1, arenaRecords ? 1 : 0});
}

void FakePanel::NetReqAllMaketDataDown(std::vector<MallItemInfo> items) {
  note("NetReqAllMaketDataDown", {static_cast<int>(items.size())});
}

void FakePanel::setValueBuyResult(int kind, int result, const std::vector<DropItem>& drops) {
  note("setValueBuyResult", {kind, result, static_cast<int>(drops.size())});
}

void FakePanel::setValue(const int32_t (&prices)[kLotteryPrices]) {
  note("setValue", std::vector<int>(prices, prices + kLotteryPrices));
}

void FakePanel::resultDown(int result, const int32_t (&ids)[kExtAttrCount],
                           const int32_t (&further)[kExtAttrCount]) {
  // The braces make a vector holding the one value `result`; round brackets would make `result`
  // zeros. The ids and then the further values follow it, giving 1 + 2 * kExtAttrCount numbers.
  std::vector<int> args{result};
  args.insert(args.end(), ids, ids + kExtAttrCount);
  args.insert(args.end(), further, further + kExtAttrCount);
  note("resultDown", args);
}

FakeChat* FakeChat::make(Log* log) {
  auto* chat = new FakeChat;
  chat->log_ = log;
  return paneltest::made(chat);
}

FakeFriendDetail* FakeFriendDetail::make(Log* log) {
  auto* popup = new FakeFriendDetail;
  popup->log_ = log;
  return paneltest::made(popup);
}

void SocialTest::SetUp() {
  PanelSceneTest::SetUp();
  SignInScreens::install(&calendars);
  CardDetailScreens::install(&cardDetails);
}

void SocialTest::TearDown() {
  // Withdrawn before the fixture goes, since the installed recorders are its members.
  SignInScreens::install(nullptr);
  CardDetailScreens::install(nullptr);
  PanelSceneTest::TearDown();
}

void SocialTest::openChat() {
  // The hub is made the current panel first, then the popup is hung on it.
  show(MainMenuLayerReplies::kPanelId);
  panels->getNodeById(MainMenuLayerReplies::kPanelId)
      ->addChild(FakeChat::make(&calls), 1, ChatLayerReplies::kTag);
}

void SocialTest::openFriendDetail() {
  trestle::Director::instance().runningScene()->addChild(FakeFriendDetail::make(&calls), 1,
                                                         FriendDetailInfoLayerReplies::kTag);
}

const ReplyIndex& SocialTest::index() {
  // Built on the first call and shared by the tests that follow in the same run. A new reply
  // family has to be added to this list to be part of what replies() returns.
  static const ReplyIndex families({&friendReplies(), &mailReplies(), &chatReplies(), &arenaReplies(),
                                    &crossArenaReplies(), &shopReplies(), &lotteryReplies(), &signInReplies(),
                                    &taskReplies(), &wareHouseReplies(), &growthReplies()});
  return families;
}

}  // namespace socialtest
