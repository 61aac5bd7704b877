// The four shop panels are in the game's panel registry under their ids,
// with their own factories and captions (a stand-in registered first for
// one of these ids would be caught here).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ShopWorld.h"
#include "control/MainUi.h"
#include "control/PanelRegistry.h"
#include "hub/BuyMaxLayer.h"
#include "hub/ChargeType.h"
#include "hub/LotteryLayer.h"
#include "hub/MaketLayer.h"
#include "trestle/nodes/Layer.h"

namespace shoptest {
namespace {

class ShopPanelsTest : public ShopWorld {};

TEST_F(ShopPanelsTest, RegisterUnderTheirIdsWithTheirCaptions) {
  struct Case {
    int id;
    const char* className;
    const char* mid;
    // Each entry's captureless lambda converts to this plain function pointer. It tests the built
    // object's dynamic type, so a different class registered under the right name string still
    // fails.
    bool (*isIt)(trestle::Layer*);
  } cases[] = {
      {31, "LotteryLayer", "lotteryStr",
       [](trestle::Layer* l) { return dynamic_cast<LotteryLayer*>(l) != nullptr; }},
      {34, "BuyMaxLayer", "shopTopStr",
       [](trestle::Layer* l) { return dynamic_cast<BuyMaxLayer*>(l) != nullptr; }},
      {35, "MaketLayer", "ChargeStr",
       [](trestle::Layer* l) { return dynamic_cast<MaketLayer*>(l) != nullptr; }},
      {66, "ChargeType", "ChargeStr",
       [](trestle::Layer* l) { return dynamic_cast<ChargeType*>(l) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    const PanelDesc* d = PanelRegistry::instance().find(c.id);
    // A missing panel ends the test here, before the descriptor is dereferenced below.
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->className, c.className);
    EXPECT_FALSE(d->plain);
    EXPECT_STREQ(d->left, "returnBtnStr");
    EXPECT_STREQ(d->mid, c.mid);
    EXPECT_EQ(d->right, nullptr);
    ASSERT_NE(d->make, nullptr);
    // The factory hands over a reference that the test owns, which is why the loop ends with
    // release().
    trestle::Layer* made = d->make();
    EXPECT_TRUE(c.isIt(made));
    auto* ui = dynamic_cast<MainUi*>(made);
    ASSERT_NE(ui, nullptr);
    // The caption is held twice, in the registry descriptor and in the layer itself, and both must
    // name the same picture.
    EXPECT_STREQ(ui->getMidStr(), c.mid);
    made->release();
  }
  // The registry also records the registrations it turned down. One for any of these four ids
  // fails the test and prints the class and reason, even when the lookups above succeeded.
  for (const PanelRegistry::Refusal& r : PanelRegistry::instance().refusals())
    EXPECT_TRUE(r.id != 31 && r.id != 34 && r.id != 35 && r.id != 66) << r.className << ": " << r.reason;
}

}  // namespace
}  // namespace shoptest
