// The task rewards panel fed through replies 70005 and 70007: its rows,
// what a tap on a task does (nothing, a toast, a prompt or the claim),
// the prompts' answers, the claim reply's toast and what a successful
// claim does to the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HubWorld.h"
#include "control/PageTableView.h"
#include "control/ToastLayer.h"
#include "core/UserTaskData.h"
#include "hub/TaskMoneyLayer.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace hubtest {
namespace {

using trestle::NodeQuery;
using trestle::Point;

// Names travel as GBK, two bytes for each of these characters, while the labels are compared with
// ordinary string literals. The row and prompt tests therefore also cover the conversion.
const Bytes kGbkExchangeName = bytes({0xC0, 0xD7, 0xD5, 0xF0, 0xD7, 0xD3, 0xC1, 0xEE});  // 雷震子令
const Bytes kGbkFirstTask = bytes({0xB3, 0xF5, 0xB4, 0xCE, 0xC8, 0xCE, 0xCE, 0xF1});    // 初次任务
const Bytes kGbkDailyReward = bytes({0xC3, 0xBF, 0xC8, 0xD5, 0xBD, 0xB1, 0xC0, 0xF8});  // 每日奖励

// The tests compare whole strings, so punctuation counts: the first two texts have an ASCII comma
// after the first clause, the third a full-width one.
const char* const kFullText = "你的体力已满,不能领取\n(任务领取的体力无法超过上限)";
const char* const kRestoreText = "你的体力未用完,确定将体力恢复满吗?\n(任务领取的体力无法超过上限)";
const char* const kAdd50Text = "你的体力未用完，确定增加50点体力吗?\n(任务领取的体力无法超过上限)";

// As the cases below use it, state 1 means claimable, and reward type 1 is a card, 6 gold, 8
// stamina and 9 points. The default name lets a case stop after four values.
struct Task {
  int instance;
  int taskId;
  int state;
  int rewardType;
  Bytes name = bytes({'t', 'a', 's', 'k'});
};

// Reply 70005: 179-byte task records.
Bytes taskList(const std::vector<Task>& tasks) {
  // One record is 4 + 4 + 1 + 36 + 2 + 4 bytes, then two 64-byte texts, 179 in all. The icon
  // number is kept within 1 to 12: instance 7 gives 8, instance 12 gives 1.
  PayloadWriter w(70005);
  for (const Task& t : tasks) {
    w.i32(t.instance).i32(t.taskId).u8(t.state).raw(field("1/1", 36)).u16(t.rewardType).i32(t.instance % 12 + 1);
    w.raw(field(t.name, 64)).raw(field(kGbkDailyReward, 64));
  }
  return w;
}

// Reply 70007: instance, result, reward type, 4 bytes not read, reward id, amount.
Bytes claimReply(int instance, int result, int rewardType, int rewardId, int amount) {
  // The unread bytes hold -1, so a handler that took them for the reward id would look up an id
  // that no test sends.
  return PayloadWriter(70007).i32(instance).u8(result).u16(rewardType).i32(-1).i32(rewardId).i32(amount);
}

Bytes claimRequest(int instance) {
  return PayloadWriter(70006).i32(instance);
}

// n claimable tasks, instance ids 1 to n, points rewards.
std::vector<Task> claimable(int n) {
  // Points rewards are claimed without a prompt, so one tap on any of these rows sends the
  // request. Instance ids follow the row order: row 0 holds instance 1.
  std::vector<Task> tasks;
  for (int i = 1; i <= n; ++i) tasks.push_back({i, 2000 + i, 1, 9});
  return tasks;
}

// Drives the real panel by touches and replies, and reads the result in three places: the visible
// rows, the panel's own count and the player's task holder. Tests compare all three because a
// claim has to change them together.
class TaskMoneyLayerTest : public HubWorld {
 protected:
  TaskMoneyLayer* panel() const { return dynamic_cast<TaskMoneyLayer*>(panels->getNodeById(kTaskPanel)); }

  // Shows the panel (which asks for the list) and answers with `tasks`.
  void open(const std::vector<Task>& tasks) {
    show(kTaskPanel);
    frames.step();
    // Takes the list request off the queue as well as checking it, so later checks of sent()
    // expect only what a tap has queued.
    EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(70004).bytes()});
    ASSERT_TRUE(deliver(taskList(tasks)));
    frames.step();
  }

  // These are the rows of the page showing, not of the whole list: with 11 tasks the second page
  // has a count of 1.
  trestle::RefArray* rows() const { return panel()->table() ? panel()->table()->rows() : nullptr; }
  size_t rowCount() const { return rows() ? rows()->count() : 0; }
  // Gives null for an index past the page's end, which tapRow() turns into a test failure instead
  // of a bad access.
  trestle::Node* row(size_t i) const {
    return rows() && i < rows()->count() ? static_cast<trestle::Node*>(rows()->at(i)) : nullptr;
  }
  void tapRow(size_t i) {
    ASSERT_NE(row(i), nullptr);
    touch.tapNode(row(i));
    frames.step();
  }
  // A swipe to the left across the list: the next page.
  void swipeLeft() {
    touch.drag(Point(600, 600), Point(300, 600), 10, 0.3);
    frames.step();
  }
  // The texts the prompt or toast showing holds.
  std::vector<std::string> toastTexts() const {
    // An empty list stands for no toast, so toastSays() is simply false then.
    ToastLayer* t = panel()->toast();
    return t ? NodeQuery::texts(t) : std::vector<std::string>{};
  }
  bool toastSays(const std::string& text) const {
    std::vector<std::string> texts = toastTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Returns -1 when there is no holder, which keeps that case apart from a holder with no tasks
  // left.
  int held() const { return g->userTaskData ? g->userTaskData->count() : -1; }
};

TEST_F(TaskMoneyLayerTest, EnteringAsksForTheListAndShowsEachTaskInARow) {
  open({{7, 1001, 1, 6, kGbkFirstTask}, {8, 1002, 0, 7}});
  // The command still counts as kept although open() has already taken the request from the queue
  // and delivered its answer.
  EXPECT_EQ(CCTcpClient::getInstance()->keptCommands(), std::vector<int>{70004});
  EXPECT_EQ(panel()->taskCount(), 2);
  ASSERT_EQ(rowCount(), 2u);
  trestle::Node* first = row(0);
  EXPECT_EQ(imageOf(first), TaskMoneyLayer::kRowImage);
  EXPECT_NE(NodeQuery::findText(first, "初次任务"), nullptr);
  EXPECT_NE(NodeQuery::findText(first, "每日奖励"), nullptr);
  EXPECT_NE(NodeQuery::findText(first, "1/1"), nullptr);
  // Instance 7 was given icon 7 % 12 + 1 = 8 by taskList().
  EXPECT_TRUE(hasChildImage(first, "taskIcon/taskIcon8.png"));
  EXPECT_TRUE(hasChildImage(first, TaskMoneyLayer::kClaimableImage));
  EXPECT_TRUE(hasChildImage(row(1), TaskMoneyLayer::kNotClaimableImage));
}

TEST_F(TaskMoneyLayerTest, TheBackButtonReturnsToTheMainPage) {
  open(claimable(1));
  // Calls the menu handler directly with tag 0 instead of touching the button.
  panel()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  EXPECT_EQ(panels->getCurrentLayerId(), 0u);
  // The panel object stays in the multiplexer after the switch, but it must have dropped its
  // children.
  EXPECT_EQ(panel()->childCount(), 0u);
}

// --- a tap on a task --------------------------------------------------------------

struct TapCase {
  // At most one of toast and prompt is set. With both null the tap shows nothing, and claimsAtOnce
  // tells whether it still sends a claim.
  const char* what;
  Task task;
  int stamina, maximum;
  const char* toast;   // self-closing toast, or null
  const char* prompt;  // prompt with "确定" and "取消", or null
  bool claimsAtOnce;
};

class TapOnATask : public TaskMoneyLayerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapOnATask, DoesWhatItsStateRewardAndStaminaSay) {
  const TapCase& c = GetParam();
  setUser(c.stamina, c.maximum);
  open({c.task});
  tapRow(0);
  // Checked before the early return below, because a task claimed at once shows no toast either.
  EXPECT_EQ(sent(), c.claimsAtOnce ? std::vector<Bytes>{claimRequest(c.task.instance)} : std::vector<Bytes>{});
  ToastLayer* shown = panel()->toast();
  if (!c.toast && !c.prompt) {
    EXPECT_EQ(shown, nullptr);
    return;
  }
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(toastSays(c.toast ? c.toast : c.prompt)) << ::testing::PrintToString(toastTexts());
  // The same class serves both uses: a self-closing toast is animated and plain, a prompt is
  // neither.
  EXPECT_EQ(shown->isAnimated(), c.toast != nullptr);
  EXPECT_EQ(shown->isPlain(), c.toast != nullptr);
  if (c.prompt) {
    EXPECT_TRUE(toastSays("确定"));
    EXPECT_TRUE(toastSays("取消"));
  }
  // The panel remembers the tapped task in both cases, even when full stamina means that no claim
  // can follow.
  EXPECT_EQ(panel()->claimInstanceId(), c.task.instance);
}

// The cases trace the order of decisions. Any state but 1 ends it. Reward type 8 then looks at
// stamina: 100 or 130 of 100 toasts, while 99 prompts, with a text of its own for task 1009. Only
// for other rewards does the task id count: 14001, 14003 and 14009 ask to exchange and 14010
// claims directly. That is why task 14003 with reward 8 asks about stamina.
INSTANTIATE_TEST_SUITE_P(
    Table, TapOnATask,
    ::testing::Values(
        TapCase{"state 0 does nothing", {5, 1001, 0, 6}, 50, 100, nullptr, nullptr, false},
        TapCase{"state 2 does nothing", {5, 1001, 2, 8}, 50, 100, nullptr, nullptr, false},
        TapCase{"full stamina toasts", {5, 1001, 1, 8}, 100, 100, kFullText, nullptr, false},
        TapCase{"stamina above the maximum toasts", {5, 1009, 1, 8}, 130, 100, kFullText, nullptr, false},
        TapCase{"stamina below asks to restore", {5, 1001, 1, 8}, 99, 100, nullptr, kRestoreText, false},
        TapCase{"task 1009 asks for 50 points", {5, 1009, 1, 8}, 10, 100, nullptr, kAdd50Text, false},
        TapCase{"task 14003 asks to exchange",
                {5, 14003, 1, 2, kGbkExchangeName},
                100,
                100,
                nullptr,
                "您确定用雷震子令兑换雷震子吗？",
                false},
        TapCase{"task 14001 asks to exchange", {5, 14001, 1, 6}, 0, 100, nullptr, "您确定用task兑换雷震子吗？", false},
        TapCase{"task 14009 asks to exchange", {5, 14009, 1, 1}, 0, 100, nullptr, "您确定用task兑换雷震子吗？", false},
        TapCase{"task 14010 claims at once", {5, 14010, 1, 2}, 0, 100, nullptr, nullptr, true},
        TapCase{"a stamina task 14003 asks about stamina", {5, 14003, 1, 8}, 0, 100, nullptr, kRestoreText, false},
        TapCase{"a gold task claims at once", {5, 1002, 1, 6}, 100, 100, nullptr, nullptr, true}),
    [](const auto& info) { return caseName(info.param.what); });

// --- the prompts' answers ---------------------------------------------------------

struct AnswerCase {
  const char* what;
  Task task;
  int button;  // 1 "确定", 2 "取消"
  bool claims;
};

class PromptAnswer : public TaskMoneyLayerTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PromptAnswer, ClaimsOnConfirmAndClosesEitherWay) {
  const AnswerCase& c = GetParam();
  // Stamina 10 of 100 is below the maximum, so task 1009 raises its prompt and not the toast for
  // full stamina.
  setUser(10, 100);
  // The extra task in row 0 makes the tapped row differ from the first one, so a claim sent for
  // the wrong row would carry instance 1 and fail.
  open({{1, 2001, 1, 9}, c.task});
  tapRow(1);
  ToastLayer* prompt = panel()->toast();
  ASSERT_NE(prompt, nullptr);
  ASSERT_NE(prompt->button(c.button), nullptr);
  touch.tapNode(prompt->button(c.button));
  frames.step();
  EXPECT_EQ(panel()->toast(), nullptr);
  EXPECT_EQ(sent(), c.claims ? std::vector<Bytes>{claimRequest(c.task.instance)} : std::vector<Bytes>{});
  EXPECT_EQ(held(), 2);  // nothing leaves the list before the reply
}

// Covers both kinds of prompt, stamina and exchange, with each button.
INSTANTIATE_TEST_SUITE_P(Table, PromptAnswer,
                         ::testing::Values(AnswerCase{"task 1009 confirmed", {42, 1009, 1, 8}, 1, true},
                                           AnswerCase{"task 1009 cancelled", {42, 1009, 1, 8}, 2, false},
                                           AnswerCase{"task 14003 confirmed", {43, 14003, 1, 2}, 1, true},
                                           AnswerCase{"task 14003 cancelled", {43, 14003, 1, 2}, 2, false}),
                         [](const auto& info) { return caseName(info.param.what); });

// A touch near the window's corner, away from the prompt, has to act like the cancel button: the
// prompt closes and no request goes out.
TEST_F(TaskMoneyLayerTest, AStaminaPromptClosedByATapOutsideClaimsNothing) {
  setUser(10, 100);
  open({{42, 1009, 1, 8}});
  tapRow(0);
  ASSERT_NE(panel()->toast(), nullptr);
  touch.tap(Point(10, 10));
  frames.step();
  EXPECT_EQ(panel()->toast(), nullptr);
  EXPECT_TRUE(sent().empty());
}

// --- the claim reply ----------------------------------------------------------------

TEST_F(TaskMoneyLayerTest, ASuccessfulClaimToastsTheRewardAndDropsTheTask) {
  assets().file("data/Card.xml", "<?xml version=\"1.0\"?>\n<t><c id='1001'><n>哪吒</n><v>1</v><v>1</v><v>10</v>"
                                 "<v>1</v><v>0</v><v>0</v><v>0</v><v>1</v></c></t>");
  // The toast takes the card's name from this table by the reward id, so it must be loaded before
  // the reply arrives.
  LMMemData::GetInstance()->setBaseCardMap();
  open({{1, 2001, 1, 1}, {2, 2002, 1, 1}, {3, 2003, 0, 9}});
  tapRow(1);
  EXPECT_EQ(sent(), std::vector<Bytes>{claimRequest(2)});
  // Instance 2, result 1 for success, reward type 1, card 1001, amount 2: the toast joins the
  // card's name and the amount as "X2".
  ASSERT_TRUE(deliver(claimReply(2, 1, 1, 1001, 2)));
  frames.step();
  EXPECT_TRUE(toastSays("领取成功,获得哪吒X2")) << ::testing::PrintToString(toastTexts());
  EXPECT_TRUE(panel()->toast()->isAnimated());
  EXPECT_EQ(held(), 2);
  EXPECT_EQ(g->userTaskData->getTaskId(2), 0);
  ASSERT_EQ(rowCount(), 2u);
  // Task 3, the only one not claimable, has moved up from row 2 to row 1, which shows that the
  // middle task was the one removed.
  EXPECT_TRUE(hasChildImage(row(1), TaskMoneyLayer::kNotClaimableImage));
  frames.advance(3.7);
  EXPECT_EQ(panel()->toast(), nullptr);  // gone by itself
}

struct RefusalCase {
  const char* what;
  int result;
  const char* text;
};

class ClaimRefused : public TaskMoneyLayerTest, public ::testing::WithParamInterface<RefusalCase> {};

// Any result other than 1 must leave the holder, the rows and the count as they were, so the
// player can try again.
TEST_P(ClaimRefused, ToastsAndKeepsTheRow) {
  const RefusalCase& c = GetParam();
  open(claimable(3));
  tapRow(2);
  ASSERT_TRUE(deliver(claimReply(3, c.result, 9, 0, 10)));
  frames.step();
  EXPECT_TRUE(toastSays(c.text)) << ::testing::PrintToString(toastTexts());
  EXPECT_EQ(held(), 3);
  EXPECT_EQ(rowCount(), 3u);
  EXPECT_EQ(panel()->taskCount(), 3);
}

// Results 11 and 12 have their own texts; 0 and 13 show that other codes share the general one.
INSTANTIATE_TEST_SUITE_P(Table, ClaimRefused,
                         ::testing::Values(RefusalCase{"result 12", 12, "任务没有完成"},
                                           RefusalCase{"result 11", 11, "任务不存在"},
                                           RefusalCase{"result 0", 0, "领取任务失败"},
                                           RefusalCase{"result 13", 13, "领取任务失败"}),
                         [](const auto& info) { return caseName(info.param.what); });

TEST_F(TaskMoneyLayerTest, ClaimingTheLastTaskOfAPageLeavesAConsistentList) {
  open(claimable(11));
  // This pointer is used again after the reply, so the panel has to refill the same table and not
  // replace it.
  PageTableView* table = panel()->table();
  EXPECT_EQ(table->pageCount(), 2);
  swipeLeft();
  // Pages count from 0 here, while the label checked below counts from 1.
  ASSERT_EQ(table->currentPage(), 1);
  ASSERT_EQ(rowCount(), 1u);
  tapRow(0);
  EXPECT_EQ(sent(), std::vector<Bytes>{claimRequest(11)});

  // The claim empties the second page while it is showing, so the table has to fall back to a page
  // that still exists.
  ASSERT_TRUE(deliver(claimReply(11, 1, 9, 0, 5)));
  frames.step();
  EXPECT_TRUE(toastSays("领取成功,获得5积分"));
  // Counted anew from the holder: one page of ten, shown from page 1.
  EXPECT_EQ(held(), 10);
  EXPECT_EQ(panel()->taskCount(), 10);
  EXPECT_EQ(table->pageCount(), 1);
  EXPECT_EQ(table->currentPage(), 0);
  EXPECT_EQ(rowCount(), 10u);
  EXPECT_EQ(table->pageLabel()->string(), "1/1");

  // No page 2 is left to swipe to, and page 1 still claims its own tasks.
  frames.advance(3.7);
  // The 3.7 seconds just advanced let the toast close, so the swipe and the tap meet the bare
  // list.
  swipeLeft();
  EXPECT_EQ(table->currentPage(), 0);
  EXPECT_EQ(rowCount(), 10u);
  // Row 0 was instance 11 before the claim and is instance 1 now; a row still tied to the old page
  // would send 11.
  tapRow(0);
  EXPECT_EQ(sent(), std::vector<Bytes>{claimRequest(1)});
}

TEST_F(TaskMoneyLayerTest, ASuccessForATaskNoLongerHeldChangesNothing) {
  open(claimable(2));
  // No task has instance 99. The toast depends only on the reply, so it still appears, while the
  // holder and the rows keep both tasks.
  ASSERT_TRUE(deliver(claimReply(99, 1, 9, 0, 5)));
  frames.step();
  EXPECT_EQ(held(), 2);
  EXPECT_EQ(rowCount(), 2u);
  EXPECT_TRUE(toastSays("领取成功,获得5积分"));
}

TEST_F(TaskMoneyLayerTest, ANewListRebuildsThePagesFromTheHolder) {
  // 25 tasks make pages of 10, 10 and 5, so two swipes reach the last page with its five rows.
  open(claimable(25));
  EXPECT_EQ(panel()->table()->pageCount(), 3);
  swipeLeft();
  swipeLeft();
  EXPECT_EQ(rowCount(), 5u);
  // The shorter list arrives while the third page is showing. Four tasks fill one page, so the
  // table must also go back to page 0.
  ASSERT_TRUE(deliver(taskList(claimable(4))));
  frames.step();
  EXPECT_EQ(panel()->table()->pageCount(), 1);
  EXPECT_EQ(panel()->table()->currentPage(), 0);
  EXPECT_EQ(rowCount(), 4u);
}

}  // namespace
}  // namespace hubtest
