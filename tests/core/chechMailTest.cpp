/*
 * Runs chechMail over a table of literals and then a null pointer; the count after the at sign
 * matters at three, so a@ab and a@abcd pass while a@abc fails.
 */
#include "core/chechMail.h"

#include <gtest/gtest.h>

namespace {

TEST(chechMailTest, AcceptsOneAtSignAfterANameInPlainCharactersUnlessExactlyThreeFollowIt) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"a@abcd", true},        {"a@abc", false},   {"a@ab", true},         {"@abcd", false},
      {"a b@abcd", false},     {"abcdef", false},  {"a@b@cdef", false},    {"", false},
      {"x.y-z_1@mail.com", true}, {"a@b.c", false}, {"a@abcd!", false},   {"a@", true},
      {"\xE6\xB5\x8B@abcd", false},
  };
  for (const auto& c : cases) EXPECT_EQ(chechMail(c.text), c.ok) << '"' << c.text << '"';
  EXPECT_FALSE(chechMail(nullptr));
}

}  // namespace
