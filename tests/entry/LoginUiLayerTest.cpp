// The log-in screen against the scripted web service: the zone list and its
// cache, the stored zone, the channel's session check, zone choice, and the
// enter button's gating and connection.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "StartWorld.h"
#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/ToastLayer.h"
#include "core/GlobalUserData.h"
#include "core/LocalUserInfo.h"
#include "core/SettingsKeys.h"
#include "entry/LoginUiLayer.h"
#include "entry/ZoneStatus.h"
#include "social/GameNoticeLayer.h"
#include "support/NestedXml.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/NodeQuery.h"

namespace start_test {
namespace {

using trestle::Director;

// Runs LoginUiLayer against scripted web replies, a scripted device, a key-value store and a cache
// file. A test first prepares these, then calls open(), which sends the zone request, and steps
// frames so that the reply arrives. Zones from the service or the cache land in the player state,
// and the chosen one is also written to the store. The enter button needs a zone, an account or
// device number and a session code before it hands over to AnalyPackange. Replies are handled in
// later frames, so what is checked straight after open() comes from stored data.
const std::string kTwoZones =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<list><notice show=\"0\"/>"
    "<zone n=\"青云一区\" a=\"127.0.0.1\" p=\"9001\" s=\"1\"/>"
    "<zone n=\"青云二区\" a=\"127.0.0.2\" p=\"9002\" s=\"3\"/></list>";
// The notice flag is set here; the same text serves as cache and as fresh reply, so a difference
// in the notice comes from the source and not from the data.
const std::string kNoticeZones =
    "<list><notice show=\"1\"/><zone n=\"一区\" a=\"127.0.0.1\" p=\"9001\" s=\"2\"/>"
    "<zone n=\"二区\" a=\"127.0.0.2\" p=\"9002\" s=\"4\"/></list>";
// The three account values are distinct so that a test can tell where each one ends up: the stored
// IMEI, the player's id and the stored user name.
const std::string kAccepted =
    "<r><result v=\"1\"/><acc imei=\"861234567890123\" id=\"kx-42\" name=\"hero\"/></r>";
// Good first elements, then one nested past the XML parser's stack.
const std::string kDeepZones =
    "<list><notice show=\"0\"/><zone n=\"一区\" a=\"127.0.0.1\" p=\"9001\" s=\"2\"/>" + nestedXml(100000) +
    "</list>";
// The accepted result stands before the nested part, so a reader that kept what it had parsed up
// to the failure would wrongly log the player in.
const std::string kDeepAccepted = "<r><result v=\"1\"/><acc imei=\"i\" id=\"d\" name=\"n\"/>" +
                                  nestedXml(100000) + "</r>";

// Starts with an empty running scene, so that a test can set up the cache, store and replies
// before open() creates the screen.
class LoginWorld : public StartWorld {
 protected:
  void SetUp() override {
    StartWorld::SetUp();
    scene = trestle::Scene::create();
    Director::instance().runWithScene(scene);
  }

  // The screen as the return to the log-in screen places it.
  LoginUiLayer* open() {
    login = LoginUiLayer::create();
    scene->addChild(login, 0, LoginUiLayer::kTag);
    return login;
  }
  // A restart: the store keeps what was flushed, the player state is new.
  void restart() {
    // The screen goes before the player state is destroyed, and its pointer is cleared because the
    // scene no longer holds it.
    scene->removeChild(login);
    login = nullptr;
    GlobalUserData::distroyInstance();
    // Reloading leaves what was flushed, so a value that was set but not flushed shows up as
    // missing after the restart.
    store().reload();
    // The test process itself goes on, so flags kept for the whole process have to be reset by
    // hand to look like a new start.
    LoginUiLayer::resetProcessFlags();
  }
  void replyZones(const std::string& body) {
    http().on("POST", LoginUiLayer::kServerListPage).reply(200, body);
  }
  // Returns copies, so the result stays as it was while later frames add requests.
  std::vector<trestle::ScriptedHttp::Request> requestsTo(const std::string& path) const {
    std::vector<trestle::ScriptedHttp::Request> out;
    for (const auto& r : const_cast<LoginWorld*>(this)->http().requests())
      if (r.path == path) out.push_back(r);
    return out;
  }
  std::string cacheText() {
    trestle::FileSystem& files = trestle::FileSystem::instance();
    // The marker text keeps a file that cannot be read apart from an empty one, which reads as "".
    return files.readText(files.writableFile(LoginUiLayer::kCacheFile)).value_or("<none>");
  }
  // Fetches the instance on each call, because restart() and some tests destroy it; a kept
  // reference would then dangle.
  GlobalUserData& user() { return *GlobalUserData::getInstance(); }
  ToastLayer* toast() const { return trestle::NodeQuery::find<ToastLayer>(scene); }
  // Calls the menu handler directly, so a press does not depend on where the button is or whether
  // the menu is visible.
  void press(int tag) { login->menuCallBack(nullptr, menuTagArg(tag)); }
  void giveChannelCode(const char* code) {
    // The player state holds a heap array, so the old one is released with delete[] and the new
    // one has room for the closing zero. Deleting a null pointer does nothing, which makes the
    // first call work like later ones.
    delete[] user().channelCode;
    user().channelCode = new char[std::strlen(code) + 1];
    std::strcpy(user().channelCode, code);
  }
  // Two zones in, a session code given (its check held back), the screen
  // open and its enter button pressed.
  void openAndEnter() {
    replyZones(kTwoZones);
    // The code has to be there before the press; without one the enter button starts the channel
    // log-in instead of connecting.
    giveChannelCode("code-1");
    http().on("POST", LoginUiLayer::kSessionCheckPage).hold();
    open();
    frames.step(2);
    press(LoginUiLayer::kEnterTag);
  }
  size_t yelkoCalls() const { return const_cast<LoginWorld*>(this)->java().callCount("MyYelkoInterface"); }

  trestle::Scene* scene = nullptr;
  LoginUiLayer* login = nullptr;
};

TEST_F(LoginWorld, AFirstRunWithTwoZonesStoresZoneZeroAndARestartRestoresTheChoice) {
  replyZones(kTwoZones);
  open();
  // The wait overlay is a child of the scene, not of the log-in screen, so it is looked up there.
  EXPECT_NE(scene->getChildByTag(LoginUiLayer::kWaitOverlayTag), nullptr);
  frames.step(2);

  const auto sent = requestsTo(LoginUiLayer::kServerListPage);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "POST");
  EXPECT_EQ(sent[0].url, std::string(kWebService) + LoginUiLayer::kServerListPage);
  EXPECT_EQ(sent[0].body, "PartnerID=77");
  EXPECT_EQ(scene->getChildByTag(LoginUiLayer::kWaitOverlayTag), nullptr);

  ASSERT_EQ(user().serverList.size(), 2u);
  EXPECT_STREQ(user().host, "127.0.0.1");
  EXPECT_EQ(user().port, 9001);
  // With no stored choice the first zone of the list is taken, and the store receives the same
  // address, port and status.
  EXPECT_EQ(user().selServerIndex, 0);
  EXPECT_TRUE(store().getBool(settings::kIsExisted));
  EXPECT_EQ(store().getString(settings::kServerName), "青云一区");
  EXPECT_EQ(store().getString(settings::kIPAddress), "127.0.0.1");
  EXPECT_EQ(store().getInt(settings::kPort), 9001);
  EXPECT_EQ(store().getInt(settings::kStatus), 1);
  EXPECT_EQ(login->zoneLabel()->string(), "青云一区");
  EXPECT_EQ(login->statusLabel()->string(), "(推荐)");
  EXPECT_EQ(login->statusLabel()->color(), trestle::Color3(0, 255, 0));
  // The cache holds the reply text unchanged, not a rewritten form of the parsed zones.
  EXPECT_EQ(cacheText(), kTwoZones);

  // The player picks the second zone from the list: stored at once.
  press(LoginUiLayer::kChooseZoneTag);
  ASSERT_NE(login->zoneListSprite(), nullptr);
  EXPECT_FALSE(login->menu()->isVisible());
  auto* list = trestle::NodeQuery::find<PageTableView>(login->zoneListSprite());
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->rows(), nullptr);
  ASSERT_EQ(list->rows()->count(), 2u) << "every zone in one column";
  auto* second = static_cast<trestle::Node*>(list->rows()->at(1));
  // Tag 100 is the row's status text; the second zone has s="3", which reads as busy.
  ASSERT_NE(second->getChildByTag(100), nullptr);
  EXPECT_STREQ(second->getChildByTag(100)->displayedText(), "(繁忙)");
  // Stands in for a touch on row 1, the second zone, as rows count from 0.
  login->tableCellTouchedCallBack(list->table(), list->table()->cellAtIndex(1), {}, 1);
  // Choosing closes the list, so the list and row pointers taken above must not be used after
  // this.
  EXPECT_EQ(login->zoneListSprite(), nullptr);
  EXPECT_TRUE(login->menu()->isVisible());
  EXPECT_STREQ(user().host, "127.0.0.2");
  EXPECT_EQ(store().getString(settings::kServerName), "青云二区");
  EXPECT_EQ(store().getInt(settings::kSelServerIndex), 1);

  restart();
  replyZones(kTwoZones);
  open();
  // No frame has run since open(), so the address can only come from the store.
  EXPECT_STREQ(user().host, "127.0.0.2") << "restored before the list arrives";
  EXPECT_EQ(user().port, 9002);
  EXPECT_EQ(user().selServerIndex, 1);
  EXPECT_EQ(login->zoneLabel()->string(), "青云二区");
  frames.step(2);
  // The scripted service keeps its record over the restart: one request from each run.
  EXPECT_EQ(requestsTo(LoginUiLayer::kServerListPage).size(), 2u);
  EXPECT_EQ(login->statusLabel()->string(), "(繁忙)");
  EXPECT_STREQ(user().host, "127.0.0.2");
}

TEST_F(LoginWorld, BackFromTheGameReadsTheCacheSendsNothingAndOpensNoNotice) {
  // This cache asks for a notice, so its absence below is due to the way the screen was opened.
  assets().writable(LoginUiLayer::kCacheFile, kNoticeZones);
  user().bBackToLogin = true;
  open();
  frames.step(2);
  EXPECT_TRUE(http().requests().empty());
  EXPECT_EQ(user().serverList.size(), 2u);
  // The flag is used up by one opening; left set, it would make a later opening skip the service
  // as well.
  EXPECT_FALSE(user().bBackToLogin);
  EXPECT_STREQ(user().host, "127.0.0.1");
  EXPECT_EQ(trestle::NodeQuery::find<GameNoticeLayer>(trestle::Director::instance().runningScene()), nullptr)
      << "no notice on the way back";
  EXPECT_EQ(toast(), nullptr);
}

TEST_F(LoginWorld, ACacheNestedTooDeepForTheParserGivesNoZonesWhileTheServiceIsDown) {
  assets().writable(LoginUiLayer::kCacheFile, kDeepZones);
  http().on("POST", LoginUiLayer::kServerListPage).fail("connect timed out");
  open();
  frames.step(2);
  // The zone in front of the nested part is not kept either: a document that fails to parse counts
  // as a whole.
  EXPECT_TRUE(user().serverList.empty());
  EXPECT_EQ(user().host[0], '\0');
}

TEST_F(LoginWorld, AFreshListWithTheNoticeFlagOpensTheNotice) {
  replyZones(kNoticeZones);
  open();
  frames.step(2);
  // The notice is searched from the running scene, not inside the log-in screen.
  EXPECT_NE(trestle::NodeQuery::find<GameNoticeLayer>(trestle::Director::instance().runningScene()), nullptr);
}

struct FailureCase {
  const char* name;
  // Chooses between the two texts: a reachable network gives the unstable text, an unreachable one
  // the no-network text.
  bool reachable;
  const char* text;
};

class LoginFailure : public LoginWorld, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoginFailure, AFailedRequestWithoutCacheShowsTheNetworkToastChosenByReachability) {
  // Set before open(), since the text is chosen when the request fails, within the next frames.
  java().setNetworkReachable(GetParam().reachable);
  http().on("POST", LoginUiLayer::kServerListPage).fail("connect timed out");
  open();
  frames.step(2);
  ASSERT_NE(toast(), nullptr);
  EXPECT_TRUE(sceneShows(GetParam().text));
  // The toast cannot be dismissed by a tap and has no second button, so the player cannot get past
  // it to a screen without zones.
  EXPECT_FALSE(toast()->isClickRemove());
  EXPECT_NE(toast()->button(1), nullptr);
  EXPECT_EQ(toast()->button(2), nullptr);
  EXPECT_EQ(scene->getChildByTag(LoginUiLayer::kWaitOverlayTag), nullptr);
  EXPECT_TRUE(user().serverList.empty());

  touch.tap({5, 5});  // outside the box: it stays
  EXPECT_NE(toast(), nullptr);
  toast()->button(1)->activate();
  EXPECT_TRUE(Director::instance().hasEnded()) << "the only way on is to quit";
}

// A web service that takes the request and never answers: after 30 s the
// zone list counts as failed, with the same toast (no cache here).
TEST_F(LoginWorld, AZoneListThatNeverComesFailsAfterThirtySeconds) {
  // The reply is a good one but held back, so that releasing it later shows whether a late answer
  // is still taken.
  http().on("POST", LoginUiLayer::kServerListPage).reply(200, kTwoZones).hold();
  open();
  // At 29 s the request is still waiting; the further 1.5 s make 30.5 s and cross the limit.
  frames.advance(29.0);
  EXPECT_EQ(toast(), nullptr);
  EXPECT_NE(scene->getChildByTag(LoginUiLayer::kWaitOverlayTag), nullptr);
  frames.advance(1.5);
  ASSERT_NE(toast(), nullptr);
  EXPECT_TRUE(sceneShows(LoginUiLayer::kUnstableText));
  EXPECT_EQ(scene->getChildByTag(LoginUiLayer::kWaitOverlayTag), nullptr);
  http().releaseAll();  // too late: the screen has moved on
  frames.step(2);
  // The two good zones of the late reply must not fill the list behind the toast.
  EXPECT_TRUE(user().serverList.empty());
}

INSTANTIATE_TEST_SUITE_P(Reachability, LoginFailure,
                         ::testing::Values(FailureCase{"unstable", true, LoginUiLayer::kUnstableText},
                                           FailureCase{"no_network", false, LoginUiLayer::kNoNetworkText}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cache that yields no zone is no cache: the zone list failing (or
// unusable) then ends in the same quit toast as with no cache at all, not
// in a screen with an empty zone button and no word why.
struct DamagedCacheCase {
  const char* name;
  // A std::string rather than a C string, because one case contains a zero byte in the middle.
  std::string cache;
  const char* reply;  // null: the request fails
};

class LoginDamagedCache : public LoginWorld, public ::testing::WithParamInterface<DamagedCacheCase> {};

TEST_P(LoginDamagedCache, CountsAsNoCache) {
  const DamagedCacheCase& c = GetParam();
  assets().writable(LoginUiLayer::kCacheFile, c.cache);
  // The request fails for a null reply; otherwise it succeeds with a body that yields no zones.
  // Both have to end in the same toast.
  if (c.reply)
    replyZones(c.reply);
  else
    http().on("POST", LoginUiLayer::kServerListPage).fail("connect timed out");
  open();
  frames.step(2);
  ASSERT_NE(toast(), nullptr);
  EXPECT_TRUE(sceneShows(LoginUiLayer::kUnstableText));
  EXPECT_TRUE(user().serverList.empty());
  // A useless cache is neither deleted nor overwritten by the failure.
  EXPECT_EQ(cacheText(), c.cache) << "kept as it was";
}

// The binary case passes its length of 10 explicitly; without it the string would end at the zero
// byte after 8 characters.
INSTANTIATE_TEST_SUITE_P(
    Caches, LoginDamagedCache,
    ::testing::Values(DamagedCacheCase{"truncated", "<list><notice show=\"0\"/><zone n=\"a\" a", nullptr},
                      DamagedCacheCase{"no_zones", "<list><notice show=\"0\"/></list>", nullptr},
                      DamagedCacheCase{"binary", std::string("\x89PNG\r\n\x1a\n\0\xff", 10), nullptr},
                      DamagedCacheCase{"empty", "", nullptr},
                      DamagedCacheCase{"reply_unusable_too", "<list/>", "<html><body>502 Bad Gateway"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadReplyCase {
  const char* name;
  const char* body;
};

class LoginBadReply : public LoginWorld, public ::testing::WithParamInterface<BadReplyCase> {};

// These requests succeed with status 200, so it is the content of the body that decides whether
// the cache is replaced.
TEST_P(LoginBadReply, DoesNotReplaceAGoodCacheAndTheScreenGoesOnWithIt) {
  assets().writable(LoginUiLayer::kCacheFile, kTwoZones);
  replyZones(GetParam().body);
  open();
  frames.step(2);
  EXPECT_EQ(cacheText(), kTwoZones);
  // The nested reply begins with one readable zone while the cache has two, so a count of 2 also
  // shows that nothing was taken from the reply.
  EXPECT_EQ(user().serverList.size(), 2u);
  EXPECT_EQ(toast(), nullptr);
}

// The last case keeps a pointer into kDeepZones, so that text has to stay a constant that lives as
// long as the tests.
INSTANTIATE_TEST_SUITE_P(
    Bodies, LoginBadReply,
    ::testing::Values(BadReplyCase{"error_page", "<html><body>502 Bad Gateway"}, BadReplyCase{"empty", ""},
                      BadReplyCase{"truncated", "<list><notice show=\"0\"/><zone n=\"a\" a"},
                      BadReplyCase{"no_zones", "<list><notice show=\"0\"/></list>"},
                      BadReplyCase{"nested_100000_deep", kDeepZones.c_str()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginWorld, TheChannelLogInStartsOnceAndTheSessionCheckBodyIsFormEncoded) {
  replyZones(kTwoZones);
  http().on("POST", LoginUiLayer::kSessionCheckPage).reply(200, kAccepted);
  open();
  // The session check runs about once a second; 1.05 s covers the first run, which finds no code
  // and therefore sends nothing.
  frames.advance(1.05);
  EXPECT_EQ(yelkoCalls(), 1u) << "the first check starts the channel log-in";
  EXPECT_TRUE(requestsTo(LoginUiLayer::kSessionCheckPage).empty());

  // The code contains the characters that have a meaning in a form body. Unencoded, the & would
  // start a new field and the + would be read as a space.
  giveChannelCode("a&b=c+d%e");
  frames.advance(1.0);
  const auto sent = requestsTo(LoginUiLayer::kSessionCheckPage);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].url, std::string(kSessionService) + LoginUiLayer::kSessionCheckPage);
  // Traced by character: & becomes %26, = becomes %3D, + becomes %2B and % becomes %25, while the
  // letters stay.
  EXPECT_EQ(sent[0].body, "IMei=861234567890123&sid=a%26b%3Dc%2Bd%25e");
  frames.step(2);
  EXPECT_EQ(store().getString(settings::kImei), "861234567890123");
  EXPECT_EQ(store().getString(settings::kUserName), "hero");
  // The id goes into the player state, whereas the IMEI and the name are read back from the store.
  EXPECT_EQ(user().localUserInfo->getId(), "kx-42");
  EXPECT_TRUE(user().localUserInfo->getFlag());

  // Three more seconds would hold about three further checks if the timer were still running.
  frames.advance(3);
  EXPECT_EQ(requestsTo(LoginUiLayer::kSessionCheckPage).size(), 1u) << "the check stopped";
  EXPECT_EQ(yelkoCalls(), 1u);
  EXPECT_EQ(toast(), nullptr);
}

struct RefusalCase {
  const char* name;
  const char* body;  // null: the request fails
};

class LoginRefusal : public LoginWorld, public ::testing::WithParamInterface<RefusalCase> {};

// However the check fails, by refusal, unreadable reply or lost request, the player gets the same
// text and can only quit.
TEST_P(LoginRefusal, ASessionRefusalShowsTheQuitOnlyToast) {
  replyZones(kTwoZones);
  if (GetParam().body)
    http().on("POST", LoginUiLayer::kSessionCheckPage).reply(200, GetParam().body);
  else
    http().on("POST", LoginUiLayer::kSessionCheckPage).fail("connection refused");
  // Given before open(), so the first check, after about one second, already sends the request;
  // 1.1 s leaves time for the reply.
  giveChannelCode("code-1");
  open();
  frames.advance(1.1);
  ASSERT_NE(toast(), nullptr);
  EXPECT_TRUE(sceneShows(LoginUiLayer::kSessionFailText));
  EXPECT_FALSE(toast()->isClickRemove());
  EXPECT_NE(toast()->button(1), nullptr);
  EXPECT_EQ(toast()->button(2), nullptr);
  // The nested case names an account before it breaks off, and even that name must not be stored.
  EXPECT_EQ(store().getString(settings::kUserName), "");
}

INSTANTIATE_TEST_SUITE_P(Replies, LoginRefusal,
                         ::testing::Values(RefusalCase{"refused", "<r><result v=\"0\"/></r>"},
                                           RefusalCase{"no_root", "not xml at all"},
                                           RefusalCase{"accepted_then_nested_100000_deep", kDeepAccepted.c_str()},
                                           RefusalCase{"request_failed", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// One row of the enter button's decision table: first the state before the press, then what the
// press must do.
struct GateCase {
  const char* name;
  bool imei;
  // An account stored by an earlier log-in, which can take the place of a missing IMEI.
  bool remembered;
  bool zones;
  bool code;
  bool blocked;   // a refusal has not freed the buttons yet
  bool entering;  // an attempt under way
  // Outcome.
  bool connects;
  size_t yelko;  // channel log-ins started by the press
  // Whether the press asks the player to bind an account, seen in the test through a log entry.
  bool bindPopup;
};

class LoginGate : public LoginWorld, public ::testing::WithParamInterface<GateCase> {};

TEST_P(LoginGate, TheEnterButton) {
  const GateCase& c = GetParam();
  if (c.remembered) store().seed({{settings::kUserName, "hero"}, {settings::kImei, "1"}});
  // The store is filled first and the player state dropped after it, so the next instance is built
  // with the remembered account in place. The session code is given later still, because it lives
  // in that instance.
  GlobalUserData::distroyInstance();
  if (!c.imei) java().setDeviceImei(std::nullopt);
  if (c.zones)
    replyZones(kTwoZones);
  else
    http().on("POST", LoginUiLayer::kServerListPage).reply(200, "<list/>");
  if (c.code) giveChannelCode("code-1");
  // With the check unanswered, no refusal toast or stored account can affect the result of the
  // press.
  http().on("POST", LoginUiLayer::kSessionCheckPage).hold();
  open();
  frames.step(2);
  // Both flags are set after open(), on the screen that is then pressed.
  if (c.blocked) login->setbEnterMenu(true);
  if (c.entering) login->setisEntryGame(true);
  // Taken just before the press, so that a channel log-in started by the timer is not counted as
  // the button's.
  const size_t yelkoBefore = yelkoCalls();

  press(LoginUiLayer::kEnterTag);
  // Nothing in the setup creates the network pump, so its existence shows that the press went on
  // to connect.
  EXPECT_EQ(AnalyPackange::hasInstance(), c.connects);
  EXPECT_EQ(user().bConnectStarted != 0, c.connects);
  EXPECT_EQ(yelkoCalls() - yelkoBefore, c.yelko);
  EXPECT_EQ(logs().contains("BandName"), c.bindPopup);
  if (c.connects) {
    EXPECT_TRUE(login->isEntering());
    EXPECT_TRUE(login->isBlocked());
    EXPECT_NE(trestle::NodeQuery::findText(login, LoginUiLayer::kEnteringText), nullptr);
    EXPECT_EQ(AnalyPackange::getInstance()->connectState, AnalyPackange::kLoginServer);
    EXPECT_TRUE(logs().contains("LoginUiLayer: connecting to 127.0.0.1:9001"));
  } else if (!c.entering) {
    EXPECT_FALSE(login->isEntering());
  }
}

// The second row shows a stored account replacing the IMEI. Each row after it differs from the
// first, connecting row in one input, so a failure points at the condition that broke.
INSTANTIATE_TEST_SUITE_P(
    Gates, LoginGate,
    ::testing::Values(
        // name, imei, remembered, zones, code, blocked, entering | connects, yelko, bind
        GateCase{"connects", true, false, true, true, false, false, true, 0, false},
        GateCase{"remembered_account_without_imei", false, true, true, true, false, false, true, 0, false},
        GateCase{"no_imei_no_account_binds", false, false, true, true, false, false, false, 0, true},
        GateCase{"empty_zone_list", true, false, false, true, false, false, false, 0, false},
        GateCase{"attempt_under_way", true, false, true, true, false, true, false, 0, false},
        GateCase{"no_session_code_starts_channel_log_in", true, false, true, false, false, false, false, 1,
                 false},
        GateCase{"buttons_blocked", true, false, true, true, true, false, false, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The pump outlives an attempt, so a second connect must find it again and must not add another
// timer, which would run its work twice per tick.
TEST_F(LoginWorld, TheFirstConnectCreatesAndSchedulesThePumpLaterOnesReuseIt) {
  openAndEnter();
  ASSERT_TRUE(AnalyPackange::hasInstance());
  AnalyPackange* pump = AnalyPackange::getInstance();
  trestle::Scheduler& scheduler = Director::instance().scheduler();
  EXPECT_TRUE(scheduler.isScheduled(pump, trestle::timer(&AnalyPackange::getPackangeAnalysis)));
  EXPECT_EQ(scheduler.timerCount(pump), 1u);

  // The game server refuses: the log-in reply frees the screen again.
  pump->bNetDialogShown = 1;
  // Both flags have to be cleared, as either one alone makes the enter button do nothing.
  login->setbEnterMenu(false);
  login->setisEntryGame(false);
  press(LoginUiLayer::kChooseZoneTag);
  auto* list = trestle::NodeQuery::find<PageTableView>(login->zoneListSprite());
  ASSERT_NE(list, nullptr);
  // Moves to the second zone, so the log line at the end proves that the new address is used and
  // not the first one.
  login->tableCellTouchedCallBack(list->table(), list->table()->cellAtIndex(1), {}, 1);
  pump->connectState = AnalyPackange::kIdle;
  press(LoginUiLayer::kEnterTag);
  EXPECT_EQ(AnalyPackange::getInstance(), pump);
  // Still one timer: the second connect did not schedule the pump again.
  EXPECT_EQ(scheduler.timerCount(pump), 1u);
  EXPECT_EQ(pump->connectState, AnalyPackange::kLoginServer);
  EXPECT_EQ(pump->bNetDialogShown, 0) << "failures of the new attempt are reported";
  EXPECT_TRUE(logs().contains("LoginUiLayer: connecting to 127.0.0.2:9002"));
}

// The pump runs its no-network callback before each network dialog: the
// attempt is over, and once the dialog is gone the enter button works again.
TEST_F(LoginWorld, ANetworkDialogDuringTheAttemptGivesTheButtonsBack) {
  openAndEnter();
  ASSERT_TRUE(login->isBlocked());
  // Runs the callback by hand, as the pump would before a dialog, so no real network failure is
  // needed.
  AnalyPackange::getInstance()->setNotNetCallBack();
  EXPECT_FALSE(login->isBlocked());
  EXPECT_FALSE(login->isEntering());
  // Cleared flags alone would not prove much; a second press that starts an attempt shows that the
  // button really works.
  press(LoginUiLayer::kEnterTag);
  EXPECT_TRUE(login->isEntering());
  EXPECT_TRUE(login->isBlocked());

  // Gone with the screen: a later dialog calls nobody.
  scene->removeChild(login);
  login = nullptr;
  // The pump outlives the screen, so the callback must have been withdrawn when the screen left;
  // otherwise this call would reach a destroyed object.
  AnalyPackange::getInstance()->setNotNetCallBack();
}

// The address has 25 characters. It is dropped as a whole, leaving the host empty, because a
// shortened address would name a different server.
TEST_F(LoginWorld, AStoredAddressTooLongForTheFieldIsRefused) {
  store().seed({{settings::kIsExisted, "true"},
                {settings::kIPAddress, "zone-host.example.invalid"},
                {settings::kPort, "9001"},
                {settings::kServerName, "X"}});
  // Held, so that no arriving list can put a zone's address into the host before it is checked.
  http().on("POST", LoginUiLayer::kServerListPage).hold();
  open();
  EXPECT_STREQ(user().host, "");
}

struct StatusCase {
  const char* name;
  int status;
  const char* text;
  trestle::Color3 color;
};

class LoginStatus : public LoginWorld, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(LoginStatus, TheStatusLabelShowsTheWordRightOfTheZoneName) {
  const StatusCase& c = GetParam();
  // Checks the status table on its own first, so a wrong word there is told apart from a wrong
  // label.
  EXPECT_STREQ(ZoneStatus::of(c.status).text, c.text);
  http().on("POST", LoginUiLayer::kServerListPage).hold();
  open();
  // The name has to be set before the status, because the status label is placed from the name's
  // width.
  login->zoneLabel()->setString("青云一区");
  login->setStatusLabel(c.status);
  EXPECT_EQ(login->statusLabel()->string(), c.text);
  EXPECT_EQ(login->statusLabel()->color(), c.color);
  // Positions are label centres, so half a width leads to an edge. A name centred at 300 and 120
  // wide ends at 360; a status 60 wide then has to be centred at 390 to begin there.
  const float zoneRight = login->zoneLabel()->position().x + login->zoneLabel()->contentSize().width / 2;
  EXPECT_FLOAT_EQ(login->statusLabel()->position().x - login->statusLabel()->contentSize().width / 2,
                  zoneRight);
}

// Values outside 0 to 4, tried here with 5 and -1, give an empty word in the same grey as
// maintenance.
INSTANTIATE_TEST_SUITE_P(Statuses, LoginStatus,
                         ::testing::Values(StatusCase{"maintenance", 0, "(维护)", {166, 166, 166}},
                                           StatusCase{"recommended", 1, "(推荐)", {0, 255, 0}},
                                           StatusCase{"smooth", 2, "(流畅)", {0, 255, 0}},
                                           StatusCase{"busy", 3, "(繁忙)", {247, 153, 19}},
                                           StatusCase{"full", 4, "(爆满)", {255, 0, 0}},
                                           StatusCase{"unknown", 5, "", {166, 166, 166}},
                                           StatusCase{"negative", -1, "", {166, 166, 166}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace start_test
