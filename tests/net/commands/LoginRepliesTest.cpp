// The log-in and session reply handlers, fed straight to the dispatcher
// (each payload in an allocation of its own size, so a read past it shows).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../SessionTestKit.h"
#include "core/AssistCardData.h"
#include "core/GlobalUserData.h"
#include "core/WireField.h"
#include "net/protocol/AnalyPackange.h"
#include "net/protocol/CommandUtilUp.h"
#include "net/protocol/ReplyIndex.h"
#include "net/commands/SessionFlags.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "support/SessionPayloads.h"
#include "trestle/runtime/Director.h"

using testsupport::logonReply;
using testsupport::PayloadWriter;
using Kind = RecordingNetDialogs::Kind;

namespace sessiontest {
namespace {

// Feeds log-in replies to the dispatcher and checks what they leave behind: the server address and
// message fields, the session flags, the dialogs, the screen calls and the disconnect requests. A
// redirect shows as an address stored in the user data plus a disconnect with reason 10000; a
// kick-out uses reason 0. The user data, the flags and the recorders are shared state, so tests
// that loop over cases put them back before each one. The GBK bytes here and the UTF-8 text below
// are the same sentence before and after conversion.
const Bytes kGbkMaintenance = {0xB7, 0xFE, 0xCE, 0xF1, 0xC6, 0xF7, 0xCE, 0xAC, 0xBB, 0xA4, 0xD6, 0xD0};
const char* const kUtf8Maintenance = "服务器维护中";

// The address takes 16 bytes whatever its length, so the port behind it stays at the same offset.
Bytes address16(const std::string& text) {
  return testsupport::fixedText(text, 16);
}

// strnlen ends at the field's size, so a field filled to its last byte is not read past its end.
std::string textOf(const char* field, size_t size) {
  return std::string(field, strnlen(field, size));
}

class LoginRepliesTest : public SessionTest {
 protected:
  GlobalUserData& user() { return *GlobalUserData::getInstance(); }
  // The reasons of the disconnect requests queued (the sends are dropped).
  std::vector<int> disconnects() {
    // A disconnect request carries its reason in the size field, which is why s.size is read here.
    // sentRequests empties the queue, so a second call sees only what was queued since the first.
    std::vector<int> reasons;
    for (const Sent& s : sentRequests())
      if (s.type == CCTcpRequest::DISCONNECT_REQ) reasons.push_back(s.size);
    return reasons;
  }
};

// --- 10001 -----------------------------------------------------------------

TEST_F(LoginRepliesTest, LoginDownOfExactly23BytesRedirectsWithoutMessage) {
  // 4 bytes of command, 1 of result, 16 of address and 2 of port make 23, the shortest whole
  // reply. The text behind them is optional, and without it the message must be empty.
  const Bytes reply = PayloadWriter(10001).u8(1).raw(address16("10.0.0.7")).u16(9001).bytes();
  ASSERT_EQ(reply.size(), 23u);
  deliver(reply);
  EXPECT_STREQ(user().host, "10.0.0.7");
  EXPECT_EQ(user().port, 9001);
  EXPECT_EQ(pump().szErrorMsg[0], '\0');
  EXPECT_EQ(disconnects(), std::vector<int>{10000});
}

TEST_F(LoginRepliesTest, LoginDownKeepsARefusalTextInUtf8AndStillRedirects) {
  // Result 0 with an empty address: the text is kept for the player, and the disconnect is still
  // queued.
  deliver(PayloadWriter(10001).u8(0).raw(address16("")).u16(0).raw(kGbkMaintenance).bytes());
  EXPECT_EQ(textOf(pump().szErrorMsg, sizeof pump().szErrorMsg), kUtf8Maintenance);
  EXPECT_EQ(user().host[0], '\0');
  EXPECT_EQ(disconnects(), std::vector<int>{10000});
}

TEST_F(LoginRepliesTest, LoginDownCutsALongTextToTheFieldAtACharacterBoundary) {
  Bytes text;
  for (int i = 0; i < 100; ++i) text.insert(text.end(), {0xD6, 0xD0});  // 200 GBK bytes
  deliver(PayloadWriter(10001).u8(0).raw(address16("h")).u16(1).raw(text).bytes());
  const std::string message = textOf(pump().szErrorMsg, sizeof pump().szErrorMsg);
  // 63 characters of GBK taken (126 bytes), three UTF-8 bytes each, cut to
  // whole characters within 127 bytes: 42 characters.
  EXPECT_EQ(message.size(), 126u);
  EXPECT_EQ(message.substr(0, 3), "中");
  EXPECT_EQ(pump().szErrorMsg[127], '\0');
}

TEST_F(LoginRepliesTest, LoginDownOffersAnOptionalUpdateThatCanWait) {
  runPlainScene();
  // With result 12 the text behind the port is the download address, so it goes to szUpdateUrl and
  // not to the error message.
  deliver(PayloadWriter(10001).u8(12).raw(address16("10.0.0.8")).u16(9002).text("http://dl/x.apk").bytes());
  EXPECT_EQ(textOf(pump().szUpdateUrl, sizeof pump().szUpdateUrl), "http://dl/x.apk");
  const auto* prompt = dialogs.last(Kind::Prompt);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->text, "有新版本需要更新下载地址:\nhttp://dl/x.apk");
  ASSERT_EQ(prompt->buttons.size(), 2u);
  EXPECT_EQ(prompt->buttons[0].caption, "更新");
  EXPECT_EQ(prompt->buttons[1].caption, "以后再说");
  EXPECT_FALSE(prompt->tapCloses);
  EXPECT_TRUE(disconnects().empty());  // nothing happens until the player chooses

  ASSERT_TRUE(dialogs.press(Kind::Prompt, "以后再说"));
  EXPECT_FALSE(dialogs.last(Kind::Prompt)->showing);
  EXPECT_EQ(pump().updatePrompt, 0);
  // Putting the update off resumes the ordinary log-in, with the same disconnect as a plain
  // redirect.
  EXPECT_EQ(disconnects(), std::vector<int>{10000});
}

TEST_F(LoginRepliesTest, LoginDownMandatoryUpdateOffersOnlyUpdateAndQuit) {
  runPlainScene();
  // The Java method has to be defined before the button is pressed so that the call can be
  // recorded. Its signature takes one string, the download address, and returns nothing.
  java().define("com/Halvermoor/Loremantle/kx/UpdataHelper", "showUpdataURL", "(Ljava/lang/String;)V");
  deliver(PayloadWriter(10001).u8(13).raw(address16("10.0.0.8")).u16(9002).text("http://dl/y.apk").bytes());
  const auto* prompt = dialogs.last(Kind::Prompt);
  ASSERT_NE(prompt, nullptr);
  ASSERT_EQ(prompt->buttons.size(), 2u);
  EXPECT_EQ(prompt->buttons[0].caption, "更新");
  EXPECT_EQ(prompt->buttons[1].caption, "退出游戏");

  ASSERT_TRUE(dialogs.press(Kind::Prompt, "更新"));
  const auto updates = java().calls("showUpdataURL");
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].args.at(0).text, "http://dl/y.apk");
  EXPECT_FALSE(dialogs.last(Kind::Prompt)->showing);
  // Unlike putting an optional update off, choosing to update does not go on to the game server.
  EXPECT_TRUE(disconnects().empty());
}

// --- 10003 -----------------------------------------------------------------

TEST_F(LoginRepliesTest, LoginGameDownResultsAndTutorialStep) {
  // The first four values after the name are input, the rest is what must follow. Result 1 enters
  // the game unless a resume was refused before, and 13 is a new account, where role 0 starts the
  // story and role 1 the role choice. A step of 255 means that the tutorial is over.
  struct Case {
    const char* name;
    int result, step, role;
    bool resumeFailed;
    bool entry, storyIntro;
    int story, roleChoice;
    int newStep;
    bool guideOver;
  };
  const Case cases[] = {
      {"admitted", 1, 3, 0, false, true, false, 0, 0, 3, false},
      {"admittedAfterRefusedResume", 1, 3, 0, true, false, false, 0, 0, 3, false},
      {"newVersion", 12, 0, 0, false, false, false, 0, 0, 0, false},
      {"newAccountStory", 13, 0, 0, false, true, true, 1, 0, 0, false},
      {"newAccountRoleChoice", 13, 0, 1, false, true, false, 0, 1, 0, false},
      {"tutorialFinished", 1, 255, 0, false, true, false, 0, 0, 255, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SessionFlags::instance().reset();
    SessionFlags::instance().bResumeFailed = c.resumeFailed;
    screens = RecordingSessionScreens();
    // Starts as the opposite of the expected value, so a handler that leaves it alone fails. Only
    // result 13 is checked for it further down.
    user().bStoryIntro = !c.storyIntro;
    deliver(logonReply(c.result, c.step, 2, 1, c.role));
    EXPECT_EQ(SessionFlags::instance().isEntry, c.entry);
    EXPECT_EQ(screens.storyIntros, c.story);
    EXPECT_EQ(screens.roleChoices, c.roleChoice);
    if (c.result == 13) {
      EXPECT_EQ(user().bStoryIntro, c.storyIntro);
    }
    EXPECT_EQ(user().newStep, c.newStep);
    EXPECT_EQ(user().bGuideOver, c.guideOver);
    EXPECT_EQ(user().maxFightSpeed, 2);
    EXPECT_EQ(user().bSkipGuideAsk, 1);
    EXPECT_EQ(screens.inGameScenes, 0);
  }
}

TEST_F(LoginRepliesTest, RefusedGameLogInFreesTheLogInScreenWhereverItStands) {
  struct Case {
    const char* name;
    bool underStartScreen;  // else an untagged child of the running scene
  };
  for (const Case& c : {Case{"underStartScreen", true}, Case{"childOfNewScene", false}}) {
    SCOPED_TRACE(c.name);
    trestle::Director::instance().purge();  // a fresh running scene per case
    trestle::Scene* scene = runPlainScene();
    if (c.underStartScreen) {
      // The log-in screen is placed by tags here, 10000 under the layer tagged 555. In the other
      // case it has no tag at all, so it must be found by some other means than these two tags.
      trestle::Layer* start = trestle::Layer::create();
      scene->addChild(start, 0, 555);
      start->addChild(LoginScreenStandIn::create(&calls), 0, 10000);
    } else {
      scene->addChild(LoginScreenStandIn::create(&calls));
    }
    calls.clear();
    dialogs.clear();
    pump().bNetDialogShown = 0;
    // A host is set first so that its clearing can be seen.
    wire::copyText(user().host, "10.1.1.1");
    deliver(logonReply(11, 0, 2, 0, 0, kGbkMaintenance));
    ASSERT_NE(dialogs.last(Kind::Toast), nullptr);
    EXPECT_EQ(dialogs.last(Kind::Toast)->text, kUtf8Maintenance);
    EXPECT_EQ(pump().bNetDialogShown, 1);
    EXPECT_EQ(user().host[0], '\0');
    // The refusal has to undo both states of the log-in screen, the menu entry first.
    EXPECT_EQ(calls, (CallLog{"Login::setbEnterMenu(0)", "Login::setisEntryGame(0)"}));
    EXPECT_TRUE(logs().contains(std::string("GAME_LOGON_RET_FAILED strUrl=") + kUtf8Maintenance));
  }
}

TEST_F(LoginRepliesTest, RefusedGameLogInWithoutTheLogInScreenOnlyTellsTheText) {
  runPlainScene();
  wire::copyText(user().host, "10.1.1.1");
  deliver(logonReply(11, 0, 2, 0, 0, kGbkMaintenance));
  ASSERT_NE(dialogs.last(Kind::Toast), nullptr);
  EXPECT_EQ(pump().bNetDialogShown, 0);
  // The dialog flag and the host change only when a log-in screen was found to set free; without
  // one the toast is all that happens.
  EXPECT_STREQ(user().host, "10.1.1.1");
}

TEST_F(LoginRepliesTest, LoginGameDownRefusesATextThatDoesNotEndInThePayload) {
  // A value that neither reply holds as its step, so any write to it would show.
  user().newStep = 9;
  // No terminator at all, and a terminator without the four bytes after it.
  deliver(PayloadWriter(10003).u8(1).text("abcdef").bytes());
  // Three bytes follow the 0 where four are needed. Both replies are 11 bytes long, 4 + 1 + 6 and
  // 4 + 1 + 2 + 1 + 3, which is the size the log names.
  deliver(PayloadWriter(10003).u8(1).text("ab").u8(0).u8(3).u8(2).u8(1).bytes());
  EXPECT_FALSE(SessionFlags::instance().isEntry);
  EXPECT_EQ(user().newStep, 9);
  EXPECT_TRUE(logs().contains("loginGameDown: reply of 11 bytes refused"));
}

// --- 10015, 10006, 10007, 10009, 10013 --------------------------------------

TEST_F(LoginRepliesTest, RefusedNameKeepsThePlayerOnTheNameScreen) {
  trestle::Scene* scene = runPlainScene();
  // The tag is given because the name screen is looked up by it, and the reply itself carries
  // nothing but its command.
  scene->addChild(NameScreenStandIn::create(&calls), 0, ChooseNameLayerReplies::kTag);
  deliver(PayloadWriter(10015).bytes());
  const auto* prompt = dialogs.last(Kind::Prompt);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->text, "注册界面该用户名含有敏感字");
  EXPECT_TRUE(prompt->buttons.empty());
  EXPECT_TRUE(prompt->tapCloses);
  EXPECT_EQ(calls, CallLog{"Name::setItemEnabel(1)"});
}

TEST_F(LoginRepliesTest, ReConnectDownResendsKeptRequestsAndLogsInAfreshWhenRefused) {
  struct Case {
    const char* name;
    int result;
    std::vector<int> sent;
  };
  // After a refusal the new log-in 10002 must go out before the kept 20046.
  for (const Case& c : {Case{"resumed", 1, {20046}}, Case{"refused", 0, {10002, 20046}}}) {
    SCOPED_TRACE(c.name);
    SessionFlags::instance().reset();
    user().assistCardData = new AssistCardData();
    CommandUtilUp kept;
    kept.appendInt(20046);
    // Passing true keeps the request for a later resend, which is what a resumed session relies
    // on.
    kept.appendSendData(client(), true);
    sentRequests();  // the first send of it

    deliver(PayloadWriter(10006).u8(c.result).bytes());
    // The command is rebuilt from the first two payload bytes, low byte first: 0x12 | 0x27 << 8
    // gives 10002. A payload under four bytes counts as -1 and so fails the comparison.
    std::vector<int> commands;
    for (const Sent& s : sentRequests())
      commands.push_back(s.payload.size() >= 4 ? s.payload[0] | s.payload[1] << 8 : -1);
    EXPECT_EQ(commands, c.sent);
    EXPECT_EQ(SessionFlags::instance().bResumeFailed, c.result == 0);
    EXPECT_EQ(user().assistCardData == nullptr, c.result == 0);
    // Without this the kept request would be resent in the next case too.
    client().deleteAllNetData();
    // A refused resume has already freed the data and set the pointer to null, which delete
    // accepts; after a resumed one it is still owned here.
    delete user().assistCardData;
    user().assistCardData = nullptr;
  }
}

TEST_F(LoginRepliesTest, ReLoginDownRedirectsToTheNewAddressCutToTheField) {
  // The port comes before the address in this reply, the other way round from 10001, so the
  // address can run to the end of the payload. Its 23 characters are cut to 19.
  deliver(PayloadWriter(10007).u16(7001).text("192.168.100.200.300.400").bytes());
  EXPECT_EQ(user().port, 7001);
  EXPECT_STREQ(user().host, "192.168.100.200.300");  // 19 characters
  EXPECT_EQ(disconnects(), std::vector<int>{10000});
}

TEST_F(LoginRepliesTest, LoginEntryBattleDownMarksTheBattle) {
  deliver(PayloadWriter(10009).bytes());
  EXPECT_TRUE(SessionFlags::instance().isEntryBattle);
}

TEST_F(LoginRepliesTest, KickOutKeepsTheServerTextInUtf8AndLogsOut) {
  deliver(PayloadWriter(10013).bytes());  // no text: ignored
  EXPECT_TRUE(disconnects().empty());

  // The old text has 26 characters and the new one 18 bytes, so the new text must be closed with a
  // 0 or the tail of the old one would show behind it.
  std::strcpy(pump().szErrorMsg, "old message that is longer");
  deliver(PayloadWriter(10013).raw(kGbkMaintenance).bytes());
  EXPECT_EQ(textOf(pump().szErrorMsg, sizeof pump().szErrorMsg), kUtf8Maintenance);
  EXPECT_EQ(disconnects(), std::vector<int>{0});
}

// --- truncated replies --------------------------------------------------------

TEST_F(LoginRepliesTest, EveryReplyShorterThanItsFieldsIsRefusedUntouched) {
  runInGameScene();
  // Not a value the filler bytes below could produce, so it proves that no log-in reply was read.
  user().maxFightSpeed = 1;
  for (int command : ReplyIndex::game().commands()) {
    const ReplyRoute* route = ReplyIndex::game().find(command);
    // A reply without required fields cannot be too short.
    if (route->minBytes == 0) continue;
    SCOPED_TRACE(route->name);
    calls.clear();
    // minBytes counts the bytes after the command, so this is one byte short. The filler 0x0D is
    // 13, a result that 10001 and 10003 both act on, so a handler that read it would leave traces.
    deliver(PayloadWriter(command).raw(Bytes(static_cast<size_t>(route->minBytes - 1), 0x0D)).bytes());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(logs().contains(std::string("(") + route->name + ") refused"));
  }
  EXPECT_EQ(user().host[0], '\0');
  EXPECT_EQ(user().userData, nullptr);
  EXPECT_EQ(user().userExtraInfo, nullptr);
  EXPECT_EQ(user().maxFightSpeed, 1);
  // Nothing is sent; only the two log-in replies (10001, 10003) end the
  // log-in, each with a disconnect request whose report shows the network
  // dialog.
  std::vector<std::pair<int, int>> queued;
  for (const Sent& s : sentRequests()) queued.push_back({s.type, s.size});
  EXPECT_EQ(queued, (std::vector<std::pair<int, int>>{{CCTcpRequest::DISCONNECT_REQ, 0},
                                                      {CCTcpRequest::DISCONNECT_REQ, 0}}));
}

}  // namespace
}  // namespace sessiontest
