/*
 * Hands the header and the moved day list to EveryDayLayer, and logs when no calendar could be
 * shown.
 */
#include "hub/EveryDayScreens.h"

#include <utility>

#include "hub/EveryDayLayer.h"
#include "trestle/base/Log.h"

void EveryDayScreens::openSignInCalendar(const UserSignInInfo& header, std::vector<SignInInfo> days) {
  if (!EveryDayLayer::showOnRunningScene(header, std::move(days)))
    trestle::log("EveryDayScreens: no sign-in calendar (no days or no running scene)");
}
