/*
 * Builds and tears down the world the shop tests run in, and gives them short ways to feed and
 * read it. SetUp declares pictures and tables first, then installs the recording dialogs and card
 * screens, and only then creates the panels and runs the scene. A test typically fills the player
 * state through g, calls show(), passes a reply to deliver(), and reads the outcome from the node
 * tree or from sent(). Since sent() empties the shared client queue, each request can be seen
 * once. TearDown detaches the recorders and destroys the singletons, so the next test starts from
 * new ones.
 */
#include "ShopWorld.h"

#include <cstring>

#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "trestle/nodes/MenuItem.h"
#include "core/CapacityInfo.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "entry/GuideLayer.h"
#include "hub/BuyMaxLayer.h"
#include "hub/ChargeType.h"
#include "hub/LotteryLayer.h"
#include "hub/MaketLayer.h"
#include "net/seams/FightFlag.h"
#include "net/commands/LotteryCommands.h"
#include "net/seams/NetDialogs.h"
#include "net/protocol/ReplyIndex.h"
#include "net/commands/LoginCommands.h"
#include "net/commands/ShopCommands.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "net/web/WebServiceConfig.h"
#include "trestle/assets/Texture.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/AssetFixture.h"
#include "trestle/testing/NodeQuery.h"
#include "support/WireTraffic.h"

namespace shoptest {

// A null node, a node that is not a sprite and a sprite without a texture all give "", because
// dynamic_cast turns the first two into null.
std::string imageOf(const trestle::Node* node) {
  auto* sprite = dynamic_cast<const trestle::Sprite*>(node);
  if (!sprite || !sprite->texture()) return "";
  return sprite->texture()->name();
}

namespace {
// Walks depth first, a node's own text before its children's, so the list follows the tree order.
// The static_cast relies on every child being a Node.
void collectTexts(const trestle::Node* node, std::vector<std::string>& out) {
  if (const char* t = node->displayedText()) out.emplace_back(t);
  for (trestle::Ref* r : node->children()) collectTexts(static_cast<const trestle::Node*>(r), out);
}
}  // namespace

// Null gives an empty list, which lets toastTexts() pass on lastToast()'s result without a check.
std::vector<std::string> textsOf(const trestle::Node* node) {
  std::vector<std::string> out;
  if (node) collectTexts(node, out);
  return out;
}

// Compares whole labels: a text that is only part of a longer label does not count.
bool says(const trestle::Node* node, const std::string& text) {
  for (const std::string& t : textsOf(node))
    if (t == text) return true;
  return false;
}

// Has to run before the panels are built, since under the Strict policy a picture must be declared
// before it is used. Sizes taken from the header's constants are the ones tests work out positions
// with.
void ShopWorld::declareAssets() {
  trestle::AssetFixture& a = assets();
  // The panel frame, its header and the captions.
  a.image("ui/MainMid.png", 700, 1000)
      .image("ui/CommMenu.png", 150, 70)
      .image("ui/CommMenuMid.png", 300, 60)
      .frames({"returnBtnStr.png", "ChargeStr.png", "shopTopStr.png", "lotteryStr.png"}, 100, 40)
      .images({"shop/vipBuy.png", "shop/giftBuy.png", "shop/goldBuy.png"}, 200, 50)
      // The paged list, the toasts and the wait overlay.
      .image("ui/PageBG.png", 80, 40)
      .image("ui/Message.png", 600, 400)
      .images({"ui/ConnetIcon.png", "ui/BottomNetIcon.png"}, 60, 60)
      // The recharge page and the mall.
      .images({"shop/VIP.png", "shop/gift.png", "shop/gold.png"}, 600, 250)
      .images({"shop/-1.png", "shop/0.png", "shop/1.png", "shop/2.png", "shop/11.png", "shop/12.png",
               "shop/13.png", "shop/14.png", "shop/15.png"},
              kOfferW, kOfferH)
      .image("shop/num1.png", 300, 50)
      .image("shop/num2.png", 270, 45)
      .image("shop/yuan.png", 40, 40)
      .image("shop/yuanbao.png", 50, 30)
      // Capacity rows.
      .image("ui/Comm/MenuBtn.png", kRowW, kRowH)
      .images({"ui/buyIcon.png", "ui/triedIcon.png", "taskIcon/X3.png", "taskIcon/taskIcon3.png",
               "taskIcon/taskIcon89.png"},
              80, 80)
      // The lottery and its cauldron.
      .image("lotteryAnim/lotteryBigBg.png", 680, 900)
      .image("lotteryAnim/lotterysmallBg.png", 640, 800)
      .images({"lotteryAnim/lotteryBnt1.png", "lotteryAnim/lotteryBnt2.png", "lotteryAnim/lotteryBnt3.png",
               "lotteryAnim/lotteryBnt4.png"},
              200, 150)
      .images({"lotteryAnim/lotteryChangeBnt.png", "lotteryAnim/lotteryBnt.png"}, 120, 40)
      .image("ui/infoBanner.png", 160, 40)
      .image("ui/myuanbao.png", 30, 30)
      .image("lotteryAnim/din1.png", 400, 300)
      .image("lotteryAnim/din2.png", 300, 80)
      .images({"lotteryAnim/din3.png", "lotteryAnim/din4.png", "lotteryAnim/din5.png"}, 200, 200)
      // Card and weapon portraits.
      .images({"card/Q1.png", "card/Q2.png", "card/Q3.png", "card/Q4.png", "card/Q5.png", "card/Q6.png"},
              kCardW, kCardH)
      .images({"card/ka_4_11.png", "card/ka_4_12.png"}, 80, 120)
      .images({"card/jy.png", "card/li.png", "card/shu.png", "card/xiu.png"}, 20, 20)
      .image("ui/Comm/fragmentIcon.png", 30, 30)
      .images({"weapon/WQ3.png", "weapon/weapon_1_0.png", "weapon/weapon_1_5.png"}, kWeaponW, kWeaponH);
}

// Writes the four XML tables as in-memory files and then loads them. Values are positional, so the
// order of the v elements matters. For example, card(kCardA, 20, 0, 11, 1) gives a row with id
// 1001 and the values 11, 1, 20, 0, 0, 0, 0, 1.
void ShopWorld::writeTables() {
  auto doc = [](const std::string& rows) { return "<?xml version=\"1.0\"?>\n<t>" + rows + "</t>"; };
  auto card = [](int id, int star, int kind, int picture, int index) {
    return "<c id='" + std::to_string(id) + "'><n>卡" + std::to_string(id) + "</n><v>" +
           std::to_string(picture) + "</v><v>1</v><v>" + std::to_string(star) + "</v><v>" +
           std::to_string(kind) + "</v><v>0</v><v>0</v><v>0</v><v>" + std::to_string(index) + "</v></c>";
  };
  assets().file("data/Card.xml", doc(card(kCardA, 20, 0, 11, 1) + card(kCardB, 30, 1, 12, 2)));
  // Fragments: name, pieces needed, silver, target.
  assets().file("data/CardFrag.xml", doc("<f id='501'><n>碎片</n><v>10</v><v>100</v><v>1002</v></f>"));
  // Ten pieces of fragment 601 and 100 silver make weapon 301, so the last value must match the id
  // in the weapon table below.
  assets().file("data/WeaponFrag.xml", doc("<f id='601'><n>碎片</n><v>10</v><v>100</v><v>301</v></f>"));
  // Weapon 301: class 5, star level 3.
  assets().file("data/Weapon.xml", doc("<w id='301'><v>5</v><n>镜</n><v>3</v><v>1</v><v>10</v><v>0</v>"
                                       "<v>10</v><v>0</v><v>0</v><v>0</v><v>0</v><v>0</v></w>"));
  // The loaders read the files declared above, so they come last.
  LMMemData* tables = LMMemData::GetInstance();
  tables->setBaseCardMap();
  tables->setCardFragMap();
  tables->setWeaponFragMap();
  tables->setLMWeaponMap();
}

// The base class goes first because it provides the assets and frames used below. The recorders
// and the overlay maker are in place before any panel exists, so a panel finds them from its first
// call.
void ShopWorld::SetUp() {
  HeadlessTest::SetUp();
  declareAssets();
  writeTables();
  NetDialogs::install(&dialogs);
  CardDetailScreens::install(&cardDetails);
  GuideLayer::installOverlayMaker();  // as the start screen does
  isFight = false;

  scene = trestle::Scene::create();
  // The multiplexer starts with one plain layer, which takes id 0. Every later layer gets the next
  // id by position.
  panels = trestle::LayerMultiplexer::create(trestle::Layer::create());
  // Runs over ids 1 to 66 and must add exactly one layer for each; a skipped id would shift all
  // the panels after it.
  for (int id = 1; id < kPanels; ++id) {
    trestle::Layer* layer = nullptr;
    switch (id) {
      case PanelId::LotteryLayer:
        layer = new LotteryLayer;
        break;
      case BuyMaxLayerReplies::kPanelId:
        layer = new BuyMaxLayer;
        break;
      case MaketLayerReplies::kPanelId:
        layer = new MaketLayer;
        break;
      case PanelId::ChargeType:
        layer = new ChargeType;
        break;
      default:
        // The continue belongs to the for loop, not the switch: it skips the shared addLayer and
        // release below, which are only for layers made with new.
        panels->addLayer(trestle::Layer::create());
        continue;
    }
    panels->addLayer(layer);
    // Drops the reference that came from new; from here on the multiplexer keeps the layer alive.
    layer->release();
  }
  scene->addChild(panels, 0, 0);
  trestle::Director::instance().runWithScene(scene);
  // One frame makes the scene the running one before the test body starts.
  frames.step();
  g = GlobalUserData::getInstance();
  g->effectOn = false;
}

// The recorders are members of this fixture and die with it, so the global pointers to them are
// cleared first. The base class shuts down last, after the singletons are gone.
void ShopWorld::TearDown() {
  NetDialogs::install(nullptr);
  CardDetailScreens::install(nullptr);
  GuideLayer::uninstallOverlayMaker();
  WebServiceConfig::resetShared();
  CCTcpClient::destroyInstance();
  GlobalUserData::distroyInstance();
  LMMemData::destroyInstance();
  HeadlessTest::TearDown();
}

void ShopWorld::show(int id) {
  panels->switchTo(static_cast<unsigned>(id));
  frames.step();
}

int ShopWorld::showing() const {
  return static_cast<int>(panels->getCurrentLayerId());
}

trestle::Node* ShopWorld::panel(int id) const {
  return panels->getNodeById(static_cast<unsigned>(id));
}

// The index is built on the first call and shared by all later ones. A command outside the three
// families finds no handler and gives false.
bool ShopWorld::deliver(const Bytes& payload) {
  static const ReplyIndex families({&shopReplies(), &lotteryReplies(), &sessionReplies()});
  return testsupport::dispatchPayload(families, payload);
}

// takeRequest() hands over ownership, hence the delete. Requests without data are taken off the
// queue but not reported.
std::vector<Bytes> ShopWorld::sent() {
  std::vector<Bytes> out;
  while (CCTcpRequest* r = CCTcpClient::getInstance()->takeRequest()) {
    if (r->data && r->size > 0) out.emplace_back(r->data, r->data + r->size);
    delete r;
  }
  return out;
}

// Drains the queue through sent(), so a test that needs both the ids and the bodies must call
// sent() once and work from that list.
std::vector<int> ShopWorld::sentCommands() {
  std::vector<int> out;
  for (const Bytes& b : sent()) out.push_back(testsupport::commandOf(b));
  return out;
}

// Creates the record on first use and returns the same one afterwards, so a test can set fields
// over several calls.
tagUserInfo& ShopWorld::user() {
  if (!g->userData) g->userData = new tagUserInfo;
  return *g->userData;
}

tagUserExtraInfo& ShopWorld::extra() {
  if (!g->userExtraInfo) g->userExtraInfo = new tagUserExtraInfo;
  return *g->userExtraInfo;
}

// Replaces the cards held rather than adding to them: ownCards(3) leaves exactly the item ids
// 5000, 5001 and 5002, and ownCards(0) leaves none.
void ShopWorld::ownCards(int n) {
  if (!g->ownCardData) g->ownCardData = new OwnCardData(&g->wareHouse);
  g->ownCardData->clear();
  for (int i = 0; i < n; ++i) {
    UserCard_V5 card;
    card.nItemID = 5000 + i;
    g->ownCardData->addUserCard(card);
  }
}

// Works like ownCards(), with item ids from 7000, so the two ranges stay apart for up to 2000
// cards.
void ShopWorld::ownWeapons(int n) {
  if (!g->ownWeaponData) g->ownWeaponData = new OwnWeaponData(&g->wareHouse);
  g->ownWeaponData->clear();
  for (int i = 0; i < n; ++i) {
    tagNetUserWeapon weapon;
    weapon.nWeaponItemID = 7000 + i;
    g->ownWeaponData->addUserWeapon(weapon);
  }
}

// Fits the list to the fixed number of slots: missing values become 0 and surplus ones are cut
// off. Passing {3, 7} sets the first two slots and zeroes the rest.
void ShopWorld::setCapacityInfo(std::vector<int> values) {
  if (!g->capacityInfo) g->capacityInfo = new CapacityInfo;
  values.resize(CapacityInfo::kValues, 0);
  for (int i = 0; i < CapacityInfo::kValues; ++i) g->capacityInfo->nValue[i] = values[static_cast<size_t>(i)];
}

// Looks at direct children only; a toast nested deeper is not found.
ToastLayer* ShopWorld::lastToast(const trestle::Node* panel) {
  if (!panel) return nullptr;
  ToastLayer* last = nullptr;
  for (trestle::Ref* r : panel->children())
    if (auto* t = dynamic_cast<ToastLayer*>(r)) last = t;
  return last;
}

std::vector<std::string> ShopWorld::toastTexts(const trestle::Node* panel) {
  return textsOf(lastToast(panel));
}

// A failed ASSERT leaves only this helper, and the calling test goes on. The button is activated
// directly, so its position and whether a touch would reach it are not tested.
void ShopWorld::pressPromptButton(ToastLayer* prompt, int n) {
  ASSERT_NE(prompt, nullptr);
  ASSERT_NE(prompt->button(n), nullptr);
  prompt->button(n)->activate();
  frames.step();
}

}  // namespace shoptest
