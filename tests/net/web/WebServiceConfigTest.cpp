/*
 * Checks which "key = address" lines the config accepts, how page names are joined to a base, and
 * which addresses count as secure. The plain tests use a local object or a static call and so
 * share nothing; the asset tests go through WebServiceConfig::shared and reset it after each run.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/web/WebServiceConfig.h"
#include "trestle/testing/HeadlessTest.h"

namespace {

TEST(WebServiceConfigTest, ReadsAddressesWithTheirScheme) {
  WebServiceConfig config;
  std::string error;
  // One text carries a comment, a blank line, outer white space and a trailing slash; the expected
  // base shows the spaces and the slash removed.
  ASSERT_TRUE(
      config.parse("# the game's web service\n"
                   "  webservice = https://ws.example.net/api/  \n"
                   "\n"
                   "account=http://10.0.0.2:8080\n",
                   &error))
      << error;
  EXPECT_EQ(config.base("webservice"), "https://ws.example.net/api");
  EXPECT_EQ(config.url("webservice", "Giftbag.aspx"), "https://ws.example.net/api/Giftbag.aspx");
  // A page name with a leading slash gives the same single slash at the join as one without.
  EXPECT_EQ(config.url("webservice", "/GameAd.aspx"), "https://ws.example.net/api/GameAd.aspx");
  EXPECT_EQ(config.url("account", "/BindEMail.aspx"), "http://10.0.0.2:8080/BindEMail.aspx");
  EXPECT_EQ(config.url("missing", "/x.aspx"), "");
}

TEST(WebServiceConfigTest, RefusesAddressesWithoutAWebScheme) {
  const char* bad[] = {
      "webservice = ws.example.net",  // no scheme
      "webservice = ftp://ws.example.net",
      "webservice = https://",  // no host
      "webservice = http:///path",
      "webservice",                  // no "="
      "= https://h",                 // no key
      "webservice = https://h/a b",  // white space inside
  };
  for (const char* line : bad) {
    WebServiceConfig config;
    // A good address goes in first, so the last check can tell a refused text from one that wiped
    // what was there.
    ASSERT_TRUE(config.parse("webservice = https://old"));
    std::string error;
    EXPECT_FALSE(config.parse(std::string("# x\n") + line, &error)) << line;
    // rfind from position 0 can match only at the start, so this is a prefix test. The comment
    // line put in front makes the bad line the second.
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    EXPECT_EQ(config.base("webservice"), "https://old");  // unchanged
  }
}

TEST(WebServiceConfigTest, OnlyHttpsIsSecure) {
  EXPECT_TRUE(WebServiceConfig::isSecure("https://h/UpdatePassword.aspx"));
  EXPECT_FALSE(WebServiceConfig::isSecure("http://h/UpdatePassword.aspx"));
  EXPECT_FALSE(WebServiceConfig::isSecure("HTTPS-like://h"));
  // The right scheme with no host behind it does not count as secure.
  EXPECT_FALSE(WebServiceConfig::isSecure("https://"));
}

class WebServiceConfigAssetTest : public trestle::HeadlessTest {
 protected:
  void TearDown() override {
    WebServiceConfig::resetShared();
    HeadlessTest::TearDown();
  }
};

TEST_F(WebServiceConfigAssetTest, SharedAddressesComeFromTheEditionFile) {
  assets().file(WebServiceConfig::kAssetName, "webservice = https://ws.example.net\n");
  EXPECT_EQ(WebServiceConfig::shared().url(WebServiceConfig::kWebService, "GameAd.aspx"),
            "https://ws.example.net/GameAd.aspx");
}

TEST_F(WebServiceConfigAssetTest, MissingFileLeavesNoAddress) {
  EXPECT_EQ(WebServiceConfig::shared().base(WebServiceConfig::kWebService), "");
  EXPECT_TRUE(logs().contains("config/web.cfg missing"));
}

}  // namespace
