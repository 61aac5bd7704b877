#pragma once
// What the sign-in reply opens: the sign-in calendar on the running scene.
// The hub screens implement it and install themselves; until they do,
// RecordingSignInScreens keeps what was asked and tests read it. Main
// thread only.
#include <utility>
#include <vector>

#include "core/SignInRecords.h"

class SignInScreens {
 public:
  virtual ~SignInScreens() = default;

  // The installed implementation, or the process's recording one.
  static SignInScreens& current();
  // Not owned; null restores the recording one.
  static void install(SignInScreens* screens);

  // A new sign-in calendar on the running scene, handed the header and its
  // own copy of the day entries.
  virtual void openSignInCalendar(const UserSignInInfo& header, std::vector<SignInInfo> days) = 0;
};

class RecordingSignInScreens : public SignInScreens {
 public:
  void openSignInCalendar(const UserSignInInfo& header, std::vector<SignInInfo> days) override {
    ++calendars;
    lastHeader = header;
    lastDays = std::move(days);
  }

  int calendars = 0;
  UserSignInInfo lastHeader;
  std::vector<SignInInfo> lastDays;
};
