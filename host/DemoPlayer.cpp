#include "DemoPlayer.h"

#include "SceneWalk.h"
#include "battle/BalanceUILayer.h"
#include "battle/FightLayer.h"
#include "battle/FightScene.h"
#include "battle/FightTables.h"
#include "control/ToastLayer.h"
#include "core/SettingsKeys.h"
#include "core/UserInfoRecords.h"
#include "trestle/services/KeyValueStore.h"
#include "battle/AssistFriendListView.h"
#include "battle/ConfirmArmy.h"
#include "battle/GameCopyLayer.h"
#include "battle/GameLevelLayer.h"
#include "control/CCButton.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "control/CMenuUi.h"
#include "core/GlobalUserData.h"
#include "core/LocalUserInfo.h"
#include "entry/HeadCartoonLayer.h"
#include "entry/LoginUiLayer.h"
#include "entry/TalkingLayer.h"
#include "hub/MainMenuLayer.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"
#include "trestle/runtime/TouchDispatcher.h"

namespace {

constexpr unsigned long kFramesBetweenTaps = 30;

// A finger down and up at a point in world (GL) coordinates.
void tapAt(trestle::Point world) {
  static int nextId = 1;
  trestle::Director& director = trestle::Director::instance();
  trestle::RefPtr<trestle::Touch> touch(trestle::Touch::create(nextId++, director.convertToView(world)));
  director.touches().began(touch.get());
  director.touches().ended(touch.get());
}

trestle::Point centreOf(const trestle::Node* node) {
  const trestle::Size size = node->contentSize();
  return node->convertToWorldSpace(trestle::Point(size.width / 2, size.height / 2));
}

}  // namespace

void DemoPlayer::frame(unsigned long frameNumber) {
  if (frameNumber < m_nextTap) return;
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene) return;

  if (auto* cartoon = findFirst<HeadCartoonLayer>(scene)) {
    if (!cartoon->isReady()) return;
    m_nextTap = frameNumber + kFramesBetweenTaps;
    if (cartoon->skipButton() && cartoon->skipButton()->isVisible()) {
      m_print("player: taps the skip button");
      tapAt(centreOf(cartoon->skipButton()));
    } else {
      m_print("player: taps the cartoon");
      tapAt(trestle::Point(360, 640));
    }
    return;
  }

  if (m_pressedEnter) {
    playCampaign(frameNumber);
    return;
  }

  auto* login = findFirst<LoginUiLayer>(scene);
  if (!login || m_pressedEnter || !login->menu()) return;
  GlobalUserData* user = GlobalUserData::getInstance();
  const bool sessionIn = user->localUserInfo && !user->localUserInfo->getId().empty();
  if (user->serverList.empty() || !sessionIn) return;
  trestle::MenuItem* enter = login->menu()->getItemByTag(LoginUiLayer::kEnterTag);
  if (!enter) return;
  m_print("player: taps the enter button");
  m_pressedEnter = true;
  tapAt(centreOf(enter));
}

void DemoPlayer::playCampaign(unsigned long frameNumber) {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  const int showing = currentPanelId();
  switch (m_step) {
    case Step::Hub: {
      auto* hub = findFirst<MainMenuLayer>(scene);
      CCButton* campaign = hub ? hub->button(MainMenuLayer::kCampaignButton) : nullptr;
      if (!campaign || !GlobalUserData::getInstance()->gameCopyData) return;
      m_nextTap = frameNumber + kFramesBetweenTaps;
      const trestle::Point at = centreOf(campaign);
      const float width = trestle::Director::instance().winSize().width;
      if (at.x < 0 || at.x > width) {
        // Off the screen: the panorama is moved to bring it in first.
        m_print("player: scrolls the hub to the campaign");
        hub->arrowMoveLayer(width / 2 - at.x, false);
        return;
      }
      m_print("player: taps the campaign");
      tapAt(at);
      m_step = Step::Chapters;
      return;
    }
    case Step::Chapters: {
      auto* chapters = showing == PanelId::GameCopyLayer ? findFirst<GameCopyLayer>(scene) : nullptr;
      PageTableView* list = chapters ? chapters->table() : nullptr;
      if (!list || !list->rows() || list->rows()->count() == 0) return;
      m_nextTap = frameNumber + kFramesBetweenTaps;
      m_print("player: taps the first chapter");
      tapAt(centreOf(static_cast<trestle::Node*>(list->rows()->at(0))));
      m_step = Step::Stages;
      return;
    }
    case Step::Stages: {
      auto* stages = showing == PanelId::GameLevelLayer ? findFirst<GameLevelLayer>(scene) : nullptr;
      trestle::TablePane* list = stages ? stages->table() : nullptr;
      trestle::TableCell* first = list ? list->cellAtIndex(0) : nullptr;
      if (!first) return;
      m_nextTap = frameNumber + kFramesBetweenTaps;
      m_print("player: taps the first stage");
      tapAt(centreOf(first));
      m_step = Step::Stage;
      return;
    }
    case Step::Stage:
      if (showing == PanelId::AssistFriendListView) {
        m_print("player: the stage passed its checks, on to the helper choice");
        m_step = Step::HelperChoice;
        return;
      }
      if (findFirst<TalkingLayer>(scene)) {
        m_nextTap = frameNumber + kFramesBetweenTaps;
        m_print("player: pages the stage's dialogue");
        tapAt(trestle::Point(360, 640));
      }
      return;
    case Step::HelperChoice: {
      auto* choice = showing == PanelId::AssistFriendListView ? findFirst<AssistFriendListView>(scene) : nullptr;
      PageTableView* list = choice ? choice->table() : nullptr;
      CMenuUi* header = choice ? choice->headMenu() : nullptr;
      trestle::MenuItem* skip = header ? header->getItemByTag(2) : nullptr;
      if (!list || !list->rows() || list->rows()->count() == 0 || !skip) return;
      m_nextTap = frameNumber + kFramesBetweenTaps;
      // Without a helper the won fight leads back to the stage list (a
      // helper's would go to befriending its owner first).
      m_print("player: fights without a helper");
      tapAt(centreOf(skip));
      m_step = Step::LineUp;
      return;
    }
    case Step::LineUp: {
      auto* lineUp = showing == PanelId::ConfirmArmy ? findFirst<ConfirmArmy>(scene) : nullptr;
      CMenuUi* menu = lineUp ? lineUp->startMenu() : nullptr;
      trestle::MenuItem* start = menu ? menu->getItemByTag(ConfirmArmy::kStartTag) : nullptr;
      if (!start) return;
      m_nextTap = frameNumber + kFramesBetweenTaps;
      playAtTopSpeed();
      m_print("player: starts the fight");
      tapAt(centreOf(start));
      m_step = Step::Fight;
      return;
    }
    case Step::Fight: {
      // The first wave's end, played by hand: the move-on icon blinks and
      // the felled card waits to be revived.
      FightLayer* fight = FightScene::current() ? FightScene::current()->getFightLayer() : nullptr;
      if (!fight || !fight->moveOnMenu()) return;
      if (!m_revive) {
        trestle::MenuItem* icon = fight->moveOnMenu()->getItemByTag(fight::kMoveOnTag);
        if (!icon) return;
        m_nextTap = frameNumber + kFramesBetweenTaps;
        m_print("player: the first wave is over; moves on to the second wave without reviving");
        tapAt(centreOf(icon));
        m_step = Step::Result;
        return;
      }
      for (int slot = 0; slot < 6; ++slot) {
        Hero* card = fight->getCardByIteamsID(fight->ownItemIds()[slot], true);
        if (!card || !card->isDead()) continue;
        m_nextTap = frameNumber + kFramesBetweenTaps;
        m_print("player: the first wave is over; taps the felled card to revive it");
        tapAt(centreOf(card));
        m_step = Step::Revive;
        return;
      }
      return;
    }
    case Step::Revive: {
      FightLayer* fight = FightScene::current() ? FightScene::current()->getFightLayer() : nullptr;
      ToastLayer* question = fight ? fight->openPrompt() : nullptr;
      trestle::MenuItem* affirm = question ? question->button(1) : nullptr;
      if (!affirm) return;
      m_nextTap = frameNumber + kFramesBetweenTaps;
      m_print("player: pays the silver for the revive");
      tapAt(centreOf(affirm));
      m_step = Step::MoveOn;
      return;
    }
    case Step::MoveOn: {
      FightLayer* fight = FightScene::current() ? FightScene::current()->getFightLayer() : nullptr;
      if (!fight || !fight->moveOnMenu() || fight->pendingRevives() > 0 || fight->revivesThisWave() == 0) return;
      trestle::MenuItem* icon = fight->moveOnMenu()->getItemByTag(fight::kMoveOnTag);
      if (!icon) return;
      m_nextTap = frameNumber + kFramesBetweenTaps;
      m_print("player: the card is back; moves on to the second wave");
      tapAt(centreOf(icon));
      m_step = Step::Result;
      return;
    }
    case Step::Result: {
      auto* result = showing == PanelId::BalanceUILayer ? findFirst<BalanceUILayer>(scene) : nullptr;
      if (!result || !result->resultArrived()) return;
      m_nextTap = frameNumber + 2 * kFramesBetweenTaps;  // the numbers count up meanwhile
      m_print("player: the fight is won; the result screen shows its rewards");
      m_step = Step::BackToStages;
      return;
    }
    case Step::BackToStages:
      if (showing == PanelId::GameLevelLayer) {
        m_print("player: back on the stage list");
        m_step = Step::Done;
        return;
      }
      if (showing == PanelId::BalanceUILayer) {
        m_nextTap = frameNumber + kFramesBetweenTaps;
        m_print("player: taps the result screen to leave it");
        tapAt(trestle::Point(360, 640));
      }
      return;
    case Step::Done:
      return;
  }
}

// The fight's speed is a per-player setting the fight reads when it
// starts: the top one, so the demo's wave passes quickly.
void DemoPlayer::playAtTopSpeed() {
  GlobalUserData* user = GlobalUserData::getInstance();
  if (!user->userData) return;
  trestle::KeyValueStore& store = trestle::KeyValueStore::instance();
  store.setInt(settings::perPlayer("acceleratorNum%d", user->userData->nUserID), 3);
  store.flush();
}
