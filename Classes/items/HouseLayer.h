#pragma once
// The base of the four warehouse panels (49 to 52): a multi-select list ten
// rows a page, the fill bar of the store the selection goes into, and two
// buttons: confirm (tag 3) sends the chosen item ids in the order chosen,
// tag 4 switches to the panel of the other direction. Back goes to the bag
// menu (1), the header's right button to the other kind's withdrawal
// panel. No switch sets a record and none is read.
//
// A row may be chosen only while count + chosen stays below the limit (a
// refusal toast otherwise); on card rows a tap on the portrait (x < 136)
// opens the card's detail and chooses nothing. The server's answer is a
// toast of the reply handler; the lists change only with the pushes and
// list replies, which call the subclasses' refresh operations.
//
// A subclass names its list, count, limit, request and row; the list is of
// item ids, looked up when a page is built.
#include <cstdint>
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelDesc.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"
#include "items/FillBar.h"

class BtnWithSel;
class PageTableView;
class ToastLayer;
struct UserCard_V5;
struct tagNetUserWeapon;

class HouseLayer : public MainUi, public MenuDeleGate, public TableViewDeleGate {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kBackTag = 0;
  static constexpr int kRightTag = 2;
  static constexpr int kConfirmTag = 3;
  static constexpr int kSwitchTag = 4;
  static constexpr int kToastZ = 100;
  static constexpr float kTableHeightLess = 160;
  static constexpr float kTableY = 80;
  static constexpr float kPortraitWidth = 136;
  static constexpr const char* kButtonImage = "ui/button.png";

  // What sets one panel apart.
  struct Kind {
    bool cards;           // card rows, with the portrait tap
    bool listComesLater;  // the list request goes on entry; the reply builds the table
    const char* barCaption;
    const char* confirmCaption;  // tag 3
    const char* switchCaption;   // tag 4
    int switchTo;                // tag 4
    int rightTo;                 // the header's right button
    const char* refusal;         // the selection limit reached
    const char* nothingChosen;   // confirm without a selection
  };

  // A warehouse panel's registration: its header captions, and the
  // pictures of its rows (card or weapon), bar and buttons.
  static PanelDesc describe(int id, const char* className, PanelDesc::Factory make, const char* mid,
                            const char* right, const Kind& kind);

  HouseLayer(int panelId, const Kind& kind);
  bool init() override;

  void onEnter() override;
  void onExit() override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  // The count shows count + chosen over the limit, red at or above it.
  void UpdateSize();

  const std::vector<int>& listed() const { return m_listed; }
  const std::vector<int>& selection() const { return m_selection; }
  PageTableView* table() const { return m_table; }
  const FillBar& fillBar() const { return m_fillBar; }
  ToastLayer* toast() const { return m_toast.current(); }

 protected:
  // The items the panel offers, in holder order.
  virtual std::vector<int> buildList() const = 0;
  // The items already in the store the selection goes into, and its size.
  virtual int count() const = 0;
  virtual int limit() const = 0;
  virtual void send(const std::vector<int32_t>& ids) const = 0;
  // The list request of a panel whose list comes later.
  virtual void askList() const {}
  // A new row (creation reference held by the caller) for the item; null
  // for an item no longer known.
  virtual BtnWithSel* newRow(int item, bool selected) = 0;

  // The two kinds of row; null for null.
  BtnWithSel* cardRow(UserCard_V5* card, bool selected);
  static BtnWithSel* weaponRow(const tagNetUserWeapon* weapon, bool selected);

  // A push changed the list: anew, nothing chosen, the table (if built)
  // back to page 1. No table is built here.
  void refreshList();
  // The list reply arrived: the same, and the table is built when there
  // was none and the list has rows.
  void refreshOrBuild();

 private:
  void buildTable();
  void buildMenu();

  const Kind& m_kind;
  std::vector<int> m_listed;         // item ids
  std::vector<int> m_selection;      // item ids, in the order chosen
  PageTableView* m_table = nullptr;  // child of the background; null until built
  FillBar m_fillBar;
  PanelToast m_toast{this, kToastZ};
};
