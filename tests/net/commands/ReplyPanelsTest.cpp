// Every reply of the card, weapon, goods, fragment, campaign and battle
// commands that calls a panel: with another panel showing it calls nothing;
// with its panel showing it makes exactly the expected calls on that panel.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../HubPanels.h"
#include "trestle/testing/CaseName.h"

namespace {

using hubtest::HubTest;
using testsupport::Bytes;
using testsupport::PayloadWriter;

// One reply and the panel that should react to it. The calls are compared as a whole list, so an
// extra call, a missing one or a different order fails.
struct Case {
  const char* name;
  Bytes payload;
  int panel;
  std::vector<std::string> calls;  // "<panel> <call>"; empty: nothing at all
};
// Listed by its name (gtest would print the raw bytes, pointers included).
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// The end of a fight and an accepted sweep share this body; the sweep alone has a result byte, 1,
// in front of it. The zeros leave the drops empty.
Bytes battleResultNoDrops(int command, bool withResultByte) {
  PayloadWriter w(command);
  if (withResultByte) w.u8(1);
  return w.zeros(29).i32(50).i32(3);
}

// Some rows pin down a conversion. The exchange result is a signed byte, so 0xF6 (246) reaches the
// panel as -10, and a refusal without a card id passes -1 in its place. Sweep result 17 is shown
// as message 20, while 15 and 16 pass unchanged. An accepted entry is silent on panel 25 but still
// reported to panel 29. A row with no calls asserts silence even on its own panel.
const Case kCases[] = {
    // cards
    {"cardGrade", PayloadWriter(20007).u8(12), 20, {"20 getResult(12)"}},
    {"sellCard", PayloadWriter(20013).u8(1), 14, {"14 getResultDown(1)"}},
    {"cardEvolveRefused", PayloadWriter(20033).u8(11), 21, {"21 getResult(11,0)"}},
    {"cardEvolveDone", PayloadWriter(20033).u8(1).i32(777), 21, {"21 getResult(1,777)"}},
    {"sendName", PayloadWriter(20043).u8(11), 10, {"10 ResultDown(11)"}},
    {"collectionOnHandbook", PayloadWriter(20047).zeros(160), 44, {"44 buildList"}},
    {"collectionOnEvolve", PayloadWriter(20047).zeros(160), 21, {"21 onEnterUI"}},
    {"cardExchargeRefused", PayloadWriter(20053).u8(12), 59, {"59 resultDown(12,-1)"}},
    {"cardExchargeSigned", PayloadWriter(20053).u8(0xF6), 59, {"59 resultDown(-10,-1)"}},
    {"cardExchargeDone", PayloadWriter(20053).u8(1).i32(40101), 59, {"59 resultDown(1,40101)"}},
    {"cardExchargeConfirm", PayloadWriter(20055), 59, {"59 destroySelCard"}},
    // weapons
    {"weaponListOnUpgrade",
     PayloadWriter(20009),
     17,
     {"17 createUPLV", "17 createMatWeapon", "17 setPopMenu", "17 setTouch(true)"}},
    {"weaponListOnDecompose", PayloadWriter(20009), 28, {"28 refreshData"}},
    {"weaponListOnSelection", PayloadWriter(20009), 16, {"16 reFreshList"}},
    {"weaponListOnList", PayloadWriter(20009), 15, {"15 UpdateList"}},
    {"weaponListOnDeposit", PayloadWriter(20009), 51, {"51 synList"}},
    {"sellWeapon", PayloadWriter(20015).u8(0), 16, {"16 sellDown(0)"}},
    {"upgradeWeapon", PayloadWriter(20017).u8(13), 17, {"17 AnalysisDown(13)"}},
    {"equipOnCarrierChoice", PayloadWriter(20019).u8(1), 19, {"19 EquOK"}},
    {"equipOnDetail", PayloadWriter(20019).u8(2), 18, {"18 LeftWeapon"}},
    {"equipOnListOnlyRefreshes", PayloadWriter(20019).u8(1), 15, {"15 UpdateList"}},
    {"weaponExcharge", PayloadWriter(20057).u8(1).i32(3005), 59, {"59 resultDown(1,3005)"}},
    {"weaponExchargeConfirm", PayloadWriter(20059), 59, {"59 destroySelCard"}},
    // goods
    {"goodsOnSelling", PayloadWriter(20035), 32, {"32 UpDateList"}},
    {"goodsOnAscension", PayloadWriter(20035), 64, {"64 updateNum"}},
    {"sellGood", PayloadWriter(20045).u8(11), 32, {"32 SellDown(11)"}},
    // fragments
    {"cardFragsOnCompose", PayloadWriter(20025), 27, {"27 refreshData"}},
    {"cardFragsOnDecompose", PayloadWriter(20025), 28, {"28 refreshData"}},
    {"weaponFragsOnCompose", PayloadWriter(20027), 27, {"27 refreshData"}},
    {"weaponFragsOnDecompose", PayloadWriter(20027), 28, {"28 refreshData"}},
    {"fragCompose", PayloadWriter(20029).u8(13), 27, {"27 getResult(13)"}},
    {"weaponFragCompose", PayloadWriter(20031).u8(1), 27, {"27 getResult(1)"}},
    {"cardResolve", PayloadWriter(20037).u8(12), 28, {"28 getResult(12)"}},
    {"weaponResolve", PayloadWriter(20039).u8(14), 28, {"28 getResult(14)"}},
    // campaign and battle
    {"activityChapters", PayloadWriter(40017), 2, {"2 TaskCopyCallBack"}},
    {"entryRefusedOnConfirm", PayloadWriter(40007).u8(11), 25, {"25 showMessageBox(11)"}},
    {"entryRefusedOnResult", PayloadWriter(40007).u8(14), 29, {"29 showMessageBox(14)"}},
    {"entryAcceptedOnConfirm", PayloadWriter(40007).u8(1), 25, {}},
    {"entryAcceptedOnResult", PayloadWriter(40007).u8(1), 29, {"29 showMessageBox(1)"}},  // its lock goes
    {"endOfFight", battleResultNoDrops(40011, false), 29, {"29 createDropGoods"}},
    {"sweepOnResult", battleResultNoDrops(40027, true), 29, {"29 createDropGoods"}},
    {"sweepCardBagFullOnConfirm", PayloadWriter(40027).u8(15), 25, {"25 showMessageBox(15)"}},
    {"sweepWeaponBagFullOnResult", PayloadWriter(40027).u8(16), 29, {"29 showMessageBox(16)"}},
    {"sweepTokensOnConfirm", PayloadWriter(40027).u8(17), 25, {"25 showMessageBox(20)"}},
    {"sweepTokensOnResult", PayloadWriter(40027).u8(17), 29, {"29 showMessageBox(20)"}},
    {"sweepOtherRefusal", PayloadWriter(40027).u8(13), 25, {}},
};

// The fixture comes from the hub tests and the row from GetParam(), so every row runs through both
// test bodies below.
class ReplyPanelsTest : public HubTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ReplyPanelsTest, OnlyTheShowingPanelIsTold) {
  const Case& c = GetParam();
  // The other panel must differ from the row's own: panel 1 normally, panel 3 for a row that
  // belongs to panel 1.
  show(c.panel == 1 ? 3 : 1);
  ASSERT_TRUE(deliver(c.payload));
  // The streamed front() is evaluated only when the check fails, and then the list has at least
  // one entry.
  EXPECT_TRUE(calls.empty()) << calls.front();

  show(c.panel);
  // The same payload is delivered a second time, so a reply must still make its full set of calls
  // after it was handled once with another panel showing.
  ASSERT_TRUE(deliver(c.payload));
  EXPECT_EQ(calls, c.calls);
}

TEST_P(ReplyPanelsTest, NoPanelDuringAFight) {
  const Case& c = GetParam();
  show(c.panel);
  // The row's own panel is already showing, so the silence can only come from the fight flag. The
  // flag is global state that the handlers read at delivery, hence it is set before the push.
  isFight = true;
  // The return value is left unchecked here; this test is only about the panel not being called.
  deliver(c.payload);
  EXPECT_TRUE(calls.empty());
}

// Each row becomes a separate test named after its name field. gtest rejects duplicate names
// within a suite, so a new row needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Replies, ReplyPanelsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return trestle::caseName(info.param.name);
                         });

}  // namespace
