// The sign-in reply: no activity keeps the old calendar, a day count is
// never trusted past the payload, and the calendar opens only after the
// tutorial with at least one day.
#include <gtest/gtest.h>

#include <cstring>

#include "../SocialPanels.h"
#include "core/SignInRecords.h"

namespace {

using namespace socialtest;

PayloadWriter signIn(int activity, int signedDays, int announced, int sent) {
  PayloadWriter w(14001);
  w.u16(activity).u16(signedDays).u16(announced).zeros(128);
  for (int i = 0; i < sent; ++i) {
    SignInInfo day;
    day.nDay = static_cast<uint16_t>(i + 1);
    day.nAmount = 10 * (i + 1);
    w.raw(bytesOf(day));
  }
  return w;
}

class SignInCommandsTest : public SocialTest {};

TEST_F(SignInCommandsTest, TheThreeCases) {
  struct Case {
    const char* name;
    bool guideOver;
    Bytes reply;
    size_t storedDays;  // after the reply
    int calendars;      // opened so far
    bool toast;
  } cases[] = {
      {"calendar", true, signIn(1, 2, 3, 3), 3, 1, false},
      {"no activity keeps the old data", true, signIn(0, 0, 5, 5), 3, 1, true},
      {"count past the payload", true, signIn(1, 0, 500, 2), 2, 2, false},
      {"activity without days", true, signIn(1, 4, 0, 0), 0, 2, false},
      {"tutorial not over", false, signIn(1, 1, 1, 1), 1, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.clear();
    g->bGuideOver = c.guideOver;
    ASSERT_TRUE(deliver(c.reply));
    EXPECT_EQ(g->signInList.size(), c.storedDays);
    EXPECT_EQ(calendars.calendars, c.calendars);
    EXPECT_EQ(toasts(), c.toast ? std::vector<std::string>{"目前没有相关活动"} : std::vector<std::string>{});
  }
  EXPECT_EQ(g->signInInfo.nSignedDays, 1);
  EXPECT_EQ(calendars.lastDays.size(), 2u);
  EXPECT_EQ(calendars.lastDays[1].nAmount, 20);
  EXPECT_FALSE(deliver(PayloadWriter(14001).u16(1).u16(1).u16(0)));  // a part of the header is refused
}

}  // namespace
