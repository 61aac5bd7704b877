// The screen-side services: installed by the start screen, markup reduced
// to its text for the chat's copy of a broadcast.
#include <gtest/gtest.h>

#include "StartWorld.h"
#include "entry/EntryServices.h"
#include "entry/EntrySessionScreens.h"
#include "entry/LogoLayer.h"
#include "entry/ToastNetDialogs.h"

namespace start_test {
namespace {

using ServicesWorld = StartWorld;

TEST_F(ServicesWorld, TheStartScreenInstallsTheRealDialogsAndScreens) {
  EXPECT_EQ(dynamic_cast<ToastNetDialogs*>(&NetDialogs::current()), nullptr);
  LogoLayer* logo = new LogoLayer();
  EXPECT_NE(dynamic_cast<ToastNetDialogs*>(&NetDialogs::current()), nullptr);
  EXPECT_NE(dynamic_cast<EntrySessionScreens*>(&SessionScreens::current()), nullptr);
  logo->release();
  uninstallEntryServices();
  EXPECT_EQ(dynamic_cast<ToastNetDialogs*>(&NetDialogs::current()), nullptr);
}

TEST_F(ServicesWorld, MarkupBecomesItsPlainText) {
  EntrySessionScreens screens;
  EXPECT_EQ(screens.markupPlainText("[x=255]恭喜[/x]玩家[c=65280]李逍遥[/c]获得"), "恭喜玩家李逍遥获得");
  EXPECT_EQ(screens.markupPlainText("plain"), "plain");
  EXPECT_EQ(screens.markupPlainText(""), "");
}

}  // namespace
}  // namespace start_test
