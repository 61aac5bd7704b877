#pragma once
// Panel 2, the chapter list: the campaign's chapters of one kind at a time
// (ordinary, elite or hell, cycled by the right header button), or the
// activity tab, opened only by the record {67, 2}, which lists the activity
// chapters of the campaign list first and then the player's activity
// entries. 10 rows a page.
//
// Entry: the kind comes from the record, or from the kind remembered in the
// player state (see campaign::kindOnEntry); the chapter list is asked for
// (40000) when the player state has none, and on the activity tab the
// player's activity list is emptied and asked for (40016). The list is
// built once the chapter list is there (and, on the activity tab, the
// activity list has arrived with every entry's chapter cached), checked
// every frame. Exit remembers the kind.
//
// A tap on an open chapter the player's level reaches hands {2,
// ChapterChoice} to the stage list (23); an open activity chapter also asks
// for its chapter record (40020). Refusals are toasts closed by a tap.
//
// Rows and taps look the chapters up in the player state at each use. A
// chapter the chapter table lacks gets an empty row that keeps the rows
// below in place, and its tap does nothing.
#include <string>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"
#include "net/commands/ActivityCommands.h"
#include "trestle/base/RefPtr.h"

class GameCopy;
class PageTableView;
class ToastLayer;
struct UserTaskCopyInfo;

class GameCopyLayer : public MainUi, public MenuDeleGate, public TableViewDeleGate, public GameCopyLayerReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kToastZ = 100;
  static constexpr int kKindRecordFrom = 67;
  static constexpr int kStateComing = 2;
  static constexpr int kCopyInfoSelector = 255;
  static constexpr const char* kComingText = "该副本即将推出,敬请期待!";
  static constexpr const char* kNotOpenText = "尚未开启，请耐心等候!";
  static constexpr const char* kEliteBackground = "ui/elite_Bg.png";
  static constexpr const char* kHellBackground = "ui/hell_Bg.png";
  static constexpr const char* kCellBackground = "ui/Comm/MenuBtn.png";

  GameCopyLayer();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  void upDataUser() override;
  // The captions of the kind shown.
  const char* getMidStr() override;
  const char* getRight() override;
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void TaskCopyCallBack() override;

  // Rows of the list: the chapters of the kind, and on the activity tab the
  // player's activity entries after them.
  int getTaskCopyNum() const;
  int copyType() const { return m_copyType; }
  PageTableView* table() const { return m_table; }
  // The toast shown last while it is on the screen; else null.
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  // The chapter of the kind at list position k (from 0), or null.
  GameCopy* chapterAt(int k) const;
  // The activity entry at list position k (from 0), or null.
  UserTaskCopyInfo* activityEntryAt(int k) const;
  void waitCheck(float);
  bool dataReady() const;
  void buildList();
  void tapActivity(int k);

  int m_copyType = 1;
  bool m_activityArrived = false;
  PageTableView* m_table = nullptr;  // child of the background
  PanelToast m_toast{this, kToastZ};
};
