// The menus, settings, rename, notice and help panels each register under
// their id of the in-game multiplexer, with their class name and the header
// captions they show, and their factory makes that class.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "control/MainUi.h"
#include "control/PanelRegistry.h"
#include "hub/ArticleLayer.h"
#include "hub/ExplainLayer.h"
#include "hub/GameNotice.h"
#include "hub/ShopLayer.h"
#include "hub/SteategyLayer.h"
#include "hub/SystemLayer.h"
#include "hub/gameExplainLayer.h"
#include "hub/renameLayer.h"
#include "hub/sysSetting.h"
#include "trestle/testing/HeadlessTest.h"

namespace menustest {
namespace {

// One expected registration. A null caption means the header shows none on that side, and isClass
// tells whether the factory made the right type.
struct RegistrationCase {
  int id;
  const char* className;
  const char* left;
  const char* mid;
  bool (*isClass)(trestle::Layer*);
};

// Each instantiation is a plain function whose address fits the isClass column. A class derived
// from T would pass as well.
template <class T>
bool is(trestle::Layer* layer) {
  return dynamic_cast<T*>(layer) != nullptr;
}

// Captions may be null: two nulls match, one null does not, and strcmp runs only when both are
// present.
bool same(const char* a, const char* b) {
  return (a == nullptr) == (b == nullptr) && (!a || std::strcmp(a, b) == 0);
}

// Panel 5 has no left caption and panel 47 no middle one; the test expects the right side to be
// empty for every entry.
const RegistrationCase kPanels[] = {
    {1, "ArticleLayer", "returnBtnStr", "bagStr", is<ArticleLayer>},
    {3, "ShopLayer", "returnBtnStr", "shopStr", is<ShopLayer>},
    {4, "SteategyLayer", "returnBtnStr", "strategyStr", is<SteategyLayer>},
    {5, "SystemLayer", nullptr, "systemBtnStr", is<SystemLayer>},
    {10, "renameLayer", "returnBtnStr", "renameStr", is<renameLayer>},
    {11, "sysSetting", "returnBtnStr", "systemSetStr", is<sysSetting>},
    {46, "gameExplainLayer", "returnBtnStr", "gameInfoStr", is<gameExplainLayer>},
    {47, "ExplainLayer", "returnBtnStr", nullptr, is<ExplainLayer>},
    {48, "GameNotice", "returnBtnStr", "gameInfo", is<GameNotice>},
};

class MenusRegistryTest : public trestle::HeadlessTest {};

TEST_F(MenusRegistryTest, EachPanelIsRegisteredUnderItsId) {
  const PanelRegistry& registry = PanelRegistry::instance();
  // Refusals come first, so a registration that was turned down reports its reason before the
  // lookup below fails.
  for (const PanelRegistry::Refusal& r : registry.refusals())
    for (const RegistrationCase& c : kPanels)
      EXPECT_NE(r.id, c.id) << r.className << " refused: " << r.reason;
  for (const RegistrationCase& c : kPanels) {
    SCOPED_TRACE(c.className);
    const PanelDesc* d = registry.find(c.id);
    // Fatal, because the lines below read through the pointer; one missing panel therefore ends
    // the test for those after it.
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->className, c.className);
    EXPECT_FALSE(d->plain);
    EXPECT_TRUE(same(d->left, c.left));
    EXPECT_TRUE(same(d->mid, c.mid));
    EXPECT_EQ(d->right, nullptr);
    // The factory hands over a reference, which is given back by release() at the end of the pass.
    trestle::Layer* panel = d->make();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(c.isClass(panel));
    auto* ui = dynamic_cast<MainUi*>(panel);
    ASSERT_NE(ui, nullptr);
    // The descriptor was matched with the table above, so this shows that the panel carries the
    // captions it was registered with.
    EXPECT_TRUE(same(ui->getLeftStr(), d->left));
    EXPECT_TRUE(same(ui->getMidStr(), d->mid));
    EXPECT_EQ(ui->getRight(), nullptr);
    panel->release();
  }
}

}  // namespace
}  // namespace menustest
