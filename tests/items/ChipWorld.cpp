/*
 * Builds the data that the fragment and material tests run on. SetUp registers the images and
 * small XML tables as assets and then has the LMMemData singleton load them, so the rules under
 * test read these rows. The other methods write the player's own records into the shared state g,
 * creating a holder when it is still missing. Tests combine the two sides: a table row says what
 * exists, a record says what the player has, and many cases depend on an entry being present on
 * one side only.
 */
#include "ChipWorld.h"

#include <string>

#include "core/GameCopyData.h"
#include "core/LMMemData.h"
#include "core/UserFragData.h"
#include "core/UserGoodsData.h"
#include "core/UserInfoRecords.h"
#include "trestle/testing/AssetFixture.h"

namespace itemstest {

namespace {

std::string doc(const std::string& rows) {
  return "<?xml version=\"1.0\"?>\n<t>" + rows + "</t>";
}

// For example, frag(501, 5, 100, 1001) gives a fragment named 碎501 that needs 5 pieces, costs 100
// silver and makes product 1001. The confirmation texts in the tests spell out this name and cost,
// so a change here changes them too.
std::string frag(int id, int need, int silver, int product) {
  return "<f id='" + std::to_string(id) + "'><n>碎" + std::to_string(id) + "</n><e>" + std::to_string(need) +
         "</e><s>" + std::to_string(silver) + "</s><t>" + std::to_string(product) + "</t></f>";
}

}  // namespace

// The base world is set up first, and the files are registered before the loaders at the end run.
// A table file added after those calls would not be in the loaded data.
void ChipWorld::SetUp() {
  ItemsWorld::SetUp();
  assets()
      .frames({"composeChipStr.png", "decomposeBtnStr.png", "resolveChipStr.png", "CardSplitBtn.png",
               "cardEvolveChipStr.png", "sellChipStr.png", "cardEvolveChipSourceStr.png", "buyBtnStr.png",
               "ChargeStr.png", "augmentBtnStr.png"},
              100, 40)
      .images({"ui/CanCompose.png", "ui/NoCanCompose.png"}, 60, 30)
      .image("ui/cardEvolveBG.png", 680, 200)
      .image("ui/cardEvolveBG2.png", 600, 40)
      .image("ui/goodSel.png", 60, 60)
      .image("ui/chooseRoleDirBnt.png", 40, 40)
      .image("ui/materal.png", 100, 100)
      .image("ui/Comm/fragmentIcon.png", 20, 20)
      .image("ui/Comm/MenuBtn.png", 680, 120)
      .images({"map/map1.png", "map/map2.png"}, 100, 100);
  // Price and name follow from the id: goods 7 is 料7 and sells for 70.
  std::string goods;
  for (int id = 1; id <= 31; ++id) {
    assets().image("Goods/good_1_" + std::to_string(id) + ".png", 120, 120);
    goods += "<g id='" + std::to_string(id) + "'><n>料" + std::to_string(id) + "</n><p>" +
             std::to_string(10 * id) + "</p></g>";
  }
  assets().file("data/Goods.xml", doc(goods));
  assets().file("data/CardFrag.xml",
                doc(frag(501, 5, 100, 1001) + frag(502, 4, 200, 1002) + frag(503, 6, 300, 1001)));
  assets().file("data/WeaponFrag.xml", doc(frag(601, 6, 150, 101)));
  // Rates are hundredths of a percent: 2500 shows as 25.00% and 1234 as 12.34%. Chapter 9 and
  // scene 509 have no row in the next two tables, and tests count on their being left out of the
  // lists.
  assets().file("data/GoodsFromInfo.xml",
                doc("<g id='1'><c id='3'><s id='301'>1234</s></c>"
                    "<c id='5'><s id='501'>500</s><s id='502'>2500</s><s id='509'>100</s></c>"
                    "<c id='9'><s id='901'>100</s></c></g>"
                    "<g id='2'><c id='7'><s id='701'>100</s></c></g>"));
  // Chapter 7 asks for level 40 while player() starts at 30, so it is the one chapter here that
  // the level check refuses.
  assets().file("data/Copy.xml",
                doc("<c id='3'><n>第三章</n><m>1</m><l>1</l></c><c id='5'><n>第五章</n><m>2</m><l>1</l></c>"
                    "<c id='7'><n>第七章</n><m>1</m><l>40</l></c>"));
  assets().file("data/Scene.xml",
                doc("<s id='301'><n>关301</n><t>6</t><d>0</d></s><s id='501'><n>关501</n><t>6</t>"
                    "<d>0</d></s><s id='502'><n>关502</n><t>6</t><d>0</d></s>"
                    "<s id='701'><n>关701</n><t>6</t><d>0</d></s>"));
  // The gaps matter: star code 30 and weapon star 2 have no row, which gives them the value 0 and
  // keeps them out of the decompose lists.
  assets().file("data/CardResolveInfo.xml", doc("<r a='20' b='0'><n>3</n></r><r a='60' b='0'><n>8</n></r>"));
  assets().file("data/WeaponResolveInfo.xml", doc("<r s='1'><n>2</n></r><r s='4'><n>6</n></r>"));
  assets().file("data/CardSplit.xml", doc("<s a='20' b='0'><v>2</v><v>5</v><v>0</v><v>30</v></s>"
                                          "<s a='60' b='0'><v>4</v><v>10</v><v>0</v><v>30</v></s>"));
  // The tables live in a singleton, so they are loaded again for each test from that test's own
  // assets.
  LMMemData* tables = LMMemData::GetInstance();
  tables->setGoodMap();
  tables->setCardFragMap();
  tables->setWeaponFragMap();
  tables->setGoodsResource();
  tables->setFBMap();
  tables->setSceneMap();
  tables->setCardResolveMap();
  tables->setWeaponResolveInfoMap();
  tables->setCardSplit();
}

// Changes only the record. A panel that is already open shows the new count after its next
// refresh.
void ChipWorld::setUniversal(int count) {
  if (!g->userExtraInfo) g->userExtraInfo = new tagUserExtraInfo;
  g->userExtraInfo->nUniversalFrag = count;
}

// Appends without looking for an entry of the same id, so repeated calls make separate rows. The
// paging test adds 501 ten times for that reason.
void ChipWorld::addCardFrag(int fragId, int count) {
  if (!g->userFragData) g->userFragData = new UserFragData;
  tagFragInfo f;
  f.nID = fragId;
  f.nCardFragID = fragId;
  f.nCount = count;
  g->userFragData->cardFragVtl.push_back(f);
}

void ChipWorld::addWeaponFrag(int fragId, int count) {
  if (!g->userFragData) g->userFragData = new UserFragData;
  tagFragInfo f;
  f.nID = fragId;
  f.nCardFragID = fragId;
  f.nCount = count;
  g->userFragData->weaponFragVtl.push_back(f);
}

void ChipWorld::addGoods(int goodsId, int count) {
  if (!g->userGoodsData) g->userGoodsData = new UserGoodsData;
  UserGood entry;
  entry.nGoodsID = goodsId;
  entry.nCount = count;
  g->userGoodsData->addUserGoods(entry);
}

// With no scenes given, the player owns the chapter but has reached none of its stages.
void ChipWorld::addChapter(int chapterId, std::vector<int> scenes, int tries) {
  if (!g->gameCopyData) g->gameCopyData = new GameCopyData;
  UserCopyInfo record;
  record.nCopyID = chapterId;
  record.cbCopyType = 1;
  GameCopy* chapter = g->gameCopyData->addGameCopy(record);
  for (int id : scenes) {
    UserSceneInfo stage;
    stage.nSceneID = id;
    stage.nLeftTimes = tries;
    chapter->addGameLevel(stage);
  }
}

// The defaults are written only when the record is created here. Later calls return the same
// record with the changes tests have made, so player().cbLevel = 10 stays in force.
tagUserInfo& ChipWorld::player() {
  if (!g->userData) {
    g->userData = new tagUserInfo;
    g->userData->cbLevel = 30;
    g->userData->nTired = 50;
    g->userData->nGold = 500;
    g->userData->nLeader = 100;
    g->userData->nMaxCard = 100;
    g->userData->nMaxWeapon = 100;
  }
  return *g->userData;
}

}  // namespace itemstest
