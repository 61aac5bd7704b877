#pragma once
// Panel 41, the friend requests received: 10 rows a page, each with accept
// (50006) and refuse (50008) buttons, and the way to the search by id
// (panel 42). Every entry asks for the requests (50002) and clears the
// new-request flag; the reply (50003) rebuilds the pages from the request
// holder. A success of either button asks for the requests again, so the
// answered one leaves the list. A tap on an online requester's card asks
// for the captain card (80016). The back button goes to the friend list.
//
// The buttons carry the requester's user id, never a request record: a
// list reply frees and replaces every record.
#include "control/ActionListener.h"
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"
#include "net/commands/FriendCommands.h"

class PageTableView;
class CCButton;
namespace trestle {
class TextLabel;
}

class FriendAddLayer : public MainUi,
                       public MenuDeleGate,
                       public TableViewDeleGate,
                       public ActionListener,
                       public FriendAddLayerReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr float kTableY = 100;
  static constexpr float kTableHeightLess = 190;
  static constexpr int kToastZ = 100;
  static constexpr int kAcceptTag = 1;
  static constexpr int kRefuseTag = 2;
  static constexpr int kFindTag = 3;
  static constexpr float kRowButtonScale = 0.67f;
  // The buttons' touch area is the table's box raised by this much.
  static constexpr float kTouchAreaRaise = 120;
  static constexpr const char* kAcceptImage = "ui/button.png";
  static constexpr const char* kRefuseImage = "ui/redbutton.png";
  static constexpr const char* kFindImage = "ui/button2.png";
  static constexpr const char* kNoRequestText = "您目前没有好友邀请";

  FriendAddLayer();
  bool init() override;

  void onEnter() override;
  void onExit() override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void action(trestle::Node* sender) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void getNetAllAddFriendListData(ApplyFriendData* requests) override;
  void setNetApplyResult(int result, int kind) override;

  // The user id a row button carries.
  static int userIdOf(const CCButton* button);

  PageTableView* table() const { return m_table; }
  int pageCount() const { return m_pageCount; }
  trestle::TextLabel* noRequestLabel() const { return m_noRequest; }
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  static ApplyFriendData* requests();

  PageTableView* m_table = nullptr;  // children of the background
  trestle::TextLabel* m_capLabel = nullptr;
  trestle::TextLabel* m_noRequest = nullptr;
  int m_pageCount = 1;
  bool m_listed = false;
  PanelToast m_toast{this, kToastZ};
};
