// The panel map: which class stands at each of the 67 ids of the in-game
// multiplexer, and PanelMap::addPanels (control/PanelMap.h), which fills a
// new multiplexer from it.
//
// This folder is the one layer above all screen folders: it may name every
// screen's class, and the screens reach it only through declarations in
// the layers below (control/PanelMap.h here). The ids are the vocabulary
// of every panel switch, transition record and reply interface, so the
// order below never changes.
//
// A row is PANEL(Class) for a built screen (naming its factory also links
// its code, and with it its own registration, into every program) or
// PLACEHOLDER(Class) for one not built yet: a PanelPlaceholder carrying
// the class name stands in its place and is registered in the panel
// registry under its id as "<Class> (placeholder)". A screen's captions
// and pictures are declared once, in its own registration.
#include "control/PanelMap.h"

#include <string>
#include <utility>

#include "battle/AssistFriendListView.h"
#include "battle/BalanceUILayer.h"
#include "battle/ConfirmArmy.h"
#include "battle/GameCopyLayer.h"
#include "battle/GameLevelLayer.h"
#include "cards/GodsLayer.h"
#include "cards/SelUpCardLayer.h"
#include "cards/SellGodsLayer.h"
#include "cards/TeamLayer.h"
#include "control/PanelDesc.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "battle/BattleScreens.h"
#include "cards/CardDetailPopups.h"
#include "cards/CardDivision.h"
#include "cards/CardFlyLayer.h"
#include "cards/CardShowLayer.h"
#include "cards/ReplayceLayer.h"
#include "cards/EvolveLayer.h"
#include "cards/SelReplaceLayer.h"
#include "cards/SkillReplaceLayer.h"
#include "cards/SuccinctLayer.h"
#include "cards/UpLVLayer.h"
#include "cards/cardRewardLayer.h"
#include "game/FightExitScreens.h"
#include "net/seams/FightScreens.h"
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
#include "trestle/base/Log.h"
#include "trestle/nodes/LayerMultiplexer.h"

namespace {

struct PanelSlot {
  int id;
  const char* className;
  PanelDesc::Factory make;  // null: the panel stands as a placeholder
};

constexpr int kPanelCount = PanelId::kCount;

#define PANEL(Class) \
  { PanelId::Class, #Class, makePanel<Class> }
#define PLACEHOLDER(Class) \
  { PanelId::Class, #Class, nullptr }

// The panel map, by id. Panel 0 is the multiplexer's first layer, made by
// whoever makes the multiplexer.
constexpr PanelSlot kPanels[] = {
    PANEL(MainPageLayer),
    PANEL(ArticleLayer),
    PANEL(GameCopyLayer),
    PANEL(ShopLayer),
    PANEL(SteategyLayer),
    PANEL(SystemLayer),
    PANEL(mailLayer),
    PANEL(detailMail),
    PANEL(sendMail),
    PANEL(GMLayer),
    PANEL(renameLayer),
    PANEL(sysSetting),
    PANEL(TeamLayer),
    PANEL(GodsLayer),
    PANEL(SellGodsLayer),
    PANEL(WeaponLayer),
    PANEL(SelWeaponLayer),
    PANEL(UpWeapon),
    PANEL(WeaponDetailLayer),
    PANEL(EquGodLayer),
    PANEL(UpLVLayer),
    PANEL(EvolveLayer),
    PANEL(SelUpCardLayer),
    PANEL(GameLevelLayer),
    PANEL(AssistFriendListView),
    PANEL(ConfirmArmy),
    PANEL(CardEvolveChipLayer),
    PANEL(ComposeChip),
    PANEL(DeComposeChip),
    PANEL(BalanceUILayer),
    PANEL(TaskMoneyLayer),
    PANEL(LotteryLayer),
    PANEL(SellCardEvolveChip),
    PANEL(ChipResource),
    PANEL(BuyMaxLayer),
    PANEL(MaketLayer),
    PANEL(AddFriendLayer),
    PANEL(AthleticsListView),
    PANEL(RankingListView),
    PANEL(TitleUpGradeView),
    PANEL(FriendLayer),
    PANEL(FriendAddLayer),
    PANEL(FriendInviteLayer),
    PANEL(FriendDetailInfoLayer),
    PANEL(CardShowLayer),
    PANEL(cardRewardLayer),
    PANEL(gameExplainLayer),
    PANEL(ExplainLayer),
    PANEL(GameNotice),
    PANEL(CardInHouse),
    PANEL(CardOutHouse),
    PANEL(WeaponInHouse),
    PANEL(WeaponOutHouse),
    PANEL(CardDivision),
    PANEL(ListVisitLayer),
    PANEL(CrossRank),
    PANEL(CrossRival),
    PANEL(BattleInfoListLayer),
    PANEL(RankHeroLayer),
    PANEL(ReplayceLayer),
    PANEL(SelReplaceLayer),
    PANEL(SkillReplaceLayer),
    PANEL(CrossScoreRank),
    PANEL(SuccinctLayer),
    PANEL(CardFlyLayer),
    PANEL(MainMenuLayer),
    PANEL(ChargeType),
};

#undef PANEL
#undef PLACEHOLDER

constexpr bool inIdOrder() {
  for (int id = 0; id < kPanelCount; ++id)
    if (kPanels[id].id != id) return false;
  return true;
}
static_assert(sizeof kPanels / sizeof kPanels[0] == kPanelCount, "one row per panel id");
static_assert(inIdOrder(), "row n holds panel n");

template <int Id>
trestle::Layer* makeStandIn() {
  return PanelPlaceholder::make(Id, kPanels[Id].className);
}

// Registers a placeholder, under the name "<class> (placeholder)", for every
// id that has no factory here and that no panel registered for itself. Run
// on the first build, after every static registration has happened, so a
// real panel always wins over its placeholder.
template <int... Ids>
void registerStandIns(std::integer_sequence<int, Ids...>) {
  constexpr PanelDesc::Factory kFactories[] = {makeStandIn<Ids>...};
  static std::string names[kPanelCount];
  PanelRegistry& registry = PanelRegistry::instance();
  for (int id = 0; id < kPanelCount; ++id) {
    if (kPanels[id].make || registry.find(id)) continue;
    names[id] = std::string(kPanels[id].className) + " (placeholder)";
    PanelDesc desc;
    desc.id = id;
    desc.className = names[id].c_str();
    desc.make = kFactories[id];
    desc.plain = true;
    registry.add(desc);
  }
}

// The factory of panel `id`: the class named here, else the class that
// registered itself for the id (when its code is linked in), else the
// placeholder.
PanelDesc::Factory factoryOf(int id) {
  if (kPanels[id].make) return kPanels[id].make;
  const PanelDesc* desc = PanelRegistry::instance().find(id);
  return desc ? desc->make : nullptr;
}

}  // namespace

namespace PanelMap {

void addPanels(trestle::LayerMultiplexer* multiplexer) {
  if (!multiplexer) return;
  // The fight screens answer the battle replies from here on: a fight can
  // start only from the panels filled in now.
  BattleScreens::installOnce();
  // And the fight leaves to the hub (or the story) through these.
  FightExitScreens::installOnce();
  // The card detail popups, which every card and player list opens.
  CardDetailPopups::installOnce();
  static bool standInsRegistered = false;
  if (!standInsRegistered) {
    registerStandIns(std::make_integer_sequence<int, kPanelCount>{});
    standInsRegistered = true;
  }
  for (int id = 1; id < kPanelCount; ++id) {
    PanelDesc::Factory make = factoryOf(id);
    trestle::Layer* panel = make ? make() : PanelPlaceholder::make(id, kPanels[id].className);
    multiplexer->addLayer(panel);
    panel->release();  // the multiplexer holds the only reference
  }
  if (multiplexer->layerCount() != static_cast<unsigned>(kPanelCount))
    trestle::log("addLayerObj: %u panels instead of %d", multiplexer->layerCount(), kPanelCount);
}

void installFightScreens() {
  if (!FightScreens::hasInstalled()) BattleScreens::installOnce();
  if (!FightWaveEnd::hasInstalled()) FightExitScreens::installOnce();
}

}  // namespace PanelMap
