#pragma once
// The panel scene (PanelScene.h) for the friend, mail, chat, arena, shop,
// lottery, sign-in, task, warehouse and growth replies: each of the 67
// panels is a stand-in that implements every call those replies make on a
// panel, and logs it as "<panel id> <call>". The chat popup (on the hub)
// and the friend detail popup (on the scene) log as "chat <call>" and
// "friend <call>". Recording sign-in calendars and card popups are
// installed as well.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PanelScene.h"
#include "support/ServerRecordBytes.h"
#include "core/GlobalUserData.h"
#include "net/commands/ArenaCommands.h"
#include "net/commands/BattleCommands.h"
#include "net/seams/CardDetailScreens.h"
#include "net/commands/ChatCommands.h"
#include "net/commands/CrossArenaCommands.h"
#include "net/seams/FightFlag.h"
#include "net/seams/FightScreens.h"
#include "net/commands/FriendCommands.h"
#include "net/commands/GrowthCommands.h"
#include "net/commands/LotteryCommands.h"
#include "net/commands/MailCommands.h"
#include "net/seams/RecordingNetDialogs.h"
#include "net/protocol/ReplyIndex.h"
#include "net/commands/ShopCommands.h"
#include "net/commands/SignInCommands.h"
#include "net/seams/SignInScreens.h"
#include "net/commands/TaskCommands.h"
#include "net/commands/WareHouseCommands.h"
#include "support/PeerBytes.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"

namespace socialtest {

using paneltest::Log;
using testsupport::Bytes;
using testsupport::PayloadWriter;

// Each panel takes the calls of each interface listed, so a reply that reaches the wrong panel
// still leaves a line, under that panel's id. Where several bases declare the same signature, the
// one override answers for them together, so the line tells which panel was called but not through
// which interface.
class FakePanel : public trestle::Layer,
                  public FriendLayerReplies,
                  public FriendAddLayerReplies,
                  public FriendInviteLayerReplies,
                  public mailLayerReplies,
                  public detailMailReplies,
                  public MainMenuLayerReplies,
                  public RankHeroLayerReplies,
                  public RankingListViewReplies,
                  public AthleticsListViewReplies,
                  public TitleUpGradeViewReplies,
                  public ConfirmArmyReplies,
                  public CaptainDetailReplies,
                  public CrossRankReplies,
                  public CrossRivalReplies,
                  public ListVisitLayerReplies,
                  public BattleInfoListLayerReplies,
                  public CrossScoreRankReplies,
                  public MaketLayerReplies,
                  public BuyMaxLayerReplies,
                  public GameLevelLayerReplies,
                  public ChipResourceReplies,
                  public LotteryLayerReplies,
                  public TaskMoneyLayerReplies,
                  public CardOutHouseReplies,
                  public WeaponOutHouseReplies,
                  public WeaponInHouseReplies,
                  public SkillReplaceLayerReplies,
                  public SuccinctLayerReplies,
                  public CardFlyLayerReplies {
 public:
  // The constructor is private, so a panel made from outside comes through here, with its id and
  // log set. The log must not be null, as note() writes to it unchecked.
  static FakePanel* make(int id, Log* log);

  int shownMail = 5;  // as the mail reader (7): the mail it shows

  void getNetAllFriendListData(UserFriendData*) override;
  void getNetAllAddFriendListData(ApplyFriendData*) override;
  void setNetApplyResult(int result, int kind) override { note("setNetApplyResult", {result, kind}); }
  void setNetResult(int result) override { note("setNetResult", {result}); }
  void initUI() override { note("initUI"); }
  // The byte is widened to int before it is logged, so it appears as a number and not as a
  // character: 200 gives "AnalysisDown(200)".
  void AnalysisDown(uint8_t result) override { note("AnalysisDown", {result}); }
  // A question rather than a notice: it answers from shownMail and logs nothing, so asking it does
  // not disturb a comparison of the log. A test sets shownMail to choose whether the reader shows
  // the mail a reply is about.
  int mailId() const override { return shownMail; }
  // The bool is logged as 1 or 0, so expected lines read "setTouch(1)", not "setTouch(true)".
  void setTouch(bool on) override { note("setTouch", {on}); }
  void getGift() override { note("getGift"); }
  void freshNewNtoChat() override { note("freshNewNtoChat"); }
  void startBroadCastTime() override { note("startBroadCastTime"); }
  // The cast is needed because braces do not allow size_t to narrow to int. The line holds the
  // number of rows and nothing of their contents.
  void NetBoarDown(const std::vector<BoardItem>& rows) override { note("NetBoarDown", {int(rows.size())}); }
  void addAthleticsList() override { note("addAthleticsList"); }
  void showMessageBox(int code) override { note("showMessageBox", {code}); }
  void upDataData() override { note("upDataData"); }
  void showMessageBox1(int code) override { note("showMessageBox1", {code}); }
  void fightNotStarted() override { note("fightNotStarted"); }
  void userCardDetailCallBack() override { note("userCardDetailCallBack"); }
  void skipCrossModel() override { note("skipCrossModel"); }
  void callBackFunc() override { note("callBackFunc"); }
  void setBattleInfoData(RingBattleInfoList* records, bool arenaRecords) override;
  void NetReqAllMaketDataDown(std::vector<MallItemInfo> items) override;
  // The line shows that the call came but not what it carried, so a test of the capacity values
  // has to look elsewhere.
  void NetReqAllBuyDataDown(const CapacityInfo&) override { note("NetReqAllBuyDataDown"); }
  void netDown(int result) override { note("netDown", {result}); }
  void setValueBuyResult(int kind, int result, const std::vector<DropItem>& drops) override;
  void setValue(const int32_t (&prices)[kLotteryPrices]) override;
  void netLotteryDown(int result) override { note("netLotteryDown", {result}); }
  void setFriendPointChange() override { note("setFriendPointChange"); }
  void NetReqAllTaskDataDown() override { note("NetReqAllTaskDataDown"); }
  // Logged in parameter order: on panel 30, id 4, result 0, type 1, reward 2 and amount 50 give
  // "30 NetReqDataDown(4,0,1,2,50)".
  void NetReqDataDown(int id, int result, int type, int rewardId, int amount) override {
    note("NetReqDataDown", {id, result, type, rewardId, amount});
  }
  void synCardList() override { note("synCardList"); }
  void UpdateSize() override { note("UpdateSize"); }
  void synList() override { note("synList"); }
  void upDateMoney() override { note("upDateMoney"); }
  void resetSkill(int result, int id) override { note("resetSkill", {result, id}); }
  void comfirmSkill(int result) override { note("comfirmSkill", {result}); }
  void synSkillLayer() override { note("synSkillLayer"); }
  void resultDown(int result, const int32_t (&ids)[kExtAttrCount],
                  const int32_t (&further)[kExtAttrCount]) override;
  void synSuccinctNet(int result) override { note("synSuccinctNet", {result}); }
  void updataInfo() override { note("updataInfo"); }
  void updateNum() override { note("updateNum"); }
  void animationCard() override { note("animationCard"); }

  // "<id> <call>(<a>,<b>...)"
  void note(const std::string& call, std::vector<int> args = {});

 private:
  FakePanel(int id, Log* log) : id_(id), log_(log) {}
  int id_;
  // Borrowed: makePanel() passes the fixture's own log, so no call may reach the panel once the
  // fixture is gone.
  Log* log_;
};

// The chat popup, a child of the hub.
class FakeChat : public trestle::Layer, public ChatLayerReplies {
 public:
  static FakeChat* make(Log* log);
  void getChatListDown() override { log_->push_back("chat getChatListDown"); }
  void getChatTime(int left) override { log_->push_back("chat getChatTime(" + std::to_string(left) + ")"); }
  void getSendChatDown(int result) override {
    log_->push_back("chat getSendChatDown(" + std::to_string(result) + ")");
  }

 private:
  // Null until make() sets it, and the calls above do not check it, so the popup has to be created
  // through make().
  Log* log_ = nullptr;
};

// The friend detail popup, a child of the running scene.
class FakeFriendDetail : public trestle::Layer, public FriendDetailInfoLayerReplies {
 public:
  static FakeFriendDetail* make(Log* log);
  // Result, kind and count are logged in that order, for example "friend
  // setNetFriendDetailResult(0,2,1)".
  void setNetFriendDetailResult(int result, int kind, int count) override {
    log_->push_back("friend setNetFriendDetailResult(" + std::to_string(result) + "," + std::to_string(kind) +
                    "," + std::to_string(count) + ")");
  }

 private:
  Log* log_ = nullptr;
};

// SetUp() and TearDown() wrap those of PanelSceneTest: the recorders go in after the base world is
// up and come out before it is taken down. The open functions use the panels or the running scene,
// so the scene has to be running before they are called.
class SocialTest : public paneltest::PanelSceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  trestle::Layer* makePanel(int id) override { return FakePanel::make(id, &calls); }
  const ReplyIndex& replies() const override { return index(); }
  static const ReplyIndex& index();

  void openChat();          // the hub showing with the chat popup on it
  void openFriendDetail();  // the friend detail popup on the running scene

  // This recorder and the next are installed by address and are not handed the call log, so what
  // they record has to be checked on them and not in `calls`.
  RecordingSignInScreens calendars;
  RecordingCardDetailScreens cardDetails;
};

// --- payload pieces -----------------------------------------------------------

// The bytes of a packed record.
template <typename T>
Bytes bytesOf(const T& record) {
  // Copies the record's memory as it stands, in the host's byte order and with any padding. T
  // therefore has to be a packed, plain record whose layout is that of the packet; an int32_t of 1
  // gives 01 00 00 00 on a little-endian host.
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&record);
  return Bytes(p, p + sizeof record);
}

// Shared with the other suites.
using testsupport::battleRecord;
using testsupport::fullGbkName;
using testsupport::fullNameAsUtf8;
using testsupport::kBattleRecordBytes;

}  // namespace socialtest
