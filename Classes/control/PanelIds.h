#pragma once
// The ids of the 67 panels of the in-game multiplexer, named after the
// class each one holds. The ids are the vocabulary of every panel switch,
// transition record and reply interface: a panel opens another by
// switching the multiplexer to the other's id, and the multiplexer is
// built in this order, so a value never changes.
//
// Header only, constants only: the reply interfaces of the server link name
// the panel they call with these too.

namespace PanelId {

constexpr int MainPageLayer = 0;           // first panel; asks for the chapters if needed, then opens the hub
constexpr int ArticleLayer = 1;            // bag menu
constexpr int GameCopyLayer = 2;           // chapter list
constexpr int ShopLayer = 3;               // shop menu
constexpr int SteategyLayer = 4;           // strategy menu
constexpr int SystemLayer = 5;             // system menu
constexpr int mailLayer = 6;               // mail list
constexpr int detailMail = 7;              // mail reader
constexpr int sendMail = 8;                // mail composer
constexpr int GMLayer = 9;                 // message to game masters
constexpr int renameLayer = 10;            // rename
constexpr int sysSetting = 11;             // settings
constexpr int TeamLayer = 12;              // team
constexpr int GodsLayer = 13;              // card list
constexpr int SellGodsLayer = 14;          // card selling
constexpr int WeaponLayer = 15;            // owned weapons
constexpr int SelWeaponLayer = 16;         // weapon picker / selling
constexpr int UpWeapon = 17;               // weapon upgrade
constexpr int WeaponDetailLayer = 18;      // weapon detail (also popup 1111111)
constexpr int EquGodLayer = 19;            // card carrying a weapon
constexpr int UpLVLayer = 20;              // card level-up
constexpr int EvolveLayer = 21;            // card evolution
constexpr int SelUpCardLayer = 22;         // card picker
constexpr int GameLevelLayer = 23;         // stage list
constexpr int AssistFriendListView = 24;   // assist card choice
constexpr int ConfirmArmy = 25;            // team confirmation
constexpr int CardEvolveChipLayer = 26;    // evolution materials
constexpr int ComposeChip = 27;            // fragment composing
constexpr int DeComposeChip = 28;          // decomposing
constexpr int BalanceUILayer = 29;         // battle result
constexpr int TaskMoneyLayer = 30;         // task rewards
constexpr int LotteryLayer = 31;           // lottery
constexpr int SellCardEvolveChip = 32;     // goods selling
constexpr int ChipResource = 33;           // where a material drops
constexpr int BuyMaxLayer = 34;            // capacity purchases
constexpr int MaketLayer = 35;             // mall
constexpr int AddFriendLayer = 36;         // befriend helper after battle
constexpr int AthleticsListView = 37;      // arena rivals
constexpr int RankingListView = 38;        // arena ranking
constexpr int TitleUpGradeView = 39;       // arena titles
constexpr int FriendLayer = 40;            // friend list
constexpr int FriendAddLayer = 41;         // friend requests
constexpr int FriendInviteLayer = 42;      // add friend by id
constexpr int FriendDetailInfoLayer = 43;  // friend detail
constexpr int CardShowLayer = 44;          // card handbook
constexpr int cardRewardLayer = 45;        // collection rewards
constexpr int gameExplainLayer = 46;       // help topics
constexpr int ExplainLayer = 47;           // help text
constexpr int GameNotice = 48;             // game description web page
constexpr int CardInHouse = 49;            // cards into warehouse
constexpr int CardOutHouse = 50;           // cards out of warehouse
constexpr int WeaponInHouse = 51;          // weapons into warehouse
constexpr int WeaponOutHouse = 52;         // weapons out of warehouse
constexpr int CardDivision = 53;           // splitting a card
constexpr int ListVisitLayer = 54;         // activities hub
constexpr int CrossRank = 55;              // cross-server ranking
constexpr int CrossRival = 56;             // cross-server rivals
constexpr int BattleInfoListLayer = 57;    // battle records
constexpr int RankHeroLayer = 58;          // hero leaderboards
constexpr int ReplayceLayer = 59;          // random replacement
constexpr int SelReplaceLayer = 60;        // shared replacement picker
constexpr int SkillReplaceLayer = 61;      // order-skill rolling
constexpr int CrossScoreRank = 62;         // cross-server district ranking
constexpr int SuccinctLayer = 63;          // refining
constexpr int CardFlyLayer = 64;           // ascension
constexpr int MainMenuLayer = 65;          // main hub
constexpr int ChargeType = 66;             // top-up categories

// How many panels the multiplexer holds (ids 0 to kCount - 1).
constexpr int kCount = 67;

// Never a panel: the sender id of the record {ActivityFrom, tab} that
// opens the chapter list on one of its tabs from outside the multiplex.
constexpr int ActivityFrom = 67;

}  // namespace PanelId
