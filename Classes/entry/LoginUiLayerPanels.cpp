// The panel multiplex builder, LoginUiLayer::addLayerObj: panels 1 to 66 of
// the in-game multiplexer, in id order (panel 0 is the multiplexer's first
// layer, given by whoever made it).
//
// The ids are the vocabulary of every panel switch, transition record and
// reply handler, so the order below never changes. A panel whose screen is
// not built yet stands as a PanelPlaceholder carrying the class name it
// stands for, registered in the panel registry under its id like a real
// panel. A real panel gets its line below (naming its factory also links
// its code, and with it its own registration, into every program).
#include <string>
#include <utility>

#include "control/PanelDesc.h"
#include "control/PanelRegistry.h"
#include "entry/LoginUiLayer.h"
#include "hub/ArticleLayer.h"
#include "hub/BuyMaxLayer.h"
#include "hub/ChargeType.h"
#include "hub/ExplainLayer.h"
#include "hub/GameNotice.h"
#include "hub/LotteryLayer.h"
#include "hub/MainMenuLayer.h"
#include "hub/MainPageLayer.h"
#include "hub/MaketLayer.h"
#include "hub/PanelPlaceholder.h"
#include "hub/ShopLayer.h"
#include "hub/SteategyLayer.h"
#include "hub/SystemLayer.h"
#include "hub/TaskMoneyLayer.h"
#include "hub/gameExplainLayer.h"
#include "hub/renameLayer.h"
#include "hub/sysSetting.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/LayerMultiplexer.h"

namespace {

struct PanelSlot {
  const char* className;
  PanelDesc::Factory make;  // null: the panel stands as a placeholder
};

constexpr int kPanelCount = PanelRegistry::kPanelCount;

// The panel map, by id.
constexpr PanelSlot kPanels[kPanelCount] = {
    /*  0 */ {"MainPageLayer", makePanel<MainPageLayer>},  // the multiplexer's first layer
    /*  1 */ {"ArticleLayer", makePanel<ArticleLayer>},
    /*  2 */ {"GameCopyLayer", nullptr},
    /*  3 */ {"ShopLayer", makePanel<ShopLayer>},
    /*  4 */ {"SteategyLayer", makePanel<SteategyLayer>},
    /*  5 */ {"SystemLayer", makePanel<SystemLayer>},
    /*  6 */ {"mailLayer", nullptr},
    /*  7 */ {"detailMail", nullptr},
    /*  8 */ {"sendMail", nullptr},
    /*  9 */ {"GMLayer", nullptr},
    /* 10 */ {"renameLayer", makePanel<renameLayer>},
    /* 11 */ {"sysSetting", makePanel<sysSetting>},
    /* 12 */ {"TeamLayer", nullptr},
    /* 13 */ {"GodsLayer", nullptr},
    /* 14 */ {"SellGodsLayer", nullptr},
    /* 15 */ {"WeaponLayer", nullptr},
    /* 16 */ {"SelWeaponLayer", nullptr},
    /* 17 */ {"UpWeapon", nullptr},
    /* 18 */ {"WeaponDetailLayer", nullptr},
    /* 19 */ {"EquGodLayer", nullptr},
    /* 20 */ {"UpLVLayer", nullptr},
    /* 21 */ {"EvolveLayer", nullptr},
    /* 22 */ {"SelUpCardLayer", nullptr},
    /* 23 */ {"GameLevelLayer", nullptr},
    /* 24 */ {"AssistFriendListView", nullptr},
    /* 25 */ {"ConfirmArmy", nullptr},
    /* 26 */ {"CardEvolveChipLayer", nullptr},
    /* 27 */ {"ComposeChip", nullptr},
    /* 28 */ {"DeComposeChip", nullptr},
    /* 29 */ {"BalanceUILayer", nullptr},
    /* 30 */ {"TaskMoneyLayer", makePanel<TaskMoneyLayer>},
    /* 31 */ {"LotteryLayer", makePanel<LotteryLayer>},
    /* 32 */ {"SellCardEvolveChip", nullptr},
    /* 33 */ {"ChipResource", nullptr},
    /* 34 */ {"BuyMaxLayer", makePanel<BuyMaxLayer>},
    /* 35 */ {"MaketLayer", makePanel<MaketLayer>},
    /* 36 */ {"AddFriendLayer", nullptr},
    /* 37 */ {"AthleticsListView", nullptr},
    /* 38 */ {"RankingListView", nullptr},
    /* 39 */ {"TitleUpGradeView", nullptr},
    /* 40 */ {"FriendLayer", nullptr},
    /* 41 */ {"FriendAddLayer", nullptr},
    /* 42 */ {"FriendInviteLayer", nullptr},
    /* 43 */ {"FriendDetailInfoLayer", nullptr},
    /* 44 */ {"CardShowLayer", nullptr},
    /* 45 */ {"cardRewardLayer", nullptr},
    /* 46 */ {"gameExplainLayer", makePanel<gameExplainLayer>},
    /* 47 */ {"ExplainLayer", makePanel<ExplainLayer>},
    /* 48 */ {"GameNotice", makePanel<GameNotice>},
    /* 49 */ {"CardInHouse", nullptr},
    /* 50 */ {"CardOutHouse", nullptr},
    /* 51 */ {"WeaponInHouse", nullptr},
    /* 52 */ {"WeaponOutHouse", nullptr},
    /* 53 */ {"CardDivision", nullptr},
    /* 54 */ {"ListVisitLayer", nullptr},
    /* 55 */ {"CrossRank", nullptr},
    /* 56 */ {"CrossRival", nullptr},
    /* 57 */ {"BattleInfoListLayer", nullptr},
    /* 58 */ {"RankHeroLayer", nullptr},
    /* 59 */ {"ReplayceLayer", nullptr},
    /* 60 */ {"SelReplaceLayer", nullptr},
    /* 61 */ {"SkillReplaceLayer", nullptr},
    /* 62 */ {"CrossScoreRank", nullptr},
    /* 63 */ {"SuccinctLayer", nullptr},
    /* 64 */ {"CardFlyLayer", nullptr},
    /* 65 */ {"MainMenuLayer", makePanel<MainMenuLayer>},
    /* 66 */ {"ChargeType", makePanel<ChargeType>},
};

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

void LoginUiLayer::addLayerObj(trestle::LayerMultiplexer* multiplexer) {
  if (!multiplexer) return;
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
