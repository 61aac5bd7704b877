/*
 * Shows a paged task list and runs the claim of a task's reward. onEnter sends the list request
 * and then builds the table; each list reply goes through recount, which sets the pages, and
 * createCellForTable makes the rows of one page. A tap stores the task's instance id in
 * m_claimInstanceId, then either claims at once or waits for a prompt that ends in
 * comfirmGetTired. NetReqDataDown takes the answer, updates the shared task holder and shows the
 * result.
 */
#include "hub/TaskMoneyLayer.h"

#include <cstdio>
#include <string>

#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "control/TouchPriorities.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/UserInfoRecords.h"
#include "core/UserTaskData.h"
#include "core/GbkFieldText.h"
#include "hub/TaskRewardText.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

const PanelRegistration kRegistration({PanelId::TaskMoneyLayer,
                                       "TaskMoneyLayer",
                                       makePanel<TaskMoneyLayer>,
                                       false,
                                       "returnBtnStr",
                                       "TaskMoneyTitleStr",
                                       nullptr,
                                       {TaskMoneyLayer::kRowImage, TaskMoneyLayer::kClaimableImage,
                                        TaskMoneyLayer::kNotClaimableImage, PageTableView::kBadgeImage},
                                       {}});

const char* const kStaminaFullText = "你的体力已满,不能领取\n(任务领取的体力无法超过上限)";
const char* const kStaminaAskText = "你的体力未用完,确定将体力恢复满吗?\n(任务领取的体力无法超过上限)";
const char* const kStaminaAdd50Text = "你的体力未用完，确定增加50点体力吗?\n(任务领取的体力无法超过上限)";
const char* const kExchangeFormat = "您确定用%s兑换雷震子吗？";
const char* const kConfirmCaption = "确定";
const char* const kCancelCaption = "取消";

const trestle::Color3 kWhite(255, 255, 255);
const trestle::Color3 kGreen(0, 255, 0);

// Anchored at the lower left corner, so `at` is where the text begins and a longer text grows to
// the right.
trestle::TextLabel* rowText(const std::string& text, float size, trestle::Color3 colour, Point at) {
  trestle::TextLabel* label = CreateText(text, "Arial", size);
  label->setColor(colour);
  label->setAnchorPoint(Point(0, 0));
  label->setPosition(at);
  return label;
}

}  // namespace

TaskMoneyLayer::TaskMoneyLayer() : MainUi(PanelId::TaskMoneyLayer) {
  init();
}

bool TaskMoneyLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst();
  return true;
}

UserTaskData* TaskMoneyLayer::tasks() {
  return GlobalUserData::getInstance()->userTaskData;
}

// --- entering and leaving -------------------------------------------------------

void TaskMoneyLayer::onEnter() {
  MainUi::onEnter();
  getTaskListUp();
  // Without a background there is no table, though the request is already out; recount copes with
  // the null table when the reply comes.
  if (!m_bg) return;
  // Both axes, as every paged list: the horizontal swipe turns the pages.
  m_table = PageTableView::addToBackground(m_bg, this, trestle::ScrollDirection::Both, 90, kTableTag);
}

void TaskMoneyLayer::onExit() {
  MainUi::onExit();  // drops the touch registration and every child
  // The table went with the children, so the pointer must not outlive them: recount tests it
  // before use.
  m_table = nullptr;
  m_toast.forget();
}

void TaskMoneyLayer::menuCallBack(trestle::Node*, void* tag) {
  // Only tag 0 leads back to the main page; other tags do nothing.
  if (menuTagOf(tag) == 0) switchPanel(PanelId::MainPageLayer);
}

// --- rows -------------------------------------------------------------------------

void TaskMoneyLayer::createCellForTable(trestle::RefArray* rows, int page) {
  UserTaskData* holder = tasks();
  if (!rows || !holder || holder->count() == 0 || page < 1) return;
  const int count = holder->count();
  // Pages count from 1. With 23 tasks, pages 1 and 2 get 10 rows (23 >= 20) and page 3 gets 23 %
  // 10 = 3. With 20 tasks, page 3 would get 0 rows.
  const int onPage = count >= page * kRowsPerPage ? kRowsPerPage : count % kRowsPerPage;
  for (int row = 0; row < onPage; ++row) {
    // Ends the page instead of skipping the entry: a skipped row would move the later ones up, and
    // a tap would then reach the wrong task.
    const TaskInfoEx* task = holder->at((page - 1) * kRowsPerPage + row);
    if (!task) break;
    Sprite* back = Sprite::create(kRowImage);
    if (!back) {
      // Keeps the row's place, so the rows below still map to their tasks.
      trestle::log("TaskMoneyLayer: no row image %s", kRowImage);
      back = Sprite::createEmpty();
    }
    const Size s = back->contentSize();

    char icon[64];
    // 64 bytes are ample: the fixed part of the path is 21 characters and an int adds at most 11.
    // A missing picture costs only the icon, not the row.
    std::snprintf(icon, sizeof icon, kIconFormat, task->nIconID.get());
    if (Sprite* image = Sprite::create(icon)) {
      image->setPosition(image->contentSize().width, s.height / 2);
      back->addChild(image);
    } else {
      trestle::log("TaskMoneyLayer: no task icon %s", icon);
    }
    back->addChild(rowText(utf8OfGbkField(task->szName), 30, kWhite, Point(0.25f * s.width, 0.6f * s.height)));
    back->addChild(
        rowText(utf8OfGbkField(task->szDescript), 25, kWhite, Point(0.25f * s.width, 0.35f * s.height)));
    // The short text is shown as it arrives (no GBK conversion), within its field.
    back->addChild(rowText(std::string(wire::textOf(task->szShort)), 25, kGreen,
                           Point(0.25f * s.width, 0.1f * s.height)));
    // The mark uses the same test as the tap handler, so a row marked claimable is one whose tap
    // is acted on, as long as the state has not changed since.
    if (Sprite* mark = Sprite::create(task->cbState == kStateClaimable ? kClaimableImage : kNotClaimableImage)) {
      mark->setPosition(0.9f * s.width, s.height / 2);
      back->addChild(mark);
    }
    rows->add(back);
  }
}

// --- claiming ---------------------------------------------------------------------

void TaskMoneyLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point, int page) {
  UserTaskData* holder = tasks();
  if (!cell || !holder || page < 1 || cell->index() == trestle::TableCell::kNoIndex) return;
  // The same index formula as in createCellForTable, which keeps taps and rows in step: cell 4 on
  // page 3 is task 4 + 20 = 24, counted from 0.
  const TaskInfoEx* task = holder->at(static_cast<int>(cell->index()) + (page - 1) * kRowsPerPage);
  if (!task || task->cbState != kStateClaimable) return;
  // Stored before the branches because the prompts answer later, in comfirmGetTired. The id is
  // kept rather than the task pointer, since a claim reply may delete holder entries while a
  // prompt is open.
  m_claimInstanceId = task->nTaskInstanceID.get();
  const int taskId = task->nTaskID.get();

  if (task->nRewardType.get() == kRewardStamina) {
    const tagUserInfo* user = GlobalUserData::getInstance()->userData;
    const int stamina = user ? user->nTired.get() : 0;
    const int maximum = user ? user->cbMaxTired : 0;
    // Without a user record both values are 0, so 0 >= 0 counts as full and the claim is refused.
    // With 99 of 100 the player is asked first.
    if (stamina >= maximum) {
      m_toast.showToast(kStaminaFullText);
      return;
    }
    // The task id changes only the wording: kAskStaminaTask speaks of 50 points, other stamina
    // tasks of a full refill. Both are claimed by the same request.
    showPrompt(taskId == kAskStaminaTask ? kStaminaAdd50Text : kStaminaAskText);
    return;
  }
  // Both ends belong to the range, so 14001 and 14009 ask as well.
  if (taskId >= kExchangeFirstTask && taskId <= kExchangeLastTask) {
    const std::string name = utf8OfGbkField(task->szName);
    char text[256];
    // The name is converted to UTF-8 first to match the format's own text; snprintf cuts a result
    // that would pass 255 bytes.
    std::snprintf(text, sizeof text, kExchangeFormat, name.c_str());
    showPrompt(text);
    return;
  }
  // Every other claimable reward is requested without asking.
  getTaskGiftToolUp(m_claimInstanceId);
}

// Confirms the exchange prompt as well as the stamina ones. It sends the id of the last claimable
// task tapped.
void TaskMoneyLayer::comfirmGetTired(trestle::Ref*) {
  m_toast.closePrompt();
  getTaskGiftToolUp(m_claimInstanceId);
}

void TaskMoneyLayer::NetReqAllTaskDataDown() {
  recount();
}

void TaskMoneyLayer::NetReqDataDown(int taskInstanceId, int result, int rewardType, int rewardId, int amount) {
  TaskReward reward;
  reward.result = result;
  reward.rewardType = rewardType;
  reward.rewardId = rewardId;
  reward.amount = amount;
  // Without a user record the mark stays 0, which differs from kNoRechargeHintMark, so the
  // recharge hint is not suppressed.
  if (const tagUserInfo* user = GlobalUserData::getInstance()->userData) reward.userMark = user->nNameColor.get();
  if (result == 1) {
    if (UserTaskData* holder = tasks()) {
      // Must come before the delete, while the holder can still map the instance to its task. The
      // text needs this id to decide on the recharge hint.
      reward.taskId = holder->getTaskId(taskInstanceId);
      holder->deleteTaskInfoById(taskInstanceId);
    }
    // Follows the delete so the pages match the shorter list: 21 tasks need 3 pages, the remaining
    // 20 only 2. Other results leave list and pages as they are.
    recount();
  }
  m_toast.showToast(taskRewardText(reward).c_str());
}

void TaskMoneyLayer::recount() {
  UserTaskData* holder = tasks();
  m_taskCount = holder ? holder->count() : 0;
  // The count is updated even when no table exists, so taskCount() still follows the holder.
  if (!m_table) return;
  m_table->setTableViewScrollPage(kRowsPerPage, m_taskCount, 0);
  m_table->setFresh(true);
}

// --- the prompt ---------------------------------------------------------------------

void TaskMoneyLayer::showPrompt(const char* text) {
  // The confirm button leads to comfirmGetTired. The cancel button gets neither target nor
  // callback, so it sends no claim.
  if (ToastLayer* prompt = m_toast.showPrompt(text))
    prompt->showTwoBnt(this, trestle::item(&TaskMoneyLayer::comfirmGetTired), kConfirmCaption, nullptr,
                       nullptr, kCancelCaption);
}
