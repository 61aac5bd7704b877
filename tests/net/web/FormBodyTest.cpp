/*
 * Checks percent-encoding of single values against a table, then whole bodies built by chained add
 * calls and read back with str.
 */
#include <gtest/gtest.h>

#include "net/web/FormBody.h"

namespace {

TEST(FormBodyTest, EveryValueIsPercentEncoded) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"abcXYZ019-._~", "abcXYZ019-._~"},
      {"a b", "a%20b"},
      {"k&v=w+x%y", "k%26v%3Dw%2Bx%25y"},
      {"\xe7\xa4\xbc", "%E7%A4%BC"},  // UTF-8 byte by byte
      {"/?#[]@!$'()*,;", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormBody::encode(c.in), c.out) << c.in;
}

TEST(FormBodyTest, PairsJoinWithAmpersands) {
  // The '&' and '=' inside the value come out as %26 and %3D, so the bare ones left are the
  // separators.
  EXPECT_EQ(FormBody().add("IMei", "86 01").add("sid", "a&b=c").str(), "IMei=86%2001&sid=a%26b%3Dc");
  EXPECT_EQ(FormBody().add("PartnerID", 7).str(), "PartnerID=7");
  EXPECT_EQ(FormBody().add("e", "").str(), "e=");
  EXPECT_EQ(FormBody().str(), "");
}

}  // namespace
