// The new-role road: story screens, the role choice, the name screen, the
// random name and the new-role request.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GuideWorld.h"
#include "control/CMenuUi.h"
#include "control/ToastLayer.h"
#include "core/TimeNow.h"
#include "entry/ChooseNameLayer.h"
#include "entry/ChooseRoleLayer.h"
#include "entry/NewTalkingLayer.h"
#include "entry/RandomName.h"
#include "net/commands/ChannelId.h"
#include "net/link/TcpResponse.h"
#include "net/protocol/TypedText.h"
#include "net/seams/FightScreens.h"
#include "trestle/actions/FadeTransition.h"
#include "trestle/base/Random.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/services/AudioPlayer.h"
#include "trestle/services/InputMethod.h"
#include "trestle/testing/ImeDriver.h"
#include "trestle/testing/NodeQuery.h"

namespace guide_test {
namespace {

using trestle::NodeQuery;
using trestle::Point;

// Hands out the given draws in order, then repeats the last.
class ScriptedRandom : public trestle::Random {
 public:
  explicit ScriptedRandom(std::vector<long> draws) : draws_(std::move(draws)) {}
  // Starts a new script from its first draw. Without setting the index back, the new draws would
  // begin wherever the old ones had stopped.
  void reset(std::vector<long> draws) {
    draws_ = std::move(draws);
    used_ = 0;
  }
  // With draws a and b the calls give a, b, b, b. The empty case is handled first because size() -
  // 1 would wrap around for an empty vector.
  long next() override { return draws_.empty() ? 0 : draws_[std::min(used_++, draws_.size() - 1)]; }
  // Ignored, so code that seeds the source cannot disturb the script.
  void seed(long) override {}

 private:
  std::vector<long> draws_;
  size_t used_ = 0;
};

// Finds the first direct child of type T, or of a class derived from it, and null if there is
// none. Grandchildren are not searched.
template <class T>
T* childOf(const trestle::Node* parent) {
  for (trestle::Ref* r : parent->children())
    if (auto* t = dynamic_cast<T*>(r)) return t;
  return nullptr;
}

class NewRoleTest : public GuideWorld {
 protected:
  // Tests install a ScriptedRandom that lives on their own stack, so the fixture's source has to
  // be put back once the test body is over. The channel id is shared state too and returns to its
  // default.
  void TearDown() override {
    trestle::Random::install(&random());
    setChannelId(kDefaultChannelId);
    GuideWorld::TearDown();
  }

  // A role screen on the running scene, entered.
  ChooseRoleLayer* roleScreen() {
    ChooseRoleLayer* roles = ChooseRoleLayer::create();
    scene->addChild(roles);
    return roles;
  }

  // The name screen for `role`, as the role screen adds it, with its
  // entrance over.
  ChooseNameLayer* nameScreen(int role = 1) {
    ChooseNameLayer* name = ChooseNameLayer::create();
    name->setValue(role);
    scene->addChild(name, 0, ChooseNameLayer::kTag);
    // This moves the clock on as well, which matters to tests whose draws depend on the time.
    frames.advance(1.8);
    return name;
  }

  // Goes through a real touch at the item's place and does not call its callback directly, so the
  // menu's own touch handling is part of the test.
  void press(CMenuUi* menu, int tag) {
    trestle::MenuItem* item = menu->getItemByTag(tag);
    ASSERT_NE(item, nullptr) << "tag " << tag;
    touches.tapNode(item);
  }

  // Moves sideways only, from a point inside the card frame. A positive dx is a swipe to the
  // right.
  void swipe(float dx) {
    const Point from(360, 700);
    touches.press(from).moveTo(from + Point(dx, 0)).release();
  }

  // The 10004 payload as the server reads it.
  static Bytes registerPayload(int card, const Bytes& gbkName, int channel, uint8_t skip) {
    // 45 bytes in all: message id at 0, card at 4, name at 8, channel at 40 and the skip flag at
    // 44.
    Bytes out = le32(10004);
    Bytes c = le32(card);
    out.insert(out.end(), c.begin(), c.end());
    Bytes field = gbkName;
    // Fills the name with zeros to its fixed 32 bytes, so the fields after it keep their places
    // whatever the name's length.
    field.resize(32, 0);
    out.insert(out.end(), field.begin(), field.end());
    Bytes ch = le32(channel);
    out.insert(out.end(), ch.begin(), ch.end());
    out.push_back(skip);
    return out;
  }

  // Feeds a server message straight into the analysis. Its effects are there when the call
  // returns, so tests check them without stepping a frame.
  void deliver(const Bytes& payload) {
    std::unique_ptr<CCTcpResponse> r(CCTcpResponse::makeRecv(reinterpret_cast<const char*>(payload.data()),
                                                             static_cast<int>(payload.size())));
    AnalyPackange::getInstance()->packangeAnalysis(*r);
  }

  trestle::ImeDriver ime;
};

// --- story screens ------------------------------------------------------

TEST_F(NewRoleTest, StoryTouchDuringTheFadeCompletesItAndTheNextGoesOn) {
  // Music is started first so that its stopping when the story opens can be seen.
  trestle::AudioPlayer::instance().playMusic("music/login.mp3", true);
  NewTalkingLayer::openStoryIntro();
  frames.step();
  // Keeps the story readable after the second tap has taken it off the scene.
  trestle::RefPtr<NewTalkingLayer> story = childOf<NewTalkingLayer>(running());
  ASSERT_NE(story.get(), nullptr);
  EXPECT_FALSE(trestle::AudioPlayer::instance().isMusicPlaying());
  frames.advance(2);  // lines 1 and 2 up, the rest still fading
  EXPECT_LT(story->line(4)->opacity(), 255);

  // The first tap only brings the lines to full opacity; going on needs another tap once nothing
  // is fading.
  touches.tap(Point(360, 640));
  for (int i = 0; i < NewTalkingLayer::kLineCount; ++i) EXPECT_EQ(story->line(i)->opacity(), 255) << i;
  EXPECT_EQ(story->parent(), running());  // did not go on

  TalkInfo before;
  before.doorKey = TalkingLayer::kStoryBeforeFight;
  before.lines.push_back(TalkCardInfo{1001, "旁白", "很久以前"});
  // The record has to be in place before the next tap. Without one for this key the story skips
  // the dialogue and goes straight to the fight.
  TalkingLayer::veInfo.push_back(before);
  touches.tap(Point(360, 640));
  EXPECT_EQ(story->parent(), nullptr);
  TalkingLayer* dialogue = childOf<TalkingLayer>(running());
  ASSERT_NE(dialogue, nullptr);
  EXPECT_EQ(dialogue->doorId(), TalkingLayer::kStoryBeforeFight);
  EXPECT_TRUE(dialogue->isNotRecorded());
  // The fight waits until the dialogue's single line has been tapped away.
  EXPECT_EQ(fight.played, 0);
  touches.tap(Point(360, 640));
  EXPECT_EQ(fight.played, 1);  // the scripted fight, behind its seam
}

TEST_F(NewRoleTest, WithoutAnInstalledFightThePumpPlaysTheBuiltInBattle) {
  RecordingFightScreens screens;
  FightScreens::install(&screens);
  // With no story fight installed, the battle opens through the FightScreens seam, where the
  // recorder counts it.
  StoryFight::install(nullptr);
  GlobalUserData::getInstance()->bStoryIntro = true;
  NewTalkingLayer::openStoryIntro();
  frames.step();
  // Long enough for the lines to finish fading, so one tap goes on and is not spent on completing
  // them.
  frames.advance(8);
  touches.tap(Point(360, 640));  // dialogue 11111111 has no record here: the fight at once
  EXPECT_EQ(screens.openCount, 1);
  ASSERT_NE(screens.lastRecord, nullptr);
  // The recorder is a local object, so the seam must let go of it before the test returns.
  FightScreens::install(nullptr);
}

TEST_F(NewRoleTest, FightEndDialogueLeadsThroughStoryTwoToTheRoleChoice) {
  GlobalUserData::getInstance()->bStoryIntro = true;
  TalkInfo after;
  after.doorKey = TalkingLayer::kStoryAfterFight;
  after.lines.push_back(TalkCardInfo{1002, "旁白", "大战之后"});
  TalkingLayer::veInfo.push_back(after);

  NewTalkingLayer::showFightEndDialogue();
  frames.step();
  // At first the running scene is the fade itself, which is why the dialogue is looked for only
  // after 0.6 s, when the fade is over.
  EXPECT_NE(dynamic_cast<trestle::FadeTransition*>(running()), nullptr);
  frames.advance(0.6);
  ASSERT_NE(childOf<TalkingLayer>(running()), nullptr);
  touches.tap(Point(360, 900));  // its one page: the end
  frames.advance(0.6);
  NewTalkingLayer* story = childOf<NewTalkingLayer>(running());
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(story->textFlag(), NewTalkingLayer::kAfterFight);
  EXPECT_EQ(story->line(0)->string(), "随时光流逝");

  frames.advance(8);  // every line faded in
  touches.tap(Point(360, 640));
  // The flag set at the start is cleared as story two is left for the role choice.
  EXPECT_FALSE(GlobalUserData::getInstance()->bStoryIntro);
  frames.advance(0.6);
  ChooseRoleLayer* roles = childOf<ChooseRoleLayer>(running());
  ASSERT_NE(roles, nullptr);
  EXPECT_EQ(roles->currentRole(), 1);
}

// --- role screen ----------------------------------------------------------

struct SwipeCase {
  const char* name;
  int startRole;
  float dx;
  int endRole;
};

class RoleSwipeTest : public NewRoleTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(RoleSwipeTest, OnlyMoreThanTwentyPointsChangeTheRole) {
  const SwipeCase& c = GetParam();
  ChooseRoleLayer* roles = roleScreen();
  // Walks to the starting role one step at a time. The wait lets the slide end, since a change
  // during a slide is ignored.
  for (int r = 1; r < c.startRole; ++r) {
    ASSERT_TRUE(roles->changeRole(r + 1));
    frames.advance(0.6);
  }
  swipe(c.dx);
  EXPECT_EQ(roles->currentRole(), c.endRole);
}

// The distance is cut to a whole number before the comparison: 20.9 counts as 20 and keeps the
// role, 21 changes it. Left leads to the next role and right to the previous one, and a swipe past
// either end has no effect.
INSTANTIATE_TEST_SUITE_P(Swipes, RoleSwipeTest,
                         ::testing::Values(SwipeCase{"left_20_keeps", 1, -20, 1},
                                           SwipeCase{"left_20_9_truncated_keeps", 1, -20.9f, 1},
                                           SwipeCase{"left_21_next", 1, -21, 2},
                                           SwipeCase{"right_20_keeps", 2, 20, 2},
                                           SwipeCase{"right_21_previous", 2, 21, 1},
                                           SwipeCase{"right_on_first_role_keeps", 1, 60, 1},
                                           SwipeCase{"left_on_last_role_keeps", 3, -60, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewRoleTest, SwipeEndingOutsideTheCardFrameChangesNothing) {
  ChooseRoleLayer* roles = roleScreen();
  // The same 60 points to the left that would change the role from y 700. At y 300 the touch is
  // below the card frame.
  touches.press(Point(360, 300)).moveTo(Point(300, 300)).release();
  EXPECT_EQ(roles->currentRole(), 1);
}

TEST_F(NewRoleTest, ArrowsHideAtTheEndsAndWaitForTheSlide) {
  ChooseRoleLayer* roles = roleScreen();
  CMenuUi* menu = roles->menu();
  trestle::MenuItem* previous = menu->getItemByTag(ChooseRoleLayer::kPreviousTag);
  trestle::MenuItem* next = menu->getItemByTag(ChooseRoleLayer::kNextTag);
  EXPECT_FALSE(previous->isVisible());
  EXPECT_TRUE(next->isVisible());
  EXPECT_EQ(roles->nameLabel()->string(), "名称：哪吒");

  press(menu, ChooseRoleLayer::kNextTag);
  // Were this press obeyed, the role checked next would be 3.
  press(menu, ChooseRoleLayer::kNextTag);  // still sliding: ignored
  EXPECT_EQ(roles->currentRole(), 2);
  // The labels change when the slide starts, not when it ends.
  EXPECT_EQ(roles->nameLabel()->string(), "名称：申公豹");  // texts at once
  EXPECT_FALSE(roles->isIdle());
  frames.advance(0.6);
  EXPECT_TRUE(roles->isIdle());
  EXPECT_TRUE(previous->isVisible());

  press(menu, ChooseRoleLayer::kNextTag);
  frames.advance(0.6);
  EXPECT_EQ(roles->currentRole(), 3);
  EXPECT_FALSE(next->isVisible());
  EXPECT_EQ(roles->classLabel()->string(), "职业：修士");

  press(menu, ChooseRoleLayer::kPreviousTag);
  frames.advance(0.6);
  EXPECT_EQ(roles->currentRole(), 2);
  // The card that left waits outside the window again; the new one is centred.
  const trestle::Node* frame = roles->cardFrame();
  // Positions are relative to the card frame; the card that left has to end up beyond the 720-wide
  // screen.
  EXPECT_EQ(frame->getChildByTag(2)->position(), Point(200, 280));
  EXPECT_GT(frame->getChildByTag(3)->position().x, 720.0f);
}

TEST_F(NewRoleTest, RoleButtonsPickARoleAndTheShowingOneChangesNothing) {
  ChooseRoleLayer* roles = roleScreen();
  press(roles->menu(), ChooseRoleLayer::kRoleButtonTag);  // role 1, showing
  EXPECT_TRUE(roles->isIdle());
  // The tag is the base plus the role number minus one, so this is role 3. The buttons can jump
  // from 1 to 3 in one change, which the arrows cannot.
  press(roles->menu(), ChooseRoleLayer::kRoleButtonTag + 2);
  EXPECT_EQ(roles->currentRole(), 3);
  frames.advance(0.6);
  EXPECT_EQ(roles->cardFrame()->getChildByTag(3)->position(), Point(200, 280));
}

TEST_F(NewRoleTest, ConfirmOpensTheNameScreenForTheRoleAndReturnShowsRoleOneAgain) {
  // Confirming takes the role screen off the scene; the reference lets its parent be checked
  // afterwards.
  trestle::RefPtr<ChooseRoleLayer> roles = roleScreen();
  press(roles->menu(), ChooseRoleLayer::kRoleButtonTag + 1);
  frames.advance(0.6);
  press(roles->menu(), ChooseRoleLayer::kConfirmTag);
  EXPECT_EQ(roles->parent(), nullptr);
  trestle::RefPtr<ChooseNameLayer> name =
      dynamic_cast<ChooseNameLayer*>(scene->getChildByTag(ChooseNameLayer::kTag));
  ASSERT_NE(name.get(), nullptr);
  EXPECT_EQ(name->role(), 2);

  // The entrance has to be over before the return button is pressed.
  frames.advance(1.8);
  press(name->menu(), ChooseNameLayer::kReturnTag);
  EXPECT_EQ(name->parent(), nullptr);
  ChooseRoleLayer* again = childOf<ChooseRoleLayer>(scene);
  ASSERT_NE(again, nullptr);
  // Role 1 shows although role 2 had been chosen, so the earlier choice is not carried back.
  EXPECT_EQ(again->currentRole(), 1);
}

// --- name screen ----------------------------------------------------------

struct InsertCase {
  const char* name;
  std::string start;
  std::string typed;
  bool accepted;
};

class NameInsertTest : public NewRoleTest, public ::testing::WithParamInterface<InsertCase> {};

// A paste is taken whole or not at all. When it would pass the cap the text stays exactly as it
// was.
TEST_P(NameInsertTest, TypingStopsAtFifteenBytes) {
  const InsertCase& c = GetParam();
  ChooseNameLayer* name = nameScreen();
  name->field()->setString(c.start);
  ASSERT_TRUE(name->field()->attachKeyboard());
  EXPECT_EQ(ime.paste(c.typed), c.accepted);
  EXPECT_EQ(name->field()->string(), c.accepted ? c.start + c.typed : c.start);
}

// The cap counts UTF-8 bytes, in which a Chinese character takes three. After 12 letters one more
// character makes 15 and fits; after 14 it would make 17 and is refused.
INSTANTIATE_TEST_SUITE_P(Caps, NameInsertTest,
                         ::testing::Values(InsertCase{"ascii_to_15", "abcdefghijklmn", "o", true},
                                           InsertCase{"chinese_past_15", "abcdefghijklmn", "中", false},
                                           InsertCase{"chinese_to_15", "abcdefghijkl", "中", true},
                                           InsertCase{"ascii_past_15", "abcdefghijklmno", "p", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewRoleTest, WholeTextUpdateFromTheKeyboardHasTheSameCap) {
  ChooseNameLayer* name = nameScreen();
  ASSERT_TRUE(name->field()->attachKeyboard());
  // Replacing the whole text is measured on the new text alone, so the refused attempt does not
  // affect the next one.
  EXPECT_FALSE(ime.replaceAll("一二三四五六"));  // 18 bytes
  EXPECT_TRUE(ime.replaceAll("一二三四五"));     // 15 bytes
  EXPECT_EQ(name->field()->string(), "一二三四五");
  EXPECT_TRUE(ime.enter());  // return still closes the keyboard at the cap
  EXPECT_FALSE(ime.isOpen());
}

TEST_F(NewRoleTest, KeyboardRaisesTheInputPanelAndATouchElsewhereLowersIt) {
  ChooseNameLayer* name = nameScreen();
  const Point rest = name->panelRest();
  EXPECT_EQ(name->inputPanel()->position(), rest);
  touches.tapNode(name->field());
  EXPECT_TRUE(ime.isOpen());
  // The rise is a fixed distance from the resting place, and closing has to bring the panel back
  // to exactly that place, so repeated openings cannot make it drift.
  EXPECT_EQ(name->inputPanel()->position(), rest + Point(0, ChooseNameLayer::kKeyboardRise));
  touches.tap(Point(50, 1200));
  EXPECT_FALSE(ime.isOpen());
  EXPECT_EQ(name->inputPanel()->position(), rest);
}

TEST_F(NewRoleTest, CursorStandsAtTheEndOfTheText) {
  ChooseNameLayer* name = nameScreen();
  name->field()->setString("");
  // The cursor is moved during a frame and not by setString, so a step is needed before its
  // position is read.
  frames.step();
  const float empty = name->cursorSprite()->position().x;
  name->field()->setString("张三");
  frames.step();
  EXPECT_GT(name->cursorSprite()->position().x, empty);
  EXPECT_FLOAT_EQ(name->cursorSprite()->position().y, 0.77f * 150);
}

struct RefusalCase {
  const char* name;
  std::string typed;
  const char* toast;
};

class NameRefusalTest : public NewRoleTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(NameRefusalTest, ShowsItsToastAndSendsNothing) {
  const RefusalCase& c = GetParam();
  // With the question switched off, a name that wrongly passed would be sent at once and show up
  // in sentPayloads(). With it on, the prompt would hide the mistake.
  GlobalUserData::getInstance()->bSkipGuideAsk = 1;
  ChooseNameLayer* name = nameScreen();
  name->field()->setString(c.typed);
  press(name->menu(), ChooseNameLayer::kConfirmTag);
  ToastLayer* toast = childOf<ToastLayer>(name);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->zOrder(), ChooseNameLayer::kToastZ);
  EXPECT_TRUE(toast->isAnimated());
  EXPECT_NE(NodeQuery::findText(toast, c.toast), nullptr);
  EXPECT_TRUE(sentPayloads().empty());
  // A refusal must leave the button usable for the next try.
  EXPECT_TRUE(name->isConfirmEnabled());
}

// A trailing space is refused and not trimmed. The long name has 17 characters, 34 bytes in GBK,
// which is over the 32-byte field; it gets past the typing cap because the test sets the text
// directly.
INSTANTIATE_TEST_SUITE_P(
    Names, NameRefusalTest,
    ::testing::Values(RefusalCase{"empty", "", ChooseNameLayer::kEmptyNameText},
                      RefusalCase{"space_inside", "张 三", ChooseNameLayer::kSpaceText},
                      RefusalCase{"space_at_end", "张三 ", ChooseNameLayer::kSpaceText},
                      RefusalCase{"too_long_for_the_field", "一二三四五六七八九十一二三四五六七",
                                  ChooseNameLayer::kTooLongText},
                      // No GBK code: the field would go empty or cut.
                      RefusalCase{"emoji", "\xF0\x9F\x98\x80张三", typedtext::kUncarriedText}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewRoleTest, SkipAskRegistersAtOnceWithTheTutorialSkipped) {
  // Differs from the default, so the payload check proves that the current channel id is sent.
  setChannelId(2301);
  GlobalUserData* user = GlobalUserData::getInstance();
  user->bSkipGuideAsk = 1;
  ChooseNameLayer* name = nameScreen(2);
  name->field()->setString("李逍遥");
  press(name->menu(), ChooseNameLayer::kConfirmTag);
  EXPECT_EQ(name->guidePrompt(), nullptr);
  std::vector<Bytes> sent = sentPayloads();
  ASSERT_EQ(sent.size(), 1u);
  // Role 2 starts with card 20255; the name in GBK, zero-padded to 32 bytes.
  EXPECT_EQ(sent[0], registerPayload(20255, {0xC0, 0xEE, 0xE5, 0xD0, 0xD2, 0xA3}, 2301, 1));
  EXPECT_TRUE(user->bGuideOver);
  // Skipping marks the guide as over and sets its step to 255, both without waiting for the
  // server's answer.
  EXPECT_EQ(user->newStep, 255);
  // The button stays off while the request is under way, so a second press cannot register twice.
  EXPECT_FALSE(name->isConfirmEnabled());
  EXPECT_TRUE(name->waitingLabel()->isVisible());
  EXPECT_EQ(dialogs.overlaysAdded(), 1);
}

struct AskCase {
  const char* name;
  const char* button;
  uint8_t skip;
};

class GuideAskTest : public NewRoleTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(GuideAskTest, PromptDecidesTheTutorial) {
  const AskCase& c = GetParam();
  GlobalUserData* user = GlobalUserData::getInstance();
  // A step other than 255, so the check at the end can tell an untouched value from one set by
  // skipping.
  user->newStep = 1;
  ChooseNameLayer* name = nameScreen(3);
  name->field()->setString("abc");
  press(name->menu(), ChooseNameLayer::kConfirmTag);
  ToastLayer* prompt = name->guidePrompt();
  ASSERT_NE(prompt, nullptr);
  EXPECT_FALSE(prompt->isClickRemove());
  EXPECT_TRUE(sentPayloads().empty());
  touches.tap(Point(20, 20));  // outside the box: the prompt stays
  ASSERT_NE(name->guidePrompt(), nullptr);

  // The prompt's buttons are tagged 1 for affirm and 2 for skip. Affirm means playing the tutorial
  // and so sends a skip flag of 0.
  const int tag = std::string(c.button) == "affirm" ? 1 : 2;
  touches.tapNode(prompt->button(tag));
  EXPECT_EQ(name->guidePrompt(), nullptr);
  std::vector<Bytes> sent = sentPayloads();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], registerPayload(20358, {'a', 'b', 'c'}, kDefaultChannelId, c.skip));
  // Skipping ends the guide locally; affirming leaves both values as they were before the prompt.
  EXPECT_EQ(user->bGuideOver, c.skip == 1);
  EXPECT_EQ(user->newStep, c.skip == 1 ? 255 : 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, GuideAskTest,
                         ::testing::Values(AskCase{"affirm", "affirm", 0}, AskCase{"skip", "skip", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewRoleTest, RefusedNameReEnablesConfirmForAnotherTry) {
  GlobalUserData::getInstance()->bSkipGuideAsk = 1;
  ChooseNameLayer* name = nameScreen();
  name->field()->setString("坏名字");
  press(name->menu(), ChooseNameLayer::kConfirmTag);
  ASSERT_FALSE(name->isConfirmEnabled());
  // Reading the payloads also takes them out. The count after the second try is then 1 and not 2.
  sentPayloads();

  // A message with nothing but its id, which the screen takes as the refusal of the name.
  deliver(le32(10015));
  EXPECT_TRUE(name->isConfirmEnabled());
  EXPECT_FALSE(name->waitingLabel()->isVisible());
  EXPECT_NE(dialogs.last(RecordingNetDialogs::Kind::Prompt), nullptr);

  name->field()->setString("好名字");
  press(name->menu(), ChooseNameLayer::kConfirmTag);
  EXPECT_EQ(sentPayloads().size(), 1u);
}

TEST_F(NewRoleTest, LostConnectionReEnablesConfirmUntilTheScreenLeaves) {
  GlobalUserData::getInstance()->bSkipGuideAsk = 1;
  ChooseNameLayer* name = nameScreen();
  name->field()->setString("abc");
  press(name->menu(), ChooseNameLayer::kConfirmTag);
  ASSERT_FALSE(name->isConfirmEnabled());
  // Despite its name, this call runs the lost-connection callback at once.
  AnalyPackange::getInstance()->setNotNetCallBack();
  EXPECT_TRUE(name->isConfirmEnabled());

  // A second request is put under way so that the screen leaves while it still waits for an
  // answer.
  press(name->menu(), ChooseNameLayer::kConfirmTag);
  ASSERT_FALSE(name->isConfirmEnabled());
  name->removeFromParent();
  frames.step();                                      // the name screen is gone
  // The screen has to withdraw its callback when it goes, or this call would reach a destroyed
  // object.
  AnalyPackange::getInstance()->setNotNetCallBack();  // nothing left to call
}

// --- random name ------------------------------------------------------------

struct RandomCase {
  const char* name;
  std::map<int, std::string> surnames;
  std::map<int, std::string> given;
  // r1 picks the surname and r2 the given name, in the order the draws are taken. A negative value
  // asks for the wrapping draw.
  long r1, r2;  // added to the time term below
  std::string expected;
};

class RandomNameTest : public NewRoleTest, public ::testing::WithParamInterface<RandomCase> {};

TEST_P(RandomNameTest, DrawsIdsOneToCountMinusOne) {
  const RandomCase& c = GetParam();
  // Draws chosen so that draw + time term is the case's value (the time of
  // day is the fixture clock's).
  const long t = getSecondNow() % 12345678;
  // 24,000,000 is a multiple of every modulus used and keeps the draws
  // non-negative, as lrand48's are.
  auto draw = [t](long wanted) { return wanted < 0 ? 0x7FFFFFFFL : wanted + 24000000 - t; };
  ScriptedRandom scripted({draw(c.r1), draw(c.r2)});
  trestle::Random::install(&scripted);
  // For "n_entries" the sums leave 3002 % 3 = 2 and 2001 % 2 = 1. Adding one gives surname id 3
  // and given-name id 2, 欧阳 and 无忌.
  EXPECT_EQ(getRandName(c.surnames, c.given), c.expected);
}

// The highest id is out of reach in both lists, because the modulus is the count minus one: 赵 and
// 若尘 are never drawn.
const std::map<int, std::string> kSurnames{{1, "李"}, {2, "王"}, {3, "欧阳"}, {4, "赵"}};
const std::map<int, std::string> kGiven{{1, "逍遥"}, {2, "无忌"}, {3, "若尘"}};

// A single entry would make the modulus 0, so that case goes straight to id 1. The lookup is by id
// and not by position: a lone surname with id 5 is not found and adds nothing, and an empty list
// likewise leaves its half of the name out.
INSTANTIATE_TEST_SUITE_P(
    Lists, RandomNameTest,
    ::testing::Values(
        // Four surnames: modulus 3, ids 1 to 3; three given names: modulus 2.
        RandomCase{"n_entries", kSurnames, kGiven, 3 * 1000 + 2, 2 * 1000 + 1, "欧阳无忌"},
        RandomCase{"n_entries_first_ids", kSurnames, kGiven, 3 * 7, 2 * 9, "李逍遥"},
        // A draw that wraps past 2^31 counts as 0: id 1.
        RandomCase{"wrapped_sum", kSurnames, kGiven, -1, -1, "李逍遥"},
        RandomCase{"one_entry_each", {{1, "孙"}}, {{1, "悟空"}}, 12345, 67890, "孙悟空"},
        RandomCase{"one_entry_not_id_one", {{5, "孙"}}, {{1, "悟空"}}, 12345, 67890, "悟空"},
        RandomCase{"empty_surnames", {}, kGiven, 5, 5, "无忌"}, RandomCase{"both_empty", {}, {}, 5, 5, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewRoleTest, NameScreenProposesANameFromTheNameTableAndRandomRedraws) {
  assets().file("data/NameSystem.xml",
                "<t><n id='1'><s>李</s><g>逍遥</g></n><n id='2'><s>王</s><g>无忌</g></n>"
                "<n id='3'><s>欧阳</s><g>若尘</g></n></t>");
  // Three entries: modulus 2. Even sums give id 1, odd ones id 2 (the
  // clock moves on while the screen comes in).
  const long t = getSecondNow() % 12345678;
  // Taking off the parity of t makes draw plus time even. With t odd, 1999 + t is even, so both
  // lookups use id 1.
  ScriptedRandom scripted({2000 - t % 2, 2000 - t % 2});
  // Installed before the screen is made, because the first name is already proposed while it comes
  // in.
  trestle::Random::install(&scripted);
  ChooseNameLayer* name = nameScreen();
  EXPECT_EQ(name->surnames().size(), 3u);
  EXPECT_EQ(name->field()->string(), "李逍遥");
  const long later = getSecondNow() % 12345678;
  // The time has moved on by now, so its parity is taken afresh. The sums become odd and lead to
  // id 2 in both lists.
  scripted.reset({4001 - later % 2, 4001 - later % 2});
  press(name->menu(), ChooseNameLayer::kRandomTag);
  EXPECT_EQ(name->field()->string(), "王无忌");
  // Holds the screen past its removal so that the emptied map can be read.
  trestle::RefPtr<ChooseNameLayer> keep(name);
  name->removeFromParent();
  EXPECT_TRUE(name->surnames().empty());  // emptied when the screen leaves
}

}  // namespace
}  // namespace guide_test
