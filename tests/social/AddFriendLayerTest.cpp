// The helper panel after a won fight: a stranger or a friend as owner,
// the points, the question and the buttons, the invitation only for an
// owner found among the strangers, the way out, and the tutorial's step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FriendWorld.h"
#include "control/CMenuUi.h"
#include "control/IGuideOverlay.h"
#include "control/PanelIds.h"
#include "core/AssistCardData.h"
#include "core/BattleEntryRecords.h"
#include "core/UserFriendData.h"
#include "core/UserInfoRecords.h"
#include "social/AddFriendLayer.h"
#include "support/RecordingGuide.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace friendtest {
namespace {

using trestle::NodeQuery;

// Sets up the state the panel reads before it opens: addStranger and addFriend fill the two lists
// an owner can come from, open chooses the owner and shows the panel, and press runs a button's
// callback.
class AddFriendLayerTest : public FriendWorld {
 protected:
  void SetUp() override {
    FriendWorld::SetUp();
    // These values are what the tests build on: 120 must appear in the points label, and fight
    // mode 0 with stage 101 makes the stage list the way out.
    user().nFriendPoint = 120;
    g->fightMode = 0;
    g->startBattle->nSceneID = 101;
    g->bGuideOver = true;
  }
  AddFriendLayer* helper() const { return panelAs<AddFriendLayer>(PanelId::AddFriendLayer); }
  void addStranger(int userId, const std::string& name) {
    // The list is made on first use, so repeated calls within a test add to the same one.
    if (!g->assistCardData) g->assistCardData = new AssistCardData;
    AssistCardInfo offer;
    offer.nUserID = userId;
    offer.card.cbLevel = 25;
    offer.setName(name);
    g->assistCardData->addAssistCard(offer);
  }
  void addFriend(int userId, int helps) {
    if (!g->userFriendData) g->userFriendData = new UserFriendData;
    Friend f;
    f.id = userId;
    f.helps = helps;
    f.name = "pal";
    f.cardLevel = 40;
    g->userFriendData->addUserFriend(record(f));
  }
  void open(int owner) {
    // Chosen before the panel is shown, because the name, the question and the buttons depend on
    // the owner.
    g->selUserId = owner;
    show(PanelId::AddFriendLayer);
  }
  void press(int tag) {
    // The callback takes the button's tag packed into its pointer argument. Calling it directly
    // makes the test independent of where the button is laid out.
    helper()->menuCallBack(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(tag)));
    frames.step();
  }
  bool shows(const std::string& text) const { return NodeQuery::findText(helper(), text) != nullptr; }
  int buttons() const { return helper()->menu()->itemCount(); }
  RecordingPanel* stageList() const { return panelAs<RecordingPanel>(PanelId::GameLevelLayer); }
};

TEST_F(AddFriendLayerTest, AStrangerIsAskedAndConfirmInvitesAndLeavesForTheStageList) {
  // The same id goes into both lists with different data: the stranger's entry gives "stan" and
  // LV:25, the friend's would give "pal" and LV:40.
  addStranger(555, "stan");
  addFriend(555, 0);  // strangers are looked at first
  open(555);
  EXPECT_EQ(helper()->owner(), AddFriendLayer::Owner::Stranger);
  EXPECT_TRUE(shows("stan"));
  EXPECT_TRUE(shows("LV:25"));
  EXPECT_TRUE(shows("是否邀请该玩家为好友？"));
  EXPECT_TRUE(shows("得到友情点数:5"));
  EXPECT_TRUE(shows("当前友情点数:120"));
  EXPECT_EQ(buttons(), 2);
  // Opening the panel must send nothing; the invitation belongs to the confirm button.
  EXPECT_TRUE(sent().empty());
  press(AddFriendLayer::kConfirmTag);
  // Comparing the whole list also catches a second invitation or any other request sent along with
  // it.
  EXPECT_EQ(sent(), std::vector<Bytes>{withId(50004, 555)});
  EXPECT_EQ(current(), PanelId::GameLevelLayer);
  EXPECT_EQ(stageList()->lastFrom, PanelId::AddFriendLayer);
}

TEST_F(AddFriendLayerTest, CancelLeavesWithoutInvitingAndOtherFightsGoToTheHub) {
  addStranger(555, "stan");
  open(555);
  press(AddFriendLayer::kCancelTag);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(current(), PanelId::GameLevelLayer);

  // With fight mode 2 the hub is the way out although stage 101 is still set. With mode 1 below,
  // the stage is cleared to 0, and that also leads to the hub.
  g->fightMode = 2;
  open(555);
  press(AddFriendLayer::kConfirmTag);
  EXPECT_EQ(current(), PanelId::MainPageLayer);
  g->fightMode = 1;
  g->startBattle->nSceneID = 0;
  open(555);
  press(AddFriendLayer::kCancelTag);
  EXPECT_EQ(current(), PanelId::MainPageLayer) << "no stage to return to";
}

TEST_F(AddFriendLayerTest, AFriendGetsOneButtonAndPointsByTodaysHelps) {
  // The points follow the helps count: 1 help gives 0 points, 0 helps gives 10. A stranger gives 5
  // in the first test.
  addFriend(777, 1);
  addFriend(778, 0);
  open(777);
  EXPECT_EQ(helper()->owner(), AddFriendLayer::Owner::Friend);
  EXPECT_TRUE(shows("pal"));
  EXPECT_TRUE(shows("LV:40"));
  EXPECT_TRUE(shows("得到友情点数:0"));
  EXPECT_FALSE(shows("是否邀请该玩家为好友？"));
  EXPECT_EQ(buttons(), 1);
  // A button on its own has to sit at half the background's width.
  EXPECT_FLOAT_EQ(helper()->menu()->getItemByTag(100)->position().x,
                  helper()->background()->contentSize().width / 2);
  press(AddFriendLayer::kConfirmTag);
  EXPECT_TRUE(sent().empty()) << "a friend is not invited";
  open(778);
  EXPECT_TRUE(shows("得到友情点数:10"));
}

// An unknown owner gets the same two buttons as a stranger, so the button count cannot tell them
// apart; the missing name and level do, and confirm must send nothing.
TEST_F(AddFriendLayerTest, AnOwnerInNeitherListIsNeverInvited) {
  for (int owner : {-1, 0, 999}) {
    // Someone is on offer in each round, so a failed lookup that fell back to an existing entry
    // would show a name or send an invitation.
    addStranger(555, "stan");
    open(owner);
    EXPECT_EQ(helper()->owner(), AddFriendLayer::Owner::None);
    EXPECT_EQ(buttons(), 2);
    EXPECT_TRUE(NodeQuery::texts(helper()->background()).size() == 2u) << "only the captions";
    press(AddFriendLayer::kConfirmTag);
    EXPECT_TRUE(sent().empty()) << "owner " << owner;
  }
}

TEST_F(AddFriendLayerTest, TheTutorialPointsAtConfirmAndHandsOnToTheHub) {
  g->bGuideOver = false;
  g->newStep = 3;
  std::vector<testsupport::RecordingGuide*> guides;
  // Replaces the guide overlay with recorders and keeps them in order of creation, so guides[0]
  // belongs to the opening and guides[1] to the step after confirm.
  setGuideOverlayMaker([&guides] {
    auto* guide = new testsupport::RecordingGuide;
    guide->init();
    // Gives up the reference from new. From then on the scene keeps the guide alive, and the
    // vector holds plain pointers.
    guide->autorelease();
    guides.push_back(guide);
    return guide;
  });
  addStranger(555, "stan");
  open(555);
  ASSERT_EQ(guides.size(), 1u);
  EXPECT_EQ(guides[0]->key, (std::vector<int>{36, 1}));
  EXPECT_EQ(scene->getChildByTag(IGuideOverlay::kSceneTag), guides[0]);
  press(AddFriendLayer::kConfirmTag);
  ASSERT_EQ(guides.size(), 2u);
  EXPECT_EQ(guides[1]->key, (std::vector<int>{2, 2}));
  EXPECT_EQ(guides[1]->rect, (std::vector<int>{0, 0, 102, 100}));
  // The second guide is found under the same scene tag, so it has taken the place of the first.
  EXPECT_EQ(scene->getChildByTag(IGuideOverlay::kSceneTag), guides[1]);
  // The maker captures guides by reference and must be gone before the vector leaves scope.
  setGuideOverlayMaker(nullptr);
}

}  // namespace
}  // namespace friendtest
