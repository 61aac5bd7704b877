// The end of a wave: the decision, the wait between waves with its revives,
// the move on and the next wave's march, the dialogs, and the end of the
// fight (FightLayer.h has the flow).
#include <cstdint>

#include "battle/FightLayer.h"
#include "battle/FightNodes.h"
#include "battle/FightScene.h"
#include "battle/FightTables.h"
#include "battle/FightUILayer.h"
#include "battle/FightWaveEnd.h"
#include "battle/WaveEndRules.h"
#include "control/ArmyFormation.h"
#include "control/CMenuUi.h"
#include "control/ToastLayer.h"
#include "core/ActivityRecords.h"
#include "core/CampaignRecords.h"
#include "core/GameActivityInfo.h"
#include "core/GlobalUserData.h"
#include "core/TimeNow.h"
#include "core/UserInfoRecords.h"
#include "net/commands/BattleCommands.h"
#include "net/commands/BattleInfo.h"
#include "net/commands/RequestRecords.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/InstantActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/actions/RotateActions.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/base/Log.h"
#include "trestle/base/Random.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/AudioPlayer.h"

using trestle::Point;
using trestle::Size;

namespace {

constexpr const char* kAffirm = "affirmBtnStr.png";
constexpr const char* kCancel = "取消";
constexpr const char* kEndHere = "fightEndStr.png";
constexpr const char* kWinButton = "ui/Comm/fightSuccessButton.png";
constexpr const char* kWinIcon = "ui/Comm/fightSuccessIcon.png";
constexpr const char* kLossButton = "ui/Comm/fightFailButton.png";
constexpr const char* kLossIcon = "ui/Comm/fightFailIcon.png";
constexpr const char* kWinSound = "music/effect_Success.OGG";
constexpr const char* kLossSound = "music/effect_fail.OGG";
constexpr const char* kTipFont = "Arial";
constexpr float kTipFontSize = 30;
constexpr int kOpaque = 255;

// These numbers are also reply codes: reviveHero compares its result with kRevived, and
// showMessageBox treats a number outside this list as a server error.
enum Dialog { kNoSilverDialog = 0, kRevived = 1, kReviveQuestion = 2, kGoOnQuestion = 3 };

bool automatic() {
  GlobalUserData* g = GlobalUserData::getInstance();
  return g->bAutoFight || g->bTrusteeship;
}

}  // namespace

// --- the decision ---------------------------------------------------------

bool FightLayer::isBattleCardAllDie(const int32_t* ids, int count, bool own) const {
  // An empty slot, a missing card or a hidden one counts as fallen, so a list of nothing but -1
  // gives true. A visible enemy counts as alive, while a visible own card counts only if it has no
  // dead picture.
  for (int i = 0; i < count; ++i) {
    if (ids[i] == -1) continue;
    const Hero* card = getCardByIteamsID(ids[i], own);
    if (!card || !card->isVisible()) continue;
    if (!own || !card->hasDeadPicture()) return false;
  }
  return true;
}

// Last step of the wave's timeline. It adds the wave's winnings to the title, gathers the facts
// and either ends the fight or starts the wait for the next wave.
void FightLayer::fightEnd() {
  ++m_waveEnds;
  trestle::log("fightEnd: wave %d of %d", m_record->GetCurrentWave(), m_record->GetMaxWave());
  if (m_title) {
    // Added to the totals, not assigned, so the title keeps the sum over the waves played so far.
    m_title->silver += m_record->nSilver;
    m_title->gold += m_record->nGold;
    m_title->upDataTitle();
  }
  m_enemyCount = 0;
  trestle::TextureCache::instance().removeUnusedTextures();

  waveend::WaveFacts facts;
  facts.rounds = m_record->cbRoundCount;
  facts.wave = m_record->GetCurrentWave();
  facts.waves = m_record->GetMaxWave();
  facts.ownAlive = !isBattleCardAllDie(m_ownIds, BattleInfo::kPositions, true);
  facts.enemyAlive = !isBattleCardAllDie(m_enemySlots, BattleInfo::kPositions, false);
  switch (waveend::decide(facts)) {
    case waveend::Outcome::Lost:
      fightEndAni(false);
      return;
    case waveend::Outcome::Won:
      fightEndAni(true);
      return;
    case waveend::Outcome::GoOn:
      break;
  }
  GlobalUserData* g = GlobalUserData::getInstance();
  // The skip byte is looked up in mode 1 alone. Other modes pass -1, the same value
  // activitySkipByte returns when it finds no stage.
  if (waveend::asksBeforeNextWave(m_fightMode, g->bAutoFight, g->bTrusteeship,
                                  m_fightMode == 1 ? activitySkipByte() : -1))
    showMessageBox(kGoOnQuestion);
  else
    showFightEndIcon(true);
}

// The activity stage of the fight: the stage list's current chapter and the
// stage last tapped in it, else the chapter and stage the start reply
// remembered. Its byte 82, or -1 when it is not to be found.
int FightLayer::activitySkipByte() const {
  GlobalUserData* g = GlobalUserData::getInstance();
  if (!g->gameActivityCopy) return -1;
  // Chapter and stage both come from selCopy or both from the saved copy, so a stage id is not
  // looked up in a chapter from the other source.
  const int chapterId = g->selCopy ? g->selCopy->id : static_cast<int>(g->saveCopyVaule.nCopyID);
  const int sceneId = g->selCopy ? g->selCopy->selSceneId : static_cast<int>(g->saveCopyVaule.nSceneID);
  const GameActivitySceneInfo* chapter = g->gameActivityCopy->getTaskCopyInfoByID(chapterId);
  const TaskSceneInfo* stage = chapter ? chapter->getTaskSceneInfoByID(sceneId) : nullptr;
  return stage ? stage->cbCopyType : -1;
}

// --- between waves ----------------------------------------------------------

void FightLayer::showFightEndIcon(bool withIcon) {
  // Taken once, so the ground, the revives and the icon agree on one mode even if a setting
  // changes on the way.
  const bool automaticNow = automatic();
  m_ownGround->setOpacity(automaticNow ? 0 : kOpaque);
  // Opens the wait: taps on dead cards and the move on are ignored while this is false.
  m_waitingForWave = true;

  for (int32_t id : m_ownIds) {
    if (id == -1) continue;
    Hero* card = getCardByIteamsID(id, true);
    if (!card) continue;
    card->removeDeathIcon();
    // A card still in view needs nothing more. A hidden one comes back with its dead picture, so
    // that the player can see it and tap it to revive it.
    if (card->isVisible()) continue;
    if (!card->hasDeadPicture()) card->addDeadPicture();
    card->setVisible(true);
    if (automaticNow) {
      // In automatic play each card brought back here is revived without asking. The counter holds
      // how many replies are outstanding, and reviveHero counts it down.
      reviveCardUp(id);
      ++m_pendingRevives;
    }
  }

  if (withIcon) {
    const Size win = trestle::Director::instance().winSize();
    const Point at(win.width / 2, 1.12f * win.height / 2);
    removeMoveOnIcon();
    if (automaticNow) {
      // This icon stays invisible, but it is still needed: moveOn returns early while m_moveOn is
      // null, so without it the timer's move on would do nothing.
      trestle::Sprite* icon = fight::picture(kMoveIcon);
      icon->setPosition(at);
      icon->setVisible(false);
      addChild(icon);
      m_moveOn = icon;
      schedule(trestle::timer(&FightLayer::autoMoveOnTick), kMoveOnSeconds);
    } else {
      m_ownGrid->setIsTouch(true);
      trestle::Sprite* image = fight::picture(kMoveIcon);
      m_moveOnMenu = CMenuUi::create();
      m_moveOnMenu->createBySprite(&image, 1);
      m_moveOnMenu->setItemTag(fight::kMoveOnTag);
      m_moveOnMenu->setDeleGate(this);
      addChild(m_moveOnMenu);
      if (trestle::MenuItem* item = m_moveOnMenu->getItemByTag(fight::kMoveOnTag)) {
        item->setPosition(at);
        // Scaled by the speed so that it blinks at the same pace whatever
        // the engine's time scale.
        item->runAction(trestle::Forever::create(
            trestle::Sequence::create(trestle::FadeOut::create(kBlinkFadeSeconds * nAccelerate),
                                      trestle::Delay::create(kBlinkWaitSeconds * nAccelerate),
                                      trestle::FadeIn::create(kBlinkFadeSeconds * nAccelerate))));
        m_moveOn = item;
      }
    }
  }

  if (GlobalUserData::getInstance()->bStoryIntro) FightWaveEnd::current().openStoryEnd();
}

void FightLayer::autoMoveOnTick(float) {
  // Takes the same way as a tap on the icon, with the same tag, so automatic and manual play share
  // one path.
  menuCallBack(nullptr, menuTagArg(fight::kMoveOnTag));
}

void FightLayer::removeMoveOnIcon() {
  unschedule(trestle::timer(&FightLayer::autoMoveOnTick));
  // With a menu, m_moveOn is an item inside it and goes when the menu goes. Without one, it is the
  // layer's own sprite. Both pointers are cleared because moveOn tests m_moveOn.
  if (m_moveOnMenu) {
    m_moveOnMenu->removeFromParent(true);
  } else if (m_moveOn) {
    m_moveOn->removeFromParent(true);
  }
  m_moveOnMenu = nullptr;
  m_moveOn = nullptr;
}

void FightLayer::moveOn() {
  // removeMoveOnIcon clears m_moveOn, so a second call stops here. m_waitingForWave stays true,
  // which lets nextWaveRefused still act on the reply.
  if (!m_waitingForWave || !m_moveOn) return;  // a tick or tap after the move on
  removeMoveOnIcon();
  m_ownGround->setOpacity(0);
  m_ownGrid->setIsTouch(false);
  // Must come before the ids are copied: it writes -1 into m_ownIds for the cards that are off the
  // grid, and the request has to carry those changes.
  getSurplusBattleCard(m_ownIds, BattleInfo::kPositions);
  ContinueBattle body;
  for (int i = 0; i < ContinueBattle::kPositions; ++i) body.nCardItemID[i] = m_ownIds[i];
  startBattleUp(&body);
}

void FightLayer::getSurplusBattleCard(int32_t* ids, int count) {
  for (int slot = 0; slot < count && slot < BattleInfo::kPositions; ++slot) {
    if (ids[slot] == -1) continue;
    Hero* card = getCardByIteamsID(ids[slot], true);
    if (!card) continue;
    if (!card->isVisible()) {
      // Left dead at an earlier wave change: off the grid for good.
      for (int place = 0; place < ArmyFormation::kPlaceCount; ++place)
        if (m_ownGrid->place(place).card == card) m_ownGrid->removeCard(place);
      ids[slot] = -1;
      continue;
    }
    // Read before restoreForNextWave, so that the choice below rests on the state in which the
    // wait ended.
    const bool dead = card->hasDeadPicture();
    card->restoreForNextWave(m_record->myAnger[slot]);
    // Lower slots are drawn over higher ones: slot 0 gets order 5 and slot 5 gets 0.
    card->parent()->reorderChild(card, 5 - slot);
    // Dead and not revived: hidden through the next wave, its id sent again.
    if (dead) card->setVisible(false);
  }
}

// --- the next wave ------------------------------------------------------------

void FightLayer::mapMoveStart() {
  // Only a fight of kScrollingWaves waves scrolls the map and marches the cards. With another
  // number of waves the next one starts at once.
  const int waves = m_record->GetMaxWave();
  if (waves != kScrollingWaves) {
    startNextWave();
    return;
  }
  GlobalUserData* g = GlobalUserData::getInstance();
  if (m_record->GetCurrentWave() == kScrollingWaves && g->musicOn)
    trestle::AudioPlayer::instance().playMusic(kThirdWaveMusic, true);

  // A third of the map's height beyond the window. A map 1920 high in a window 960 high moves down
  // by 320 each time.
  const float climb = (m_mapNode->contentSize().height - trestle::Director::instance().winSize().height) / 3;
  // The next wave starts from the end of the map's own sequence, so the enemies are added after
  // the scroll is done.
  m_mapNode->runAction(trestle::Sequence::create(
      trestle::Delay::create(kMapMoveDelay), trestle::MoveBy::create(kMapMoveSeconds, Point(0, -climb)),
      trestle::Call::create([this](trestle::Node*) { startNextWave(); })));
  for (int slot = 0; slot < BattleInfo::kPositions; ++slot) {
    if (m_ownIds[slot] == -1) continue;
    Hero* card = getCardByIteamsID(m_ownIds[slot], true);
    if (!card) continue;
    trestle::Action* march = card->createHeroMoveAni(slot);
    trestle::Action* cloud = trestle::Call::create([card](trestle::Node*) { card->createCloudMoveAni(); });
    // The cards in slots 1 and 4 set off kFlankMarchDelay after the others. Each card's cloud
    // starts together with its march.
    const bool flank = slot == 1 || slot == 4;
    runAction(flank ? fight::seqOf({trestle::Delay::create(kFlankMarchDelay), fight::parOf({march, cloud})})
                    : fight::parOf({march, cloud}));
  }
}

void FightLayer::startNextWave() {
  if (m_title) {
    m_title->roundsPlayed = 0;
  }
  // The enemy cards are put in place before the wave change begins.
  addEnemyArmyCard();
  beginWaveChange();
}

// --- revives and dialogs --------------------------------------------------------

void FightLayer::ArmyFormationForTouchCard(int tag, bool own) {
  // Revives are offered for own cards and between waves only. During a wave a tap ends here.
  if (!own || !m_waitingForWave) return;
  const Hero* card = getCardByIteamsID(tag, true);
  if (!card || !card->isDead()) return;
  // Kept because the button's callback is told which button was pressed, not which card the
  // question was about.
  m_reviveCard = tag;
  showMessageBox(kReviveQuestion);
}

void FightLayer::showMessageBox(int kind) {
  GlobalUserData* g = GlobalUserData::getInstance();
  ToastLayer* prompt = nullptr;
  switch (kind) {
    case kNoSilverDialog:
      m_toast.showPrompt(waveend::kNoSilver);
      return;
    case kRevived:
      // Nothing is shown for this kind. It raises the count that goes into the cost of the next
      // revive question.
      ++m_revivesThisWave;
      return;
    case kReviveQuestion: {
      // Without user data the question is still asked, with a silver of 0.
      const int silver = g->userData ? static_cast<int>(g->userData->nSilver) : 0;
      const int cost = waveend::reviveCost(m_record->cbReviveCount, m_revivesThisWave);
      // No prompt means no buttons to add, so the question is dropped here.
      if (!(prompt = m_toast.showPrompt(waveend::reviveQuestion(silver, cost).c_str()))) return;
      prompt->setClickRemove(false);
      prompt->showTwoBnt(this, trestle::item(&FightLayer::reviveConfirm), kAffirm, this,
                         trestle::item(&FightLayer::closeQuestion), kCancel);
      return;
    }
    case kGoOnQuestion:
      if (!(prompt = m_toast.showPrompt(waveend::goOnQuestion(m_record->GetCurrentWave()).c_str()))) return;
      prompt->setClickRemove(false);
      prompt->showTwoBnt(this, trestle::item(&FightLayer::goOnConfirm), kAffirm, this,
                         trestle::item(&FightLayer::endHere), kEndHere);
      return;
    default:
      m_toast.showPrompt(waveend::kServerError);
      return;
  }
}

void FightLayer::closeQuestion(trestle::Ref*) {
  m_toast.closePrompt();
}

void FightLayer::reviveConfirm(trestle::Ref*) {
  m_toast.closePrompt();
  // -1 means that no card was chosen, and no request is sent.
  if (m_reviveCard != -1) reviveCardUp(m_reviveCard);
}

void FightLayer::goOnConfirm(trestle::Ref*) {
  m_toast.closePrompt();
  showFightEndIcon(true);
}

void FightLayer::endHere(trestle::Ref*) {
  m_toast.closePrompt();
  leaveWithoutEnd(PanelId::BalanceUILayer);
}

// Acts only during the wait. Clearing the flag first makes a second refusal do nothing. The fight
// then closes on the panel of its mode, without the win or loss animation.
void FightLayer::nextWaveRefused() {
  if (!m_waitingForWave) return;
  m_waitingForWave = false;
  removeMoveOnIcon();
  m_toast.closePrompt();
  leaveWithoutEnd(waveend::endPanel(m_fightMode));
}

void FightLayer::leaveWithoutEnd(int panelId) {
  // Shared with fightEndAni: whichever comes first ends the fight, and the other one then does
  // nothing.
  if (m_fightOver) return;
  m_fightOver = true;
  FightWaveEnd::current().openHub(panelId);
}

void FightLayer::reviveHero(int result, int cardItemId) {
  // Counted down for failed revives too, since the reply has arrived either way. The test keeps it
  // from going below zero: a revive the player confirmed was not added to the count.
  if (m_pendingRevives > 0) --m_pendingRevives;
  if (result != kRevived) return;
  if (Hero* card = getCardByIteamsID(cardItemId, true)) card->revive();
}

void FightLayer::linkRestored() {
  // Replies from before the break are no longer counted as outstanding. One that still arrives
  // finds the count at 0 and leaves it there.
  m_pendingRevives = 0;
}

// --- the end of the fight --------------------------------------------------------

void FightLayer::fightEndAni(bool won) {
  if (m_fightOver) return;
  m_fightOver = true;
  GlobalUserData::getInstance()->bFightWin = won ? 1 : 0;
  const Size win = trestle::Director::instance().winSize();
  const Point at(win.width / 2, 3 * win.height / 5);
  m_endButton = fight::picture(won ? kWinButton : kLossButton);
  m_endButton->setPosition(at);
  // The button stays hidden until the Show step of its sequence, while the icon can be seen at
  // once.
  m_endButton->setVisible(false);
  addChild(m_endButton, kEndButtonZ);
  m_endIcon = fight::picture(won ? kWinIcon : kLossIcon);
  m_endIcon->setPosition(at);
  addChild(m_endIcon, kEndIconZ);

  // The tip is picked from a random number and the current second together.
  const int index = waveend::tipIndex(trestle::Random::current().next(), getSecondNow());
  m_tip = waveend::tipText(index);
  trestle::TextLabel* tip = trestle::TextLabel::create(
      m_tip, kTipFont, kTipFontSize, Size(0.85f * win.width, 0.2f * win.height), trestle::TextAlignH::Center);
  if (tip) {
    tip->setColor(trestle::Color3(255, 255, 255));
    tip->setAnchorPoint(Point(0.5f, 0));
    // Hangs the tip below the icon, centred: with an icon 400 wide and a tip 200 high it sits at x
    // 200, y -200, and its top edge meets the icon's bottom. As a child of the icon it goes away
    // with it.
    tip->setPosition(m_endIcon->contentSize().width / 2, -tip->contentSize().height);
    m_endIcon->addChild(tip);
  }

  // Sound, button and turn play in this order, and the hub opens after the turn is over. The steps
  // run on the button, so it has to stay in the layer until the last one.
  m_endButton->runAction(
      fight::seqOf({fight::soundStep(won ? kWinSound : kLossSound), trestle::Show::create(),
                    trestle::RotateBy::create(kEndTurnSeconds, kEndTurnDegrees),
                    trestle::Call::create([this](trestle::Node*) { callBackToBalanceUI(); })}));
}

void FightLayer::callBackToBalanceUI() {
  if (m_endIcon) m_endIcon->removeFromParent(true);
  if (m_endButton) m_endButton->removeFromParent(true);
  // Cleared after the removal, so that no pointer is left to a node that may already be gone.
  m_endIcon = nullptr;
  m_endButton = nullptr;
  FightWaveEnd::current().openHub(waveend::endPanel(m_fightMode));
}
