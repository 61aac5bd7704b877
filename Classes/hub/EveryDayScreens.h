#pragma once
// The hub's answer to the sign-in reply (net/seams/SignInScreens.h): it opens
// the sign-in calendar on the running scene. Installed once at start-up:
//
//   static EveryDayScreens calendar;
//   SignInScreens::install(&calendar);
#include <vector>

#include "net/seams/SignInScreens.h"

class EveryDayScreens : public SignInScreens {
 public:
  void openSignInCalendar(const UserSignInInfo& header, std::vector<SignInInfo> days) override;
};
