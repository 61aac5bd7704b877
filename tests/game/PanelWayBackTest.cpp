// The panels that take their way back from the record they are entered
// with: a record from the panel itself (a popup over it handed the player
// on to it again) keeps the way back the panel had, and back still leads
// there.
#include <gtest/gtest.h>

#include <string>

#include "AllPanelsWorld.h"
#include "cards/EvolveLayer.h"
#include "cards/SuccinctLayer.h"
#include "cards/UpLVLayer.h"
#include "control/MenuDeleGate.h"
#include "control/PanelIds.h"
#include "hub/ExplainLayer.h"
#include "items/UpWeapon.h"
#include "items/WeaponDetailLayer.h"

namespace {

template <class T, int (T::*get)() const>
int wayBackOf(trestle::Node* panel) {
  auto* p = dynamic_cast<T*>(panel);
  return p ? (p->*get)() : -2;
}

class PanelWayBackTest : public gametest::AllPanelsWorld {};

TEST_F(PanelWayBackTest, ARecordFromThePanelItselfKeepsTheEarlierWayBack) {
  struct Case {
    int panel;
    int sender;  // the first entry's sender, the way back
    int (*wayBack)(trestle::Node* panel);
  };
  const Case cases[] = {
      {PanelId::UpLVLayer, PanelId::TeamLayer, wayBackOf<UpLVLayer, &UpLVLayer::returnPanel>},
      {PanelId::EvolveLayer, PanelId::GodsLayer, wayBackOf<EvolveLayer, &EvolveLayer::returnPanel>},
      {PanelId::SuccinctLayer, PanelId::CardFlyLayer, wayBackOf<SuccinctLayer, &SuccinctLayer::returnPanel>},
      {PanelId::UpWeapon, PanelId::WeaponDetailLayer, wayBackOf<UpWeapon, &UpWeapon::returnPanel>},
      {PanelId::WeaponDetailLayer, PanelId::TeamLayer,
       wayBackOf<WeaponDetailLayer, &WeaponDetailLayer::returnPanel>},
      {PanelId::ExplainLayer, PanelId::gameExplainLayer, wayBackOf<ExplainLayer, &ExplainLayer::senderId>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("panel " + std::to_string(c.panel));
    open(PanelId::MainPageLayer);
    open(c.panel, c.sender, 1);
    EXPECT_EQ(c.wayBack(panels->getNodeById(static_cast<unsigned>(c.panel))), c.sender);
    open(c.panel, c.panel, 1);
    EXPECT_EQ(showing(), c.panel);
    EXPECT_EQ(c.wayBack(panels->getNodeById(static_cast<unsigned>(c.panel))), c.sender) << "not itself";
  }
}

}  // namespace
