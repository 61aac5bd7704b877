#pragma once
// Panel 30, the task rewards: the player's tasks with their rewards, 10 a
// page, and the claim of a finished task's reward.
//
// The list is asked for (70004) at every entry and shown from the task
// holder when it arrives (70005). A tap on a finished task (state 1)
// claims it (70006 with its instance id); stamina rewards ask first, or
// refuse at once when the stamina is full, and the exchange tasks 14001
// to 14009 ask before they trade. The claim reply (70007) is told in a
// self-closing toast; on success the task leaves the holder and the list
// is rebuilt from the holder.
//
// Rows and taps always count the tasks the holder has now, never a count
// kept from an earlier list: a claim shortens the list between two
// replies, and a tap index is checked against the holder before use.
#include <cstdint>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"
#include "net/commands/TaskCommands.h"

class PageTableView;
class ToastLayer;
class UserTaskData;

class TaskMoneyLayer : public MainUi,
                       public MenuDeleGate,
                       public TableViewDeleGate,
                       public TaskMoneyLayerReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kRowsPerPage = 10;
  static constexpr int kToastZ = 100;
  static constexpr int kStateClaimable = 1;
  static constexpr int kAskStaminaTask = 1009;
  static constexpr int kExchangeFirstTask = 14001;
  static constexpr int kExchangeLastTask = 14009;
  static constexpr const char* kRowImage = "ui/listBG.png";
  static constexpr const char* kIconFormat = "taskIcon/taskIcon%d.png";
  static constexpr const char* kClaimableImage = "ui/taskGet.png";
  static constexpr const char* kNotClaimableImage = "ui/taskNotGet.png";

  TaskMoneyLayer();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  // Every touch is claimed (without swallowing) and ignored.
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void NetReqAllTaskDataDown() override;
  void NetReqDataDown(int taskInstanceId, int result, int rewardType, int rewardId, int amount) override;
  // The prompt's "确定": closes the prompt and claims the remembered task.
  void comfirmGetTired(trestle::Ref* sender);

  PageTableView* table() const { return m_table; }
  int taskCount() const { return m_taskCount; }
  int32_t claimInstanceId() const { return m_claimInstanceId; }
  // The prompt or toast shown last, while it is on the screen; else null.
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  static UserTaskData* tasks();
  // Counts the holder's tasks and sets the pages to them, from page 1.
  void recount();
  void showPrompt(const char* text);

  PageTableView* m_table = nullptr;  // child of the background
  int m_taskCount = 0;
  int32_t m_claimInstanceId = 0;
  PanelToast m_toast{this, kToastZ};
};
