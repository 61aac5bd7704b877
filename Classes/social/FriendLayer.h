#pragma once
// Panel 40, the friend list: the player's friends, 10 a page, online
// friends with stamina waiting first, with the player's id and the friend
// cap at the bottom and the request badge over the right header button.
//
// Every entry asks for the list (50000 with 0, 255); the reply (50001)
// sorts the friend holder and rebuilds the pages from it. A tap on an
// online friend's card asks for that friend's captain card (80016; its
// reply opens the card popup while this panel shows); a tap on an offline
// friend's card does nothing; a tap elsewhere on a row opens the friend
// detail popup over the scene. The header's left button goes to the system
// menu (5), the right one to the requests (41).
//
// Rows and taps always read the holder as it is now (a list reply frees
// and replaces every friend record); the popup is given the friend's user
// id and index, never a record.
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/TableViewDeleGate.h"
#include "control/TableViewScrollDeleGate.h"
#include "net/commands/FriendCommands.h"

class PageTableView;
namespace trestle {
class Sprite;
class TextLabel;
}  // namespace trestle

class FriendLayer : public MainUi,
                    public MenuDeleGate,
                    public TableViewDeleGate,
                    public TableViewScrollDeleGate,
                    public FriendLayerReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr float kTableY = 80;
  static constexpr float kTableHeightLess = 170;
  static constexpr const char* kBadgeImage = "ui/newInfo.png";
  static constexpr const char* kNoFriendText = "您当前没有好友";

  FriendLayer();
  bool init() override;

  void onEnter() override;
  void onExit() override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;
  void tableSrollCallBack(int index) override;

  void getNetAllFriendListData(UserFriendData* friends) override;
  void setFriendMaxLabelValue();
  // The row of that friend, when it is on the page showing; else null.
  trestle::Node* rowOfFriend(int userId) const;

  PageTableView* table() const { return m_table; }
  int pageCount() const { return m_pageCount; }
  trestle::TextLabel* capLabel() const { return m_capLabel; }
  trestle::TextLabel* noFriendLabel() const { return m_noFriend; }
  trestle::Sprite* badge() const { return m_badge; }

 private:
  static UserFriendData* friends();
  void addBadge();

  PageTableView* m_table = nullptr;  // children of the background
  trestle::TextLabel* m_capLabel = nullptr;
  trestle::TextLabel* m_noFriend = nullptr;
  trestle::Sprite* m_badge = nullptr;  // child of the running scene while showing
  int m_pageCount = 1;
  // The rows come from the holder only once this entry's list arrived.
  bool m_listed = false;
};
