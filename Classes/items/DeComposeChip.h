#pragma once
// Panel 28, decomposing: the cards outside the line-up, or the weapons no
// card carries, that yield universal fragments, ten a page. A tap on the
// picture side (x < 200) opens the card's or weapon's detail; elsewhere it
// asks and then decomposes (20036 card, 20038 weapon). The reply
// (20037 / 20039) is told in a toast or, short of silver, a box offering
// the silver purchase (34). The card, weapon and fragment pushes rebuild
// the list from the holders.
//
// The mode comes with {27, flag} from panel 27 (a flag other than 0: cards)
// and is kept between visits; back hands {27, flag} to panel 27. Card mode
// has the split button, which opens panel 53.
//
// Candidates are kept as item ids and looked up at every use.
#include <string>
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"
#include "net/commands/FragCommands.h"

class PageTableView;
class ToastLayer;
namespace trestle {
class TextLabel;
}

class DeComposeChip : public MainUi,
                      public MenuDeleGate,
                      public TableViewDeleGate,
                      public DeComposeChipReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kToastZ = 100;
  static constexpr int kSplitTag = 2;
  static constexpr float kPictureSide = 200;
  static constexpr const char* kPlate = "ui/nameBG.png";

  DeComposeChip();
  bool init() override;

  const char* getRight() override;
  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;
  void MessageCallBak(int tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void getResult(int8_t result) override;
  void refreshData() override;

  bool cardMode() const { return m_card; }
  const std::vector<int>& candidates() const { return m_listed; }
  int selID() const { return m_selId; }
  PageTableView* table() const { return m_table; }
  trestle::TextLabel* universalLabel() const { return m_universalLabel; }
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  void buildCandidates();
  void showUniversal();

  bool m_card = true;
  std::vector<int> m_listed;  // card or weapon item ids, holder order
  int m_selId = -1;
  bool m_buySilverBox = false;
  int m_currentPage = 1;
  PageTableView* m_table = nullptr;  // child of the background
  trestle::TextLabel* m_universalLabel = nullptr;
  PanelToast m_toast{this, kToastZ};
};
