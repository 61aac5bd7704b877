#include "trestle/services/JavaBridge.h"

#include <gtest/gtest.h>

#include "trestle/services/AudioPlayer.h"
#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

class JavaBridgeTest : public HeadlessTest {};

TEST_F(JavaBridgeTest, LookupsTable) {
  java().define("com.example.app.Game", "pay", "(II)V");
  java().define("com/example/app/WebViewDialog", "reMoveWebView", "()V");
  struct Case {
    const char* cls;
    const char* name;
    const char* sig;
    bool found;
  } cases[] = {
      {"com.example.app.Game", "pay", "(II)V", true},
      {"com/example/app/Game", "pay", "(II)V", true},             // slashes find a dotted definition
      {"com.example.app.WebViewDialog", "reMoveWebView", "()V", true},  // and dots a slashed one
      {"com.example.app.Game", "pay", "(I)V", false},             // the signature is part of the key
      {"com.example.app.Game", "Pay", "(II)V", false},
      {"com.example.Game", "pay", "(II)V", false},
      {"", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + c.name + " " + c.sig);
    JavaMethod m;
    EXPECT_EQ(JavaBridge::instance().findStatic(c.cls, c.name, c.sig, m), c.found);
    if (c.found) {
      EXPECT_EQ(m.name, c.name);
    }
  }
  EXPECT_EQ(java().failedLookups().size(), 4u);
}

TEST_F(JavaBridgeTest, CallsAreRecordedWithTheirArguments) {
  java().define("com.example.app.Game", "setRole", "(Ljava/lang/String;IILjava/lang/String;)V");
  java().define("a.B", "answer", "()I").returns(42);
  JavaBridge& bridge = JavaBridge::instance();
  JavaMethod m;
  ASSERT_TRUE(bridge.findStatic("com.example.app.Game", "setRole", "(Ljava/lang/String;IILjava/lang/String;)V", m));
  bridge.callVoid(m, {"张三", 7, 12, static_cast<const char*>(nullptr)});
  ASSERT_TRUE(bridge.findStatic("a/B", "answer", "()I", m));
  EXPECT_EQ(bridge.callInt(m, {}), 42);

  ASSERT_EQ(java().calls().size(), 2u);
  const FakeJava::Call& call = java().calls()[0];
  EXPECT_EQ(call.cls, "com.example.app.Game");
  EXPECT_EQ(call.name, "setRole");
  ASSERT_EQ(call.args.size(), 4u);
  EXPECT_EQ(call.args[0], JavaArg("张三"));
  EXPECT_EQ(call.args[1], JavaArg(7));
  EXPECT_TRUE(call.args[3].isNull);
  EXPECT_EQ(java().callCount("answer"), 1u);
}

TEST_F(JavaBridgeTest, WithoutABackEndNothingIsFound) {
  JavaBridge::install(nullptr);
  JavaMethod m;
  EXPECT_FALSE(JavaBridge::instance().findStatic("a.B", "c", "()V", m));
  EXPECT_EQ(AudioPlayer::deviceImei(), nullptr);
  EXPECT_FALSE(AudioPlayer::isNetworkReachable());
}

TEST_F(JavaBridgeTest, DeviceQueries) {
  EXPECT_EQ(AudioPlayer::deviceImei(), nullptr);
  EXPECT_EQ(AudioPlayer::deviceModel(), nullptr);
  EXPECT_FALSE(AudioPlayer::isNetworkReachable());

  java().setDeviceImei("860000000000123");
  java().setDeviceModel("Phone X");
  java().setNetworkReachable(true);
  const char* imei = AudioPlayer::deviceImei();
  ASSERT_NE(imei, nullptr);
  EXPECT_STREQ(imei, "860000000000123");
  EXPECT_STREQ(AudioPlayer::deviceModel(), "Phone X");
  EXPECT_STREQ(imei, "860000000000123");  // still valid after another query
  EXPECT_TRUE(AudioPlayer::isNetworkReachable());
  EXPECT_EQ(java().calls()[0].cls, AudioPlayer::kDeviceHelperClass);

  java().define(AudioPlayer::kDeviceHelperClass, "getTelephonyModel", "()Ljava/lang/String;").returns(nullptr);
  EXPECT_EQ(AudioPlayer::deviceModel(), nullptr);  // the method answered a null text
  java().setNetworkReachable(std::nullopt);
  EXPECT_FALSE(AudioPlayer::isNetworkReachable());
}

TEST_F(JavaBridgeTest, PostedCallbacksRunOnTheNextFrame) {
  int ran = 0;
  java().post([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  frames.step();
  EXPECT_EQ(ran, 1);
  frames.step();
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace trestle
