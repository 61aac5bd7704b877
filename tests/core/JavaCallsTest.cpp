// Calls into the app's Java part through the bridge, against FakeJava: each
// reaches its class (either spelling), method and signature with its
// arguments, and a missing method is logged only where that is asked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/JavaCalls.h"
#include "trestle/testing/HeadlessTest.h"

using trestle::JavaArg;

namespace {

// Logged when the Java method cannot be found; the text has to match the logged line exactly.
constexpr const char* kMissing = "无法找到相应的方法函数！";

// One row for each wrapper. The call is held in a lambda so that two tests can run the same table,
// once with the Java methods defined and once without.
struct CallCase {
  const char* name;  // the Java method
  const char* cls;
  const char* signature;
  std::function<void()> call;
  std::vector<JavaArg> args;
  bool logsMissing;
};

std::vector<CallCase> callCases() {
  const char* game = "com/Halvermoor/Loremantle/kx/Game";
  return {
      {"pay", game, "(II)V", [] { pay(9001, 600); }, {9001, 600}, true},
      {"onExitKx", game, "()V", [] { exitKX(); }, {}, false},
      {"setKXRole",
       game,
       "(Ljava/lang/String;IILjava/lang/String;)V",
       [] { setKXRole("剑客", 42, 7, "一区"); },
       {"剑客", 42, 7, "一区"},
       true},
      {"MyYelkoInterface", game, "(I)V", [] { yelkoInterface(4); }, {4}, true},
      {"showUpdataURL",
       "com/Halvermoor/Loremantle/kx/UpdataHelper",
       "(Ljava/lang/String;)V",
       [] { showUpdataURL("http://127.0.0.1/a.apk"); },
       {"http://127.0.0.1/a.apk"},
       false},
      {"showWebViewWindow",
       "com/Halvermoor/Loremantle/kx/WebViewDialog",
       "(Ljava/lang/String;IIII)V",
       [] { showWebView("http://127.0.0.1/GameAd.aspx", 1, 2, 3, 4); },
       {"http://127.0.0.1/GameAd.aspx", 1, 2, 3, 4},
       false},
      {"reMoveWebView",
       "com/Halvermoor/Loremantle/kx/WebViewDialog",
       "()V",
       [] { hideWebView(); },
       {},
       false},
      {"wakeLockCloseOrOpen", game, "(I)V", [] { wakeLockCloseOrOpen(1); }, {1}, false},
  };
}

class JavaCallsTest : public trestle::HeadlessTest {};

TEST_F(JavaCallsTest, EachCallReachesItsStaticMethodWithItsArguments) {
  for (const CallCase& c : callCases()) {
    SCOPED_TRACE(c.name);
    java().clearCalls();
    // The fake knows a method only once it is defined with this class, name and signature.
    java().define(c.cls, c.name, c.signature);
    c.call();
    const auto calls = java().calls(c.name);
    ASSERT_EQ(calls.size(), 1u);
    // The call may carry either spelling of the class path, so it is normalised to the slashed
    // form used in the table.
    EXPECT_EQ(trestle::JavaBridge::normaliseClassPath(calls[0].cls), c.cls);
    EXPECT_EQ(calls[0].signature, c.signature);
    EXPECT_EQ(calls[0].args, c.args);
  }
  // The log is not cleared inside the loop, so this one check covers every row.
  EXPECT_FALSE(logs().contains(kMissing));
}

TEST_F(JavaCallsTest, AMissingMethodDoesNothingAndIsLoggedOnlyByPaySetKXRoleAndYelko) {
  for (const CallCase& c : callCases()) {
    SCOPED_TRACE(c.name);
    // Without this, the line logged for an earlier row such as pay would still be found for rows
    // that should log nothing.
    logs().clear();
    java().clearCalls();
    c.call();
    EXPECT_TRUE(java().calls().empty());
    // The wrapper must try the lookup once and then give up, leaving no recorded call.
    EXPECT_EQ(java().failedLookups().size(), 1u);
    EXPECT_EQ(logs().contains(kMissing), c.logsMissing);
  }
}

TEST_F(JavaCallsTest, RoleAndChannelCallsSayWhatTheyDo) {
  // No method is defined here, so these lines are written whether or not the Java side is found.
  setKXRole("name", 1, 1, "zone");
  yelkoInterface(4);
  EXPECT_TRUE(logs().contains("setKXRole........."));
  EXPECT_TRUE(logs().contains("yelkoInterface(int commmand=4)"));
}

TEST_F(JavaCallsTest, DeviceQueriesAnswerFromTheHelperOrNothingWhenItLacksTheMethod) {
  // Without an answer from the helper the text queries give null, not an empty string, so callers
  // have to check before use.
  EXPECT_EQ(getTelephonyImei(), nullptr);
  EXPECT_EQ(getTelephonyModel(), nullptr);
  EXPECT_FALSE(isConnectingToInternet());

  java().setDeviceImei("860000000000001");
  java().setDeviceModel("Model X");
  java().setNetworkReachable(true);
  EXPECT_STREQ(getTelephonyImei(), "860000000000001");
  EXPECT_STREQ(getTelephonyModel(), "Model X");
  EXPECT_TRUE(isConnectingToInternet());
}

}  // namespace
