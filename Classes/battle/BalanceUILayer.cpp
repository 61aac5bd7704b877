// The battle result panel (BalanceUILayer.h has the flow).
//
// [SECTION] entry and exit
// [SECTION] count-up and result
// [SECTION] experience and level-up
// [SECTION] taps and header
// [SECTION] refusals and prompts
#include "battle/BalanceUILayer.h"

#include <climits>
#include <cstdio>
#include <string>

#include "battle/BalanceRules.h"
#include "battle/FightRules.h"
#include "control/BagExpandOffer.h"
#include "control/CMenuUi.h"
#include "control/CardUI.h"
#include "control/IGuideOverlay.h"
#include "control/LockLayer.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "control/TransitionRecord.h"
#include "control/WeaponSprite.h"
#include "core/ActivityRecords.h"
#include "core/AssistCardData.h"
#include "core/AttackResult.h"
#include "core/BattleCardID.h"
#include "core/BattleEntryRecords.h"
#include "core/CampaignRecords.h"
#include "core/CapacityInfo.h"
#include "core/FriendRecords.h"
#include "core/GameActivityInfo.h"
#include "core/GbkFieldText.h"
#include "core/GlobalUserData.h"
#include "core/ItemRecords.h"
#include "core/LMMemData.h"
#include "core/LabelHelpers.h"
#include "core/LocalCard.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserFriendData.h"
#include "net/commands/LoginCommands.h"
#include "net/commands/MailCommands.h"
#include "net/commands/ShopCommands.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/ProgressActions.h"
#include "trestle/base/Log.h"
#include "trestle/base/Random.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/ProgressBar.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

const PanelRegistration kRegistration({PanelId::BalanceUILayer,
                                       "BalanceUILayer",
                                       makePanel<BalanceUILayer>,
                                       false,
                                       "SweepStr",
                                       nullptr,
                                       nullptr,  // the "again" caption only with a stage to repeat
                                       {BalanceUILayer::kWinPicture, BalanceUILayer::kLossPicture,
                                        BalanceUILayer::kBarFrame, BalanceUILayer::kBarImage},
                                       {"fightEndStr.png", "againChallengeBtnStr.png"}});

const trestle::Color3 kWhite(255, 255, 255);
const trestle::Color3 kOrange(247, 153, 19);
const trestle::Color3 kCaptionYellow(255, 243, 107);
const trestle::Color3 kNewValueBlue(3, 206, 255);
const trestle::Color3 kGreen(0, 255, 0);

constexpr int kLeftButton = 0;
constexpr int kRightButton = 2;
// m_nFightID tells the fights apart: -1 is a campaign fight, INT_MAX a sweep, and any other value
// an arena fight.
constexpr int kCampaignFight = -1;
constexpr int kSweep = INT_MAX;
constexpr int kCardDrop = 1, kGoodsDrop = 2, kCardFragDrop = 3, kWeaponDrop = 4, kWeaponFragDrop = 5;
// These two drop types are shown as numbers in labels and get no picture.
constexpr int kGoldDropType = 6, kTokenDropType = 9;
constexpr int kGoldGift = 6, kSilverGift = 7;
constexpr float kGoodsScale = 0.55f;
constexpr float kWeaponScale = 1.25f;
constexpr float kExpTextLift = 22.5f;
constexpr int kGuideStep = 2;
constexpr int kGuideNextStep = 3;
// The first argument of getCapBuyUp for each purchase made from this panel.
constexpr int kStaminaBuy = 4, kCardBagBuy = 1, kWeaponBagBuy = 2, kTokenBuy = 14;
// Tags by which bagChoice tells the three buttons of the bag prompt apart, since they share one
// callback.
constexpr int kBagListButton = 1, kBagExpandButton = 2, kBagSellButton = 3;
constexpr float kLevelRowFont = 40;
constexpr float kGiftTitleFont = 40;
constexpr float kGiftNoteFont = 30;
constexpr int kStaminaPrice = 3;  // CapacityInfo value 3: one stamina purchase

GlobalUserData* user() {
  return GlobalUserData::getInstance();
}

int needOf(int level) {
  return LMMemData::GetInstance()->findGradeInfoMapbyLV(level).needExp;
}

// Patterns with one placeholder leave b unused, which snprintf allows. The result is limited to 63
// bytes, so this suits short labels, not names.
std::string format(const char* pattern, int a, int b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

// A sender that is null or not a node yields kNoTag.
int tagOf(trestle::Ref* sender) {
  auto* item = dynamic_cast<trestle::Node*>(sender);
  return item ? item->tag() : trestle::kNoTag;
}

}  // namespace

BalanceUILayer::BalanceUILayer() : MainUi(PanelId::BalanceUILayer) {
  init();
}

bool BalanceUILayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  setTouchPriority(0);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

// Arena is the remaining case, so a new special value of m_nFightID would count as an arena fight
// until it is excluded here.
bool BalanceUILayer::arenaFight() const {
  const int id = user()->m_nFightID;
  return id != kCampaignFight && id != kSweep;
}

bool BalanceUILayer::campaignFight() const {
  return user()->m_nFightID == kCampaignFight;
}

// A start record with scene 0 counts as nothing to repeat, the same as no record at all.
bool BalanceUILayer::hasStagedStart() const {
  const tagStartBattle* start = user()->startBattle;
  return start && start->nSceneID.get() != 0;
}

// The sweep caption appears for copy types 1, 3 and 5; for others the header gets no left text.
const char* BalanceUILayer::getLeftStr() {
  const int kind = user()->copyType;
  return kind == 1 || kind == 3 || kind == 5 ? MainUi::getLeftStr() : nullptr;
}

const char* BalanceUILayer::getRight() {
  return user()->fightMode == 0 && hasStagedStart() ? kAgainCaption : nullptr;
}

// ---------------------------------------------------------------------------
// [SECTION] entry and exit

trestle::TextLabel* BalanceUILayer::label(const char* text, Point at, bool orange) {
  // Adds the label to m_bg without a check, so callers must have made sure there is a background.
  trestle::TextLabel* l = CreateText(text, kFont, kFontSize);
  l->setColor(orange ? kOrange : kWhite);
  l->setPosition(at);
  m_bg->addChild(l);
  return l;
}

void BalanceUILayer::addCaption(const char* text, float y, trestle::TextLabel** value, const char* start) {
  // y counts in halves of the background's height: 1.425 places the line at 0.7125 of it. The
  // caption sits at a quarter of the width and its value at three quarters.
  const Size b = m_bg->contentSize();
  label(text, Point(b.width / 4, y * b.height / 2), false);
  *value = label(start, Point(3 * b.width / 4, y * b.height / 2), true);
}

void BalanceUILayer::onEnter() {
  MainUi::onEnter();
  GlobalUserData* g = user();
  m_giftShown = false;
  m_drops.clear();
  m_resultArrived = false;
  m_winPicture = nullptr;
  m_expGoals.clear();
  m_expNeeds.clear();
  // The labels are plain pointers to children of an earlier visit. Nulling them lets the later
  // checks skip whatever this kind of fight does not create.
  m_title = m_levelLabel = m_silverLabel = m_expLabel = m_goldLabel = m_tokensLabel = m_scoreLabel =
      m_expText = nullptr;
  m_expBar = nullptr;
  // Without a background nothing is requested or scheduled, and the panel stays without content.
  if (!m_bg) return;
  const Size win = trestle::Director::instance().winSize();
  m_bg->setPosition(win.width / 2, 2 * win.height / 5);
  const Size b = m_bg->contentSize();

  if (Sprite* caption = Sprite::createWithFrameName(kEndCaption)) {
    caption->setPosition(b.width / 2, b.height - 0.85f * caption->contentSize().height);
    m_bg->addChild(caption);
  }
  m_title = label("", Point(b.width / 2, 1.5f * b.height / 2), true);
  addCaption("获得银两", 1.425f, &m_silverLabel);
  addCaption("获得经验", 1.345f, &m_expLabel);
  addCaption("获得元宝", 1.265f, &m_goldLabel);
  m_levelLabel = label("", Point(2 * b.width / 7, 0.9f * b.height / 2), true);

  // Arena fights get no experience bar, damage or token line. startExperience relies on m_expBar
  // being null in that case.
  if (!arenaFight()) {
    if (Sprite* frame = Sprite::create(kBarFrame)) {
      frame->setPosition(4 * b.width / 7, 0.9f * b.height / 2);
      m_bg->addChild(frame);
      if (Sprite* image = Sprite::create(kBarImage)) {
        m_expBar = trestle::ProgressBar::create(image);
        // A midpoint at x = 0 with a change rate of (1, 0) makes the bar grow sideways from its
        // left edge at full height.
        m_expBar->setMidpoint(Point(0, 0));
        m_expBar->setBarChangeRate(Point(1, 0));
        m_expBar->setPercentage(1);
        m_expBar->setPosition(frame->contentSize().width / 2, frame->contentSize().height / 2);
        frame->addChild(m_expBar);
      }
      m_expText = label(
          "", Point(4 * b.width / 7, 0.9f * b.height / 2 + frame->contentSize().height / 2 + kExpTextLift),
          false);
    }
    // A sweep fought nothing: the total left from the last fight is not its own.
    const int damage = campaignFight() ? fight::shownDamage(g->totalDamage) : 0;
    addCaption("总伤害", 1.185f, &m_scoreLabel, std::to_string(damage).c_str());
    addCaption("清场令剩余", 1.105f, &m_tokensLabel);
  }

  // The counters start at 0 on each entry; the gold target stays 0 until placeDrops finds a gold
  // drop.
  m_silverShown = m_expShown = m_goldShown = m_goldTarget = 0;
  m_hadUser = g->userData != nullptr;
  // A copy, not a pointer, taken before the result is asked for below. The level-up panel needs
  // the old level and limits after userData has been overwritten.
  if (m_hadUser) m_userOnEntry = *g->userData;
  m_levelUp = nullptr;
  m_lock = nullptr;
  if (g->localCard) g->localCard->saveData();

  // An arena result is already in the shared data, so the panel is finished here: no request, no
  // count-up and no automatic repeat.
  if (arenaFight()) {
    addCaption("获得积分", 1.185f, &m_scoreLabel, std::to_string(g->arenaScore).c_str());
    m_winPicture = Sprite::create(g->bFightWin ? kWinPicture : kLossPicture);
    if (m_winPicture) {
      m_winPicture->setPosition(1.05f * b.width / 2, 0.84f * b.height);
      m_bg->addChild(m_winPicture);
    }
    m_title->setString("竞技场");
    return;
  }
  // A sweep skips this request but still starts the count-up, which shows 0 until attackResult is
  // there.
  if (campaignFight()) endBattleUp();
  scheduleUpdate();
  // Runs once per entry, and only under trusteeship: the timer starts the next fight without a
  // tap.
  if (g->bTrusteeship) scheduleOnce(trestle::timer(&BalanceUILayer::trusteeshipRepeat), kRepeatSeconds);
}

void BalanceUILayer::onEnterTransitionDidFinish() {
  MainUi::onEnterTransitionDidFinish();
  GlobalUserData* g = user();
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  // The lock is laid over the running scene once the transition is done, and only for automatic
  // campaign fights after the tutorial. The test of m_lock prevents a second one.
  if (g->bGuideOver && campaignFight() && g->bTrusteeship && scene && !m_lock) {
    m_lock = LockLayer::create();
    // The panel's own reference, besides the scene's; removeLock gives it back.
    m_lock->retain();
    scene->addChild(m_lock);
  }
  if (!g->bGuideOver && g->newStep == kGuideStep) {
    // The new step is committed before the overlay is made, so the tutorial moves on even when no
    // overlay is available.
    commitNewGuideSetp(kGuideNextStep);
    if (IGuideOverlay* overlay = makeGuideOverlay()) {
      overlay->setXYWH(20, 120, 680, 820);
      overlay->setCurrentLayerId(PanelId::BalanceUILayer, 0);
      overlay->setArrowVisible(false);
      showGuideOverlay(overlay);
    }
  }
}

void BalanceUILayer::onExit() {
  GlobalUserData* g = user();
  // The result belongs to one visit. Deleted and nulled here, it cannot feed the counters of the
  // next entry, and code run after this must not expect it.
  delete g->attackResult;
  g->attackResult = nullptr;
  // The level-up panel and the lock are children of the scene, not of this panel, so the base
  // class's clean-up of its own children would leave them on screen.
  removeLevelUpPanel();
  removeLock();
  unscheduleAll();
  unscheduleUpdate();
  m_toast.forget();
  // Drops the pointers only; the pictures are children of the background and go with it.
  m_drops.clear();
  if (!g->bGuideOver) removeGuideOverlay();
  m_giftShown = false;
  MainUi::onExit();
}

// ---------------------------------------------------------------------------
// [SECTION] count-up and result

void BalanceUILayer::update(float) {
  // Before the result arrives the targets are 0, so the labels show 0 and the counting begins by
  // itself once attackResult is set.
  const AttackResult* result = user()->attackResult;
  const int silver = result ? result->battleResult.nSilver.get() : 0;
  const int exp = result ? result->battleResult.nExp.get() : 0;
  m_silverShown = balance::countUp(m_silverShown, silver);
  m_expShown = balance::countUp(m_expShown, exp);
  // Gold comes from the drop list through m_goldTarget, unlike silver and experience, which are
  // read from battleResult.
  m_goldShown = balance::countUp(m_goldShown, m_goldTarget);
  if (m_silverLabel) m_silverLabel->setString(std::to_string(balance::shownCount(m_silverShown, silver)));
  if (m_expLabel) m_expLabel->setString(std::to_string(balance::shownCount(m_expShown, exp)));
  if (m_goldLabel) m_goldLabel->setString(std::to_string(balance::shownCount(m_goldShown, m_goldTarget)));
}

// Fills the panel from the stored result: picture, drops, title, level and experience. It needs
// attackResult and the background, and returns without marking the result as arrived if either is
// absent.
void BalanceUILayer::createDropGoods() {
  const AttackResult* result = user()->attackResult;
  if (!result || !m_bg) return;
  const Size b = m_bg->contentSize();
  // Removes the previous picture so that a repeated call replaces it instead of stacking another.
  if (m_winPicture) m_winPicture->removeFromParent(true);
  m_winPicture = Sprite::create(result->battleResult.cbWin == 1 ? kWinPicture : kLossPicture);
  if (m_winPicture) {
    m_winPicture->setPosition(1.05f * b.width / 2, 0.84f * b.height);
    m_bg->addChild(m_winPicture);
  }
  placeDrops(*result);
  setTitle(*result);
  const tagUserInfo* u = user()->userData;
  // Counts on userData still holding the level before the fight: level 12 with the level-up flag
  // set shows as Lv.13. If the new level were already stored, the label would run one ahead.
  const int level = u ? u->cbLevel : 0;
  if (m_levelLabel)
    m_levelLabel->setString(format("Lv.%d", level + (result->battleResult.cbLevelUp == 1 ? 1 : 0)));
  startExperience(*result);
  // From here on touchBegan acts on taps; until then it swallows them in campaign fights and
  // sweeps, so the screen cannot be left before the result is shown.
  m_resultArrived = true;
}

// Returns a picture without a parent, or null for an unknown type or a goods image that cannot be
// made. The objects made with new are autoreleased, so the caller must add them to a node to keep
// them.
trestle::Node* BalanceUILayer::dropPicture(int type, int id) {
  LMMemData* tables = LMMemData::GetInstance();
  switch (type) {
    case kCardDrop: {
      auto* card = new CardUI;
      card->autorelease();
      card->createCardUI(id);
      card->setLittle();
      return card;
    }
    case kGoodsDrop: {
      char file[64];
      std::snprintf(file, sizeof file, kGoodsFormat, id, "png");
      Sprite* goods = Sprite::create(file);
      if (!goods) return nullptr;
      goods->setScale(kGoodsScale);
      if (Sprite* badge = Sprite::create(kGoodsBadge)) {
        // The badge is placed in the goods picture's unscaled size; as its child it shrinks by
        // kGoodsScale along with it.
        const Size s = goods->contentSize();
        badge->setPosition(0.78f * s.width + 5, 0.184f * s.height - 8);
        goods->addChild(badge);
      }
      return goods;
    }
    case kCardFragDrop: {
      auto* card = new CardUI;
      card->autorelease();
      // A fragment drop names the fragment, not the card, so the table supplies the card to draw.
      // An unknown fragment still returns a CardUI, just without a picture built in it, and keeps
      // its place in the row.
      if (const Frag* frag = tables->findGCardFragById(id)) {
        card->createCardUI(frag->targetId);
        card->addFrag();
        card->setLittle();
      }
      return card;
    }
    case kWeaponDrop:
    case kWeaponFragDrop: {
      auto* weapon = new WeaponSprite;
      weapon->autorelease();
      if (type == kWeaponDrop) {
        weapon->createWeapon(id);
      } else if (const Frag* frag = tables->findGWeaponFragById(id)) {
        weapon->createWeapon(frag->targetId);
        weapon->setFrag();
      }
      weapon->setScale(kWeaponScale);
      return weapon;
    }
    default:
      return nullptr;
  }
}

void BalanceUILayer::placeDrops(const AttackResult& result) {
  // Clears the pictures of an earlier call first, which makes a repeated call replace them.
  for (trestle::Node* old : m_drops) old->removeFromParent(true);
  m_drops.clear();
  const Size b = m_bg->contentSize();
  int index = 0;
  for (const DropItem& drop : result.dropItems) {
    const int type = drop.nType.get();
    if (type == kGoldDropType) {
      // Sets the target the per-frame update counts toward. A further gold entry would replace
      // this value, not add to it.
      m_goldTarget = drop.nCount.get();
      continue;
    }
    if (type == kTokenDropType) {
      if (m_tokensLabel) m_tokensLabel->setString(std::to_string(drop.nCount.get()));
      continue;
    }
    trestle::Node* picture = dropPicture(type, drop.nID.get());
    if (!picture) {
      trestle::log("BalanceUILayer: drop type %d has no picture", type);
      continue;
    }
    // The index advances only for drops that get a picture. With gold, a card and a weapon in the
    // list, the card takes place 0 and the weapon place 1, leaving no gap for the gold.
    picture->setPosition(balance::dropPosition(index++, b));
    // The tag encodes the type alone, so two drops of one type share a tag; m_drops is what
    // identifies single pictures.
    m_bg->addChild(picture, 0, kDropTagBase + type);
    m_drops.push_back(picture);
  }
}

// "chapter-stage": the tables' names, else the activity chapter's and
// stage's; a name that is nowhere to be found stays empty.
void BalanceUILayer::setTitle(const AttackResult& result) {
  if (!m_title) return;
  GlobalUserData* g = user();
  LMMemData* tables = LMMemData::GetInstance();
  const int chapterId = result.battleResult.nCopyID.get();
  const int sceneId = result.battleResult.nSceneID.get();
  std::string chapter, stage;
  if (const GameScene* scene = tables->findSceneById(sceneId)) {
    stage = scene->name;
    if (const GameFB* fb = tables->findGameFBById(chapterId)) chapter = fb->name;
  } else if (g->gameActivityCopy) {
    // The selected activity chapter is preferred; without one the saved chapter id is used,
    // together with the scene id from the result.
    const int activityChapter = g->selCopy ? g->selCopy->id : static_cast<int>(g->saveCopyVaule.nCopyID);
    const int activityStage = g->selCopy ? g->selCopy->selSceneId : sceneId;
    if (const GameActivitySceneInfo* cached = g->gameActivityCopy->getTaskCopyInfoByID(activityChapter)) {
      chapter = std::string(wire::textOf(cached->taskCopyInfo()->szNameGBK));
      if (const TaskSceneInfo* s = cached->getTaskSceneInfoByID(activityStage))
        stage = utf8OfGbkField(s->szSceneNameGBK);
    }
  }
  if (chapter.empty() || stage.empty())
    trestle::log("BalanceUILayer: no name for chapter %d stage %d", chapterId, sceneId);
  // The hyphen is added in any case, so two names not found leave just "-".
  m_title->setString(chapter + "-" + stage);
}

// ---------------------------------------------------------------------------
// [SECTION] experience and level-up

void BalanceUILayer::startExperience(const AttackResult& result) {
  const tagUserInfo* u = user()->userData;
  // Without user data or a bar there is nothing to run. The return also skips watchLevelUp, so no
  // level-up panel follows.
  if (!u || !m_expBar) return;
  const int level = u->cbLevel;
  const int exp = u->nExp.get();
  const int gained = result.battleResult.nExp.get();
  const int need = needOf(level);
  // Stops a bar animation and text timer from an earlier call, which would otherwise go on beside
  // the new ones.
  m_expBar->stopAllActions();
  unschedule(trestle::timer(&BalanceUILayer::expTextTick));
  if (result.battleResult.cbLevelUp != 1) {
    if (m_expText) m_expText->setString(format("%d/%d", exp, need));
    // With 30 experience, 20 gained and a need of 200, the bar runs to 25 percent, while the text
    // keeps showing 30/200.
    const float to = balance::expPercent(exp + gained, need);
    m_expBar->runAction(trestle::ProgressTo::create(need > 0 ? kBarSeconds : 0, to));
    return;
  }
  m_expBar->setPercentage(balance::expPercent(exp, need));
  if (m_expText) m_expText->setString(format("%d/%d", exp, need));
  schedule(trestle::timer(&BalanceUILayer::watchLevelUp), 0);

  // Example: 80 experience, 50 gained, needs of 100 and then 150. The total of 130 passes the 100,
  // leaving 30 of 150. The bar fills to 99, jumps back to 1 and runs to 20, while the text counts
  // to 100 and then to 30.
  const balance::ExpPlan plan = balance::expPlan(level, exp, gained, true, needOf);
  std::vector<trestle::Action*> steps;
  for (int passed : plan.passedNeeds) {
    steps.push_back(trestle::ProgressTo::create(passed > 0 ? kLevelBarSeconds : 0, 99));
    // A zero-length action that sets the bar back to 1 percent, so the next level fills from the
    // left again.
    steps.push_back(trestle::ProgressFromTo::create(0, 1, 1));
    // Goals and needs are parallel lists with one entry per level; expTextTick reads both fronts
    // and removes them together, so they must keep the same length.
    m_expGoals.push_back(passed);
    m_expNeeds.push_back(passed);
  }
  // At least 1 percent, so that a sliver of the bar stays visible with nothing left over. A last
  // level without a positive need shows a full bar at once.
  const float last = plan.restNeed > 0 ? std::max(1.0f, balance::expPercent(plan.rest, plan.restNeed)) : 100;
  steps.push_back(trestle::ProgressTo::create(plan.restNeed > 0 ? kBarSeconds : 0, last));
  m_expBar->runAction(trestle::Sequence::createFromVector(steps));
  m_expGoals.push_back(plan.rest);
  m_expNeeds.push_back(plan.restNeed);
  m_expTextShown = 0;
  schedule(trestle::timer(&BalanceUILayer::expTextTick), kExpTextSeconds);
}

// Works through the goals one at a time: the front goal is counted up to, then removed, and the
// next one starts from 0. The timer stops itself after the last.
void BalanceUILayer::expTextTick(float) {
  if (m_expGoals.empty()) {
    unschedule(trestle::timer(&BalanceUILayer::expTextTick));
    return;
  }
  m_expTextShown = balance::expTextStep(m_expTextShown, m_expGoals.front());
  if (m_expText) m_expText->setString(format("%d/%d", m_expTextShown, m_expNeeds.front()));
  // A remaining experience of 0 passes this test on its first tick, after its text has been
  // written once.
  if (m_expTextShown < m_expGoals.front()) return;
  // Clearing both lists leaves the last text standing and the label unchanged from then on.
  if (m_expGoals.size() == 1) {
    m_expGoals.clear();
    m_expNeeds.clear();
    unschedule(trestle::timer(&BalanceUILayer::expTextTick));
    return;
  }
  m_expGoals.erase(m_expGoals.begin());
  m_expNeeds.erase(m_expNeeds.begin());
  m_expTextShown = 0;
}

void BalanceUILayer::watchLevelUp(float) {
  const tagUserInfo* u = user()->userData;
  // The panel waits until userData carries a level other than the one on entry, because its rows
  // compare the two. Without user data on entry there is no valid old copy, and the check goes on
  // without building.
  if (!u || !m_hadUser || u->cbLevel == m_userOnEntry.cbLevel) return;
  unschedule(trestle::timer(&BalanceUILayer::watchLevelUp));
  buildLevelUpPanel();
}

void BalanceUILayer::buildLevelUpPanel() {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  const tagUserInfo* now = user()->userData;
  // A panel already up is left alone; a second one would overwrite the pointer and lose the
  // retained first.
  if (!scene || !now || m_levelUp) return;
  m_levelUp = Sprite::create(kLevelUpPanel);
  if (!m_levelUp) return;
  // Keeps the sprite valid for showGift and removeLevelUpPanel even if the scene drops it;
  // removeLevelUpPanel releases this reference.
  m_levelUp->retain();
  const Size win = trestle::Director::instance().winSize();
  m_levelUp->setPosition(win.width / 2, win.height / 2);
  scene->addChild(m_levelUp, 1);

  const tagUserInfo& old = m_userOnEntry;
  LMMemData* tables = LMMemData::GetInstance();
  const GradeInfo before = tables->findGradeInfoMapbyLV(old.cbLevel);
  const GradeInfo after = tables->findGradeInfoMapbyLV(now->cbLevel);
  struct Row {
    std::string caption, was, becomes;
  };
  // Old values come from the copy taken on entry, new ones from the current user data. The grade
  // bonuses are stored in hundredths of a percent and cut to whole ones: 1250 is shown as 12%.
  const Row rows[] = {
      {"", format("%d级", old.cbLevel), format("→%d级", now->cbLevel)},
      {"卡牌背包上限:", format("%d", old.nMaxCard.get()), format("→%d", now->nMaxCard.get())},
      {"法宝背包上限:", format("%d", old.nMaxWeapon.get()), format("→%d", now->nMaxWeapon.get())},
      {"好友个数上限:", format("%d", old.nMaxFriend.get()), format("→%d", now->nMaxFriend.get())},
      {"领导力:", format("%d", old.nLeader.get()), format("→%d", now->nLeader.get())},
      {"恢复体力:", format("%d", after.stamina), ""},
      {"攻击力加成:", format("%d%%", before.attackAdd / 100), format("→%d%%", after.attackAdd / 100)},
      {"生命值加成:", format("%d%%", before.hpAdd / 100), format("→%d%%", after.hpAdd / 100)},
      {"仙力加成:", format("%d%%", before.powerAdd / 100), format("→%d%%", after.powerAdd / 100)},
      {"速度增加:", format("%d", before.speedAdd), format("→%d", after.speedAdd)},
  };
  const Size p = m_levelUp->contentSize();
  // Twelve steps for ten rows: the first row lies 1.5 steps below the top edge, the last 1.5 steps
  // above the bottom.
  const float step = p.height / 12;
  float y = p.height - 1.5f * step;
  for (const Row& row : rows) {
    // y is captured by reference, so the same lambda follows the row position as it moves down.
    auto put = [&](const std::string& text, float x, trestle::Color3 colour) {
      if (text.empty()) return;
      trestle::TextLabel* l = CreateText(text, kFont, kLevelRowFont);
      l->setColor(colour);
      l->setAnchorPoint(Point(0, 0.5f));
      l->setPosition(x, y);
      m_levelUp->addChild(l);
    };
    put(row.caption, 0.08f * p.width, kCaptionYellow);
    const bool stamina = row.becomes.empty();
    put(row.was, 0.58f * p.width, stamina ? kGreen : kWhite);
    put(row.becomes, 0.78f * p.width, kNewValueBlue);
    y -= step;
  }
}

void BalanceUILayer::showGift() {
  const AttackResult* result = user()->attackResult;
  if (!m_levelUp || !result) return;
  // Reuses the level-up sprite as the frame of the gift view: its rows go, the sprite and the
  // panel's reference to it stay.
  m_levelUp->removeAllChildren(true);
  // Changes what input does from now on: menuCallBack accepts the gift button, and touchBegan no
  // longer treats a tap as closing the level-up rows.
  m_giftShown = true;
  const Size p = m_levelUp->contentSize();
  trestle::TextLabel* title = CreateText("获得了成长礼包奖励!", kFont, kGiftTitleFont);
  title->setPosition(p.width / 2, 0.8f * p.height);
  m_levelUp->addChild(title);
  trestle::TextLabel* note = CreateText("(10. 15. 20. 25. 30. 50均有礼包相送)", kFont, kGiftNoteFont);
  note->setPosition(p.width / 2, 0.68f * p.height);
  m_levelUp->addChild(note);
  const int kind = result->battleResult.nExtraKind.get();
  // Only kind 7 gets the silver icon; every other non-zero kind is drawn as gold.
  if (Sprite* icon = Sprite::create(kind == kSilverGift ? kSilverGiftIcon : kGoldGiftIcon)) {
    icon->setPosition(0.4f * p.width, 0.48f * p.height);
    m_levelUp->addChild(icon);
  }
  trestle::TextLabel* amount =
      CreateText(format("X %d", result->battleResult.nExtraAmount.get()), kFont, kGiftNoteFont);
  amount->setPosition(0.6f * p.width, 0.48f * p.height);
  m_levelUp->addChild(amount);
  Sprite* button = Sprite::create(kGiftButton);
  if (!button) return;
  if (Sprite* caption = Sprite::createWithFrameName(kGiftCaption)) {
    caption->setPosition(button->contentSize().width / 2, button->contentSize().height / 2);
    button->addChild(caption);
  }
  CMenuUi* menu = CMenuUi::create();
  // The call takes an array of sprites with its length, so a single button is passed by its
  // address and 1.
  menu->createBySprite(&button, 1);
  // This tag and the delegate below route the button to menuCallBack, which recognises it there
  // and calls takeGift.
  menu->setItemTag(kGiftButtonTag);
  menu->setDeleGate(this);
  if (trestle::MenuItem* item = menu->getItemByTag(kGiftButtonTag))
    item->setPosition(p.width / 2, 0.25f * p.height);
  m_levelUp->addChild(menu);
}

void BalanceUILayer::takeGift(trestle::Ref*) {
  const AttackResult* result = user()->attackResult;
  // Falls back to mail id 0 when the result is gone; the request is sent even then.
  const int gift = result ? result->battleResult.nGiftMailID.get() : 0;
  removeLevelUpPanel();
  getMailGiftToolUp(gift);
}

void BalanceUILayer::removeLevelUpPanel() {
  // Does nothing without a panel, so callers may use it freely. Nulling the pointer afterwards
  // keeps the release from happening twice.
  if (!m_levelUp) return;
  m_levelUp->removeFromParent(true);
  m_levelUp->release();
  m_levelUp = nullptr;
}

void BalanceUILayer::removeLock() {
  if (!m_lock) return;
  m_lock->removeFromParent(true);
  m_lock->release();
  m_lock = nullptr;
}

void BalanceUILayer::endTrusteeshipLock() {
  // Clears the trusteeship flag only when a lock was up. Without one the flag is left as it is.
  if (!m_lock) return;
  removeLock();
  user()->bTrusteeship = 0;
}

// ---------------------------------------------------------------------------
// [SECTION] taps and header

bool BalanceUILayer::inAgainBox(trestle::Touch* touch) const {
  trestle::MenuItem* again = m_headMenu ? m_headMenu->getItemByTag(kRightButton) : nullptr;
  // An absent, hidden or detached button has no tap area. The parent is needed for the conversion
  // below.
  if (!again || !again->isVisible() || !again->parent()) return false;
  trestle::Rect box = again->boundingBox();
  // Moving the origin left and down shifts the whole box, so the size must grow by both margins of
  // each axis to leave kAgainRight and kAgainAbove free on the far sides.
  box.origin.x -= kAgainLeft;
  box.origin.y -= kAgainBelow;
  box.size.width += kAgainLeft + kAgainRight;
  box.size.height += kAgainBelow + kAgainAbove;
  // boundingBox is in the parent's coordinates, so the touch is converted to the parent's space,
  // not to the button's own.
  return box.containsPoint(again->parent()->convertTouchToNodeSpace(touch));
}

bool BalanceUILayer::touchBegan(trestle::Touch* touch) {
  GlobalUserData* g = user();
  // The arena is handled first because it never sets m_resultArrived; after the test below, its
  // taps would be swallowed for good.
  if (arenaFight()) {
    switchPanel(g->fightMode == 3 ? PanelId::CrossRival : PanelId::AthleticsListView);
    return true;
  }
  if (!m_resultArrived) return true;
  const AttackResult* result = g->attackResult;
  // The level-up rows take the next tap: they turn into the gift view when the result carries an
  // extra gift, or else close. The panel itself stays, so leaving takes another tap.
  if (m_levelUp && !m_giftShown) {
    if (result && result->battleResult.nExtraKind.get() != 0)
      showGift();
    else
      removeLevelUpPanel();
    return true;
  }
  // The enlarged area around the again button repeats the stage with no helper, whereas the
  // button's own callback in menuCallBack picks one automatically.
  if (g->fightMode == 0 && g->copyType == 1 && hasStagedStart() && inAgainBox(touch)) {
    repeatWith(-1);
    return true;
  }
  leave();
  return true;
}

// Chooses the next panel in order: the friend offer after a win with a helper, then the stage
// list, then the main page.
void BalanceUILayer::leave() {
  GlobalUserData* g = user();
  const AttackResult* result = g->attackResult;
  const int helper = g->startBattle ? g->startBattle->nAssistUserID.get() : -1;
  // The helper may be found in either list, so the same panel also follows a win with somebody who
  // is already a friend.
  const bool helperKnown = (g->assistCardData && g->assistCardData->getAssistCardByUserID(helper)) ||
                           (g->userFriendData && g->userFriendData->getFriendInfoById(helper));
  // Also needs the stranger holder itself, even when the helper was found among the friends.
  if (g->assistCardData && result && result->battleResult.cbWin == 1 && m_resultArrived && helperKnown) {
    switchPanel(PanelId::AddFriendLayer);
    return;
  }
  // Modes 0 and 1 go back to the stage list when a stage was started; the payload 0 carries no
  // scene.
  if ((g->fightMode == 0 || g->fightMode == 1) && hasStagedStart()) {
    switchPanel(PanelId::GameLevelLayer, newTransitionRecord(PanelId::BalanceUILayer, 0));
    return;
  }
  switchPanel(PanelId::MainPageLayer);
}

// The slots are put right for the new helper before the start record goes
// out again: it would otherwise carry the last helper's card under a new
// helper's id.
void BalanceUILayer::repeatWith(int helper) {
  // Sends the stored start record again with another helper. Without such a record nothing happens
  // and nothing is sent.
  GlobalUserData* g = user();
  tagStartBattle* start = g->startBattle;
  if (!start) return;
  if (BattleCardID* slots = g->battleCardId) {
    // -1 means no card, either because no helper was chosen or because the id is in neither list.
    // In both cases the helper slot is emptied below.
    int card = -1;
    if (helper != -1) {
      // The friend list is searched first; a player present in both lists lends the card named in
      // the friend entry.
      if (const UserFriendInfoEx* f =
              g->userFriendData ? g->userFriendData->getFriendInfoById(helper) : nullptr)
        card = f->nCardItemID.get();
      else if (const AssistCardInfo* s =
                   g->assistCardData ? g->assistCardData->getAssistCardByUserID(helper) : nullptr)
        card = s->card.nItemID.get();
    }
    if (card == -1)
      slots->deleteAssistCard();
    else
      slots->addAssistCardToArr(card);
    // Copies all slots, not just the helper's, so the record matches the current line-up after the
    // change above.
    for (int i = 0; i < tagStartBattle::kSlots; ++i) start->nCardItemID[i] = slots->battleCard[i];
  }
  // The shared selection and the record must name the same helper, so both are set before the
  // request goes out.
  g->selUserId = helper;
  start->nAssistUserID = helper;
  entryBattleUp(start);
}

void BalanceUILayer::trusteeshipRepeat(float) {
  GlobalUserData* g = user();
  // autoHelper marks a chosen friend as having helped, so successive automatic fights move through
  // the friends before falling back to strangers.
  repeatWith(balance::autoHelper(g->userFriendData, g->assistCardData, trestle::Random::current().next()));
}

void BalanceUILayer::menuCallBack(trestle::Node* item, void* tagArg) {
  const int tag = menuTagOf(tagArg);
  // While the level-up panel is up, header taps are used up here: the gift button claims the gift
  // once shown, any other tag just closes the panel.
  if (m_levelUp) {
    if (tag == kGiftButtonTag && m_giftShown)
      takeGift(item);
    else
      removeLevelUpPanel();
    return;
  }
  GlobalUserData* g = user();
  tagStartBattle* start = g->startBattle;
  if (!start) return;
  if (tag == kLeftButton) {
    const int helper =
        balance::autoHelper(g->userFriendData, g->assistCardData, trestle::Random::current().next());
    const int scene = start->nSceneID.get();
    // The chapter is derived from the scene number: scene 1203 belongs to chapter 12. The helper
    // goes along as an id; the battle slots are not touched.
    startSceneSweepUp(scene / 100, scene, helper);
    return;
  }
  if (tag == kRightButton && g->bGuideOver && g->fightMode == 0) {
    // After a sweep the fight id still holds the sweep's value. Reset here, the next entry of this
    // panel asks for a fight result and shows the damage.
    g->m_nFightID = kCampaignFight;
    repeatWith(balance::autoHelper(g->userFriendData, g->assistCardData, trestle::Random::current().next()));
  }
}

// ---------------------------------------------------------------------------
// [SECTION] refusals and prompts

void BalanceUILayer::showMessageBox(int code) {
  // Code 1 takes down the level-up panel and the lock without a text. The trusteeship flag is left
  // set, unlike with the codes below.
  if (code == 1) {
    removeLevelUpPanel();
    removeLock();
    return;
  }
  // Any other code ends the automatic repeat and lifts the lock, since the lock would otherwise
  // lie over a prompt that needs a tap.
  endTrusteeshipLock();
  GlobalUserData* g = user();
  // Collects a snapshot for the rules. Facts whose record is absent keep their defaults of 0 and
  // false; in particular, absent prices make a stamina refusal ask for them first.
  balance::RefusalFacts f;
  if (const tagUserInfo* u = g->userData) {
    f.gold = u->nGold.get();
    f.cardLimit = u->nMaxCard.get();
    f.weaponLimit = u->nMaxWeapon.get();
  }
  f.cards = g->ownCardData ? g->ownCardData->count() : 0;
  f.weapons = g->ownWeaponData ? g->ownWeaponData->count() : 0;
  if (const tagUserExtraInfo* extra = g->userExtraInfo) {
    f.staminaBuysLeft = extra->nBuyTiredLeft.get();
    f.rechargeHint = extra->cbBuyTiredState != 0 || extra->cbRechargeHint == 1;
  }
  if (const CapacityInfo* prices = g->capacityInfo) {
    f.hasPrices = true;
    f.staminaPrice = prices->nValue[kStaminaPrice].get();
  }
  using balance::Refusal;
  const balance::RefusalStep s = balance::refusal(code, f);
  using trestle::item;
  ToastLayer* prompt = nullptr;
  switch (s.kind) {
    case Refusal::None:
      return;
    case Refusal::AskPrices:
      // Nothing is shown in this case; the prompt needs prices that have yet to arrive.
      getBuyMaxUp();
      return;
    case Refusal::Text:
      showPrompt(s.text.c_str());
      return;
    case Refusal::RechargeForStamina:
      // showPrompt may return null, so the assignment doubles as the test before buttons are
      // added.
      if ((prompt = m_toast.showPrompt(s.text.c_str())))
        prompt->showTwoBnt(this, item(&BalanceUILayer::recharge), "ChargeStr.png", nullptr, nullptr,
                           "cancelBtnStr.png");
      return;
    case Refusal::BuyStamina:
      if (!(prompt = m_toast.showPrompt(s.text.c_str()))) return;
      // An outside tap must not dismiss this prompt; the player has to choose one of its buttons.
      prompt->setClickRemove(false);
      prompt->showTwoBnt(this, item(&BalanceUILayer::buyStamina), "buyBtnStr.png", nullptr, nullptr,
                         "cancelBtnStr.png");
      return;
    case Refusal::StaminaSpentHint:
      if ((prompt = m_toast.showPrompt(s.text.c_str())))
        prompt->showTwoBnt(this, item(&BalanceUILayer::openMall), "充值", nullptr, nullptr, "取消");
      return;
    case Refusal::StaminaSpent:
      if ((prompt = m_toast.showPrompt(s.text.c_str()))) prompt->showOk(nullptr, nullptr, "确定");
      return;
    case Refusal::CardBag:
    case Refusal::CardBagCap:
    case Refusal::WeaponBag:
    case Refusal::WeaponBagCap: {
      // Four kinds share one layout: one flag picks the card or weapon callback, the other decides
      // whether the middle button can expand the bag. All buttons get the same callback and differ
      // by tag.
      const bool cards = s.kind == Refusal::CardBag || s.kind == Refusal::CardBagCap;
      const bool expandable = s.kind == Refusal::CardBag || s.kind == Refusal::WeaponBag;
      const trestle::ItemFn choice =
          cards ? item(&BalanceUILayer::cardBagChoice) : item(&BalanceUILayer::weaponBagChoice);
      if ((prompt = m_toast.showPrompt(s.text.c_str())))
        prompt->showThreeBnt(this, choice, "upGradeBtnStr.png", expandable ? choice : nullptr,
                             expandable ? "augmentBtnStr.png" : "", choice, "sellBtnStr.png");
      return;
    }
    case Refusal::BuyTokens:
      if ((prompt = m_toast.showPrompt(s.text.c_str())))
        prompt->showTwoBnt(this, item(&BalanceUILayer::buyTokens), "buyBtnStr.png", nullptr, nullptr,
                           "cancelBtnStr.png");
      return;
  }
}

void BalanceUILayer::buyStamina(trestle::Ref*) {
  getCapBuyUp(kStaminaBuy, 0);
  m_toast.closePrompt();
}

void BalanceUILayer::buyTokens(trestle::Ref*) {
  getCapBuyUp(kTokenBuy, 0);
  m_toast.closePrompt();
}

void BalanceUILayer::recharge(trestle::Ref*) {
  m_toast.closePrompt();
  // Drops this panel's transition record before the switch, so it is not carried into the shop.
  clearTransitionRecord(this);
  switchPanel(PanelId::MaketLayer);
}

void BalanceUILayer::openMall(trestle::Ref*) {
  m_toast.closePrompt();
  switchPanel(PanelId::MaketLayer);
}

void BalanceUILayer::cardBagChoice(trestle::Ref* sender) {
  bagChoice(sender, true);
}

void BalanceUILayer::weaponBagChoice(trestle::Ref* sender) {
  bagChoice(sender, false);
}

void BalanceUILayer::bagChoice(trestle::Ref* sender, bool cards) {
  // The tag is read before the prompt closes, because the sender is one of the prompt's own
  // buttons and may not outlive it.
  const int tag = tagOf(sender);
  m_toast.closePrompt();
  if (tag == kBagListButton || tag == kBagSellButton) {
    clearTransitionRecord(this);
    const int list = cards ? PanelId::GodsLayer : PanelId::WeaponLayer;
    const int sell = cards ? PanelId::SellGodsLayer : PanelId::SelWeaponLayer;
    switchPanel(tag == kBagListButton ? list : sell);
    return;
  }
  if (tag != kBagExpandButton) return;
  const GlobalUserData* g = user();
  const int price = bagExpandPrice(g->capacityInfo, cards);
  const int gold = g->userData ? g->userData->nGold.get() : 0;
  ToastLayer* prompt = nullptr;
  // Prices must be loaded and the gold must cover the cost; failing either, the player gets the
  // recharge prompt. With a price of 30, exactly 30 gold is enough.
  if (g->capacityInfo && gold >= price) {
    // A second prompt follows the closed one, because expanding costs gold: the purchase is sent
    // only from its confirm button.
    if ((prompt = m_toast.showPrompt(bagExpandText(cards, price).c_str())))
      prompt->showTwoBnt(
          this,
          cards ? trestle::item(&BalanceUILayer::buyCardBag) : trestle::item(&BalanceUILayer::buyWeaponBag),
          "affirmBtnStr.png", nullptr, nullptr, "cancelBtnStr.png");
  } else if ((prompt = m_toast.showPrompt(bagExpandNoGoldText(cards)))) {
    prompt->showTwoBnt(this, trestle::item(&BalanceUILayer::recharge), "ChargeStr.png", nullptr, nullptr,
                       "cancelBtnStr.png");
  }
}

void BalanceUILayer::buyCardBag(trestle::Ref*) {
  getCapBuyUp(kCardBagBuy, 0);
  m_toast.closePrompt();
}

void BalanceUILayer::buyWeaponBag(trestle::Ref*) {
  getCapBuyUp(kWeaponBagBuy, 0);
  m_toast.closePrompt();
}
