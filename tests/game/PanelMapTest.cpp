// The panel map: a multiplexer filled from it holds the 67 panels in id
// order, each the class written out below (registered under its id with
// its class name and captions) or a placeholder named as such; and every
// panel of the game, built or placeholder, holds the panel registry's
// invariants.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "../control/PanelRegistryCheck.h"
#include "battle/AssistFriendListView.h"
#include "battle/BalanceUILayer.h"
#include "battle/ConfirmArmy.h"
#include "battle/GameCopyLayer.h"
#include "battle/GameLevelLayer.h"
#include "cards/CardDetailPopups.h"
#include "cards/CardDivision.h"
#include "cards/CardFlyLayer.h"
#include "cards/CardShowLayer.h"
#include "cards/EvolveLayer.h"
#include "cards/GodsLayer.h"
#include "cards/ReplayceLayer.h"
#include "cards/SelReplaceLayer.h"
#include "cards/SelUpCardLayer.h"
#include "cards/SellGodsLayer.h"
#include "cards/SkillReplaceLayer.h"
#include "cards/SuccinctLayer.h"
#include "cards/TeamLayer.h"
#include "cards/UpLVLayer.h"
#include "cards/cardRewardLayer.h"
#include "control/MainUi.h"
#include "control/PanelIds.h"
#include "control/PanelMap.h"
#include "control/PanelRegistry.h"
#include "game/PanelPlaceholder.h"
#include "hub/ArticleLayer.h"
#include "hub/BuyMaxLayer.h"
#include "hub/ChargeType.h"
#include "hub/ExplainLayer.h"
#include "hub/GameNotice.h"
#include "hub/LotteryLayer.h"
#include "hub/MainMenuLayer.h"
#include "hub/MainPageLayer.h"
#include "hub/MaketLayer.h"
#include "hub/ShopLayer.h"
#include "hub/SteategyLayer.h"
#include "hub/SystemLayer.h"
#include "hub/TaskMoneyLayer.h"
#include "hub/gameExplainLayer.h"
#include "hub/renameLayer.h"
#include "hub/sysSetting.h"
#include "items/CardEvolveChipLayer.h"
#include "items/CardInHouse.h"
#include "items/CardOutHouse.h"
#include "items/ChipResource.h"
#include "items/ComposeChip.h"
#include "items/DeComposeChip.h"
#include "items/EquGodLayer.h"
#include "items/SellCardEvolveChip.h"
#include "items/SelWeaponLayer.h"
#include "items/UpWeapon.h"
#include "items/WeaponDetailLayer.h"
#include "items/WeaponInHouse.h"
#include "items/WeaponLayer.h"
#include "items/WeaponOutHouse.h"
#include "net/seams/CardDetailScreens.h"
#include "social/AddFriendLayer.h"
#include "social/AthleticsListView.h"
#include "social/BattleInfoListLayer.h"
#include "social/CrossRank.h"
#include "social/CrossRival.h"
#include "social/CrossScoreRank.h"
#include "social/FriendAddLayer.h"
#include "social/FriendDetailInfoLayer.h"
#include "social/FriendInviteLayer.h"
#include "social/FriendLayer.h"
#include "social/GMLayer.h"
#include "social/ListVisitLayer.h"
#include "social/RankHeroLayer.h"
#include "social/RankingListView.h"
#include "social/TitleUpGradeView.h"
#include "social/detailMail.h"
#include "social/mailLayer.h"
#include "social/sendMail.h"
#include "trestle/nodes/LayerMultiplexer.h"

namespace maptest {
namespace {

using control_test::sameCaption;

// One id of the map, written out again here so that the map is checked
// against an independent copy. A built panel names its type and the
// captions it registers.
struct MapRow {
  // Compared as text with the registered name, and also printed in the trace of the first test, so
  // it is written out by hand instead of being taken from the type.
  const char* className;
  // Points at one instantiation of is<T>, which lets rows for unrelated panel types sit in one
  // array while each still tests for its own type.
  bool (*isClass)(trestle::Layer*);  // null: a placeholder
  // Must equal the plain flag of the registration. A panel with a header is false here, even where
  // some of its captions are null, as for GameLevelLayer.
  bool plain;
  // The three captions are picture names without the ".png" ending; null means the registration
  // must have none in that place.
  const char* left;
  const char* mid;
  const char* right;
};

// True for T and for anything derived from it, false for a null layer. Because a subclass passes
// too, mapProblems also compares the exact types of two instances.
template <class T>
bool is(trestle::Layer* layer) {
  return dynamic_cast<T*>(layer) != nullptr;
}

// Row for a panel with a header. The name and T are given separately and nothing ties them at
// compile time, so a row whose name and type disagree shows up only as a failure in mapProblems.
template <class T>
constexpr MapRow panel(const char* name, const char* left, const char* mid, const char* right = nullptr) {
  return {name, is<T>, false, left, mid, right};
}
// Row for a panel registered without captions: all three are null, so a registration that does
// carry one is reported.
template <class T>
constexpr MapRow plainPanel(const char* name) {
  return {name, is<T>, true, nullptr, nullptr, nullptr};
}
constexpr MapRow placeholder(const char* name) {
  return {name, nullptr, true, nullptr, nullptr, nullptr};
}

// The left caption shared by nearly all rows with a header; SystemLayer has none and
// BalanceUILayer has its own.
constexpr const char* kBack = "returnBtnStr";

// The position of a row is its panel id: MainPageLayer is 0, TeamLayer 12, SelUpCardLayer 22. A
// row put in the middle shifts every later one, so the order has to follow PanelId. A row too many
// does not compile, but a row too few does and leaves a zeroed entry with a null className at the
// end; a new id therefore needs its row here at the same time.
const MapRow kMap[PanelId::kCount] = {
    plainPanel<MainPageLayer>("MainPageLayer"),
    panel<ArticleLayer>("ArticleLayer", kBack, "bagStr"),
    panel<GameCopyLayer>("GameCopyLayer", kBack, "ordinaryFBStr", "eliteCopyBtnStr"),
    panel<ShopLayer>("ShopLayer", kBack, "shopStr"),
    panel<SteategyLayer>("SteategyLayer", kBack, "strategyStr"),
    panel<SystemLayer>("SystemLayer", nullptr, "systemBtnStr"),
    panel<mailLayer>("mailLayer", kBack, "mailBtnStr"),
    panel<detailMail>("detailMail", kBack, "mailBtnStr"),
    panel<sendMail>("sendMail", kBack, "mailBtnStr"),
    panel<GMLayer>("GMLayer", kBack, "messageBoardStr"),
    panel<renameLayer>("renameLayer", kBack, "renameStr"),
    panel<sysSetting>("sysSetting", kBack, "systemSetStr"),
    panel<TeamLayer>("TeamLayer", kBack, "teamStr", "skill"),
    panel<GodsLayer>("GodsLayer", kBack, "tidyCardStr", "sellBtnStr"),
    panel<SellGodsLayer>("SellGodsLayer", kBack, "sellCardStr", "filtrateStr"),
    panel<WeaponLayer>("WeaponLayer", kBack, "useMagicWeapon", "sellBtnStr"),
    panel<SelWeaponLayer>("SelWeaponLayer", kBack, "sellWeaponStr", "filtrateStr"),
    panel<UpWeapon>("UpWeapon", kBack, "weaponUpGradeStr"),
    panel<WeaponDetailLayer>("WeaponDetailLayer", kBack, "WeaponDetailStr"),
    panel<EquGodLayer>("EquGodLayer", kBack, "SelEquCardStr"),
    panel<UpLVLayer>("UpLVLayer", kBack, "cardUpGradeStr", "evolveBtnStr"),
    panel<EvolveLayer>("EvolveLayer", kBack, "HeroEvolveStr", "upGradeBtnStr"),
    panel<SelUpCardLayer>("SelUpCardLayer", kBack, "tidyCardStr"),
    panel<GameLevelLayer>("GameLevelLayer", kBack, nullptr),
    panel<AssistFriendListView>("AssistFriendListView", kBack, "chooseAssistStr", "skipBtnStr"),
    panel<ConfirmArmy>("ConfirmArmy", kBack, "confirmArmystr"),
    panel<CardEvolveChipLayer>("CardEvolveChipLayer", kBack, "cardEvolveChipStr", "sellBtnStr"),
    panel<ComposeChip>("ComposeChip", kBack, "composeChipStr", "decomposeBtnStr"),
    panel<DeComposeChip>("DeComposeChip", kBack, "resolveChipStr", "CardSplitBtn"),
    panel<BalanceUILayer>("BalanceUILayer", "SweepStr", nullptr),
    panel<TaskMoneyLayer>("TaskMoneyLayer", kBack, "TaskMoneyTitleStr"),
    panel<LotteryLayer>("LotteryLayer", kBack, "lotteryStr"),
    panel<SellCardEvolveChip>("SellCardEvolveChip", kBack, "sellChipStr"),
    panel<ChipResource>("ChipResource", kBack, "cardEvolveChipSourceStr"),
    panel<BuyMaxLayer>("BuyMaxLayer", kBack, "shopTopStr"),
    panel<MaketLayer>("MaketLayer", kBack, "ChargeStr"),
    plainPanel<AddFriendLayer>("AddFriendLayer"),
    panel<AthleticsListView>("AthleticsListView", kBack, "coliseumStr", "designationBtnStr"),
    panel<RankingListView>("RankingListView", kBack, "rankStr", "explainStrBtn"),
    panel<TitleUpGradeView>("TitleUpGradeView", kBack, "ringStr"),
    panel<FriendLayer>("FriendLayer", kBack, "friendStr", "addFriendBtnStr"),
    panel<FriendAddLayer>("FriendAddLayer", kBack, "addFriendBtnStr"),
    panel<FriendInviteLayer>("FriendInviteLayer", kBack, "addFriendBtnStr"),
    plainPanel<FriendDetailInfoLayer>("FriendDetailInfoLayer"),
    panel<CardShowLayer>("CardShowLayer", kBack, "cardHandbookStr", "collectedBtnStr"),
    panel<cardRewardLayer>("cardRewardLayer", kBack, "collectedBtnStr"),
    panel<gameExplainLayer>("gameExplainLayer", kBack, "gameInfoStr"),
    panel<ExplainLayer>("ExplainLayer", kBack, nullptr),
    panel<GameNotice>("GameNotice", kBack, "gameInfo"),
    panel<CardInHouse>("CardInHouse", kBack, "selInCard", "weaponHouse"),
    panel<CardOutHouse>("CardOutHouse", kBack, "selOutCard", "weaponHouse"),
    panel<WeaponInHouse>("WeaponInHouse", kBack, "SelInWeapon", "CardHouse"),
    panel<WeaponOutHouse>("WeaponOutHouse", kBack, "selOutWeapon", "CardHouse"),
    panel<CardDivision>("CardDivision", kBack, "CardSplit", "CardDecomposeBtn"),
    panel<ListVisitLayer>("ListVisitLayer", kBack, "activityStr"),
    panel<CrossRank>("CrossRank", kBack, "c_rankStr", "crossRankStrBtn"),
    panel<CrossRival>("CrossRival", kBack, "c_rivalStr"),
    panel<BattleInfoListLayer>("BattleInfoListLayer", kBack, "c_checkBattleInfoStr2"),
    plainPanel<RankHeroLayer>("RankHeroLayer"),
    panel<ReplayceLayer>("ReplayceLayer", kBack, "cardReplace", "weaponReplaceBtn"),
    panel<SelReplaceLayer>("SelReplaceLayer", kBack, "SelectCardMenu"),
    panel<SkillReplaceLayer>("SkillReplaceLayer", kBack, "skillPublish", "explainStrBtn"),
    panel<CrossScoreRank>("CrossScoreRank", kBack, "crossScoreDistRankStr", "explainStrBtn"),
    panel<SuccinctLayer>("SuccinctLayer", kBack, "CardSuccinct", "explainStrBtn"),
    panel<CardFlyLayer>("CardFlyLayer", kBack, "cardFly", "explainStrBtn"),
    plainPanel<MainMenuLayer>("MainMenuLayer"),
    panel<ChargeType>("ChargeType", kBack, "ChargeStr"),
};

// Everything wrong with the layer at `id` of a multiplexer filled from the
// map; empty when it is what kMap says, registered as such.
std::vector<std::string> mapProblems(trestle::LayerMultiplexer* mux, int id) {
  // Findings that leave nothing more to compare return at once on their own; the others gather
  // here, so one run shows all that differs for a panel.
  std::vector<std::string> out;
  // No range check: the caller keeps id from 0 to PanelId::kCount - 1.
  const MapRow& row = kMap[id];
  // The cast gives null both for an empty slot and for a node that is not a Layer, so the two
  // share one message.
  auto* layer = dynamic_cast<trestle::Layer*>(mux->getNodeById(static_cast<unsigned>(id)));
  if (!layer) return {"no layer"};
  // The registry is asked apart from the multiplexer, which catches a panel that stands in the
  // right slot but is registered under another id.
  const PanelDesc* d = PanelRegistry::instance().find(id);
  if (!d) return {"not registered"};
  // The message says what the registry holds, not what was expected: a row with plain true and a
  // registration with plain false gives "registered as a MainUi".
  if (d->plain != row.plain) out.push_back(row.plain ? "registered as a MainUi" : "registered plain");
  // Captions are C strings that may be null, so == would compare addresses and a std::string could
  // not be built from every one of them.
  if (!sameCaption(d->left, row.left) || !sameCaption(d->mid, row.mid) ||
      !sameCaption(d->right, row.right))
    out.push_back("registered with other captions");
  if (!row.isClass) {
    auto* standIn = dynamic_cast<PanelPlaceholder*>(layer);
    if (!standIn) return {"not a placeholder"};
    if (standIn->standsFor() != row.className) out.push_back("placeholder for " + standIn->standsFor());
    if (standIn->panelId() != id) out.push_back("placeholder with id " + std::to_string(standIn->panelId()));
    if (std::string(d->className) != std::string(row.className) + " (placeholder)")
      out.push_back("registered as " + std::string(d->className));
    return out;
  }
  // This looks at the instance that stands in the multiplexer; the factory's own product is
  // checked further down.
  if (!row.isClass(layer)) out.push_back("not that class");
  if (std::string(d->className) != row.className) out.push_back("registered as " + std::string(d->className));
  // Panel 0 is made by hand in build(), so a right layer in the slot does not prove the factory
  // right. A fresh one is made and compared by typeid, which also tells a subclass of the expected
  // panel from the panel itself.
  trestle::Layer* fresh = d->make();
  if (!row.isClass(fresh) || typeid(*fresh) != typeid(*layer))
    out.push_back("the factory makes another class");
  // The fresh layer never gets a parent, so the reference from its making is given back here,
  // after the last use of it.
  fresh->release();
  return out;
}

// Each test calls build() itself instead of finding a filled multiplexer from SetUp, which lets
// the last test set the card detail seam before the filling.
class PanelMapTest : public control_test::PanelRegistryTest {
 protected:
  // A multiplexer as the in-game scene makes it: panel 0 first, the map
  // adds the rest.
  trestle::LayerMultiplexer* build() {
    // The reference from new is dropped only once the multiplexer has taken the layer; released
    // earlier, the layer would be gone before create() could hold it.
    auto* first = new MainPageLayer();
    trestle::LayerMultiplexer* mux = trestle::LayerMultiplexer::create(first);
    first->release();
    PanelMap::addPanels(mux);
    return mux;
  }
};

TEST_F(PanelMapTest, FillsTheMultiplexerWithEachPanelOfTheMapOrItsNamedPlaceholder) {
  trestle::LayerMultiplexer* mux = build();
  // Fatal, because the loop below asks for every id up to kCount and a short multiplexer would
  // only repeat the same failure for each absent panel.
  ASSERT_EQ(mux->layerCount(), static_cast<unsigned>(PanelId::kCount));
  for (int id = 0; id < PanelId::kCount; ++id) {
    // The problem texts do not say which panel they belong to; the trace adds it, as in "TeamLayer
    // (panel 12)".
    SCOPED_TRACE(std::string(kMap[id].className) + " (panel " + std::to_string(id) + ")");
    // Not fatal, so the remaining problems and panels are still reported.
    for (const std::string& p : mapProblems(mux, id)) ADD_FAILURE() << p;
  }
  // The loop has found each id of the map registered, so an equal count means that no further id
  // is registered besides them.
  EXPECT_EQ(PanelRegistry::instance().size(), static_cast<size_t>(PanelId::kCount));
  EXPECT_TRUE(PanelRegistry::instance().refusals().empty());
  EXPECT_TRUE(PanelRegistry::instance().missingIds().empty());
}

// The game's own registry, after the map registered its placeholders: all
// 67 panels, each checked by the registry's invariants.
TEST_F(PanelMapTest, EveryPanelOfTheGameHoldsTheRegistryInvariants) {
  // Called for what the filling does to the registry; the multiplexer itself is not looked at.
  build();
  // Comes before the invariants because a registry with panels absent could still satisfy checks
  // made on the panels it has.
  ASSERT_EQ(PanelRegistry::instance().size(), static_cast<size_t>(PanelId::kCount));
  checkRegistry(PanelRegistry::instance());
}

// The card detail popups answer the seam once a multiplexer is filled; a
// recording a test installed first stays.
TEST_F(PanelMapTest, FillingAMultiplexerInstallsTheCardDetailPopups) {
  // Empties the seam first: filling leaves an installed object alone, as the second half shows, so
  // a leftover would keep the popups out.
  CardDetailScreens::install(nullptr);
  build();
  // Casting the address gives null for another type, where casting the reference would throw.
  EXPECT_NE(dynamic_cast<CardDetailPopups*>(&CardDetailScreens::current()), nullptr);
  RecordingCardDetailScreens recording;
  // install() itself replaces the popups; it is the filling after it that has to respect what is
  // already there.
  CardDetailScreens::install(&recording);
  build();
  // Compares addresses, so another object of the same type would not pass.
  EXPECT_EQ(&CardDetailScreens::current(), &recording);
  // The seam refers to the local recording itself, so it must let go before the test returns. Only
  // EXPECT checks stand above, so this line is reached even when one of them fails.
  CardDetailScreens::install(nullptr);
}

}  // namespace
}  // namespace maptest
