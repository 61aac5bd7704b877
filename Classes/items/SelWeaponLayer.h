#pragma once
// Panel 16, the one weapon picker: the weapons no card carries, ten to a
// page, in one of three modes set by the entry record.
//
//   no record, {15, _}   selling: taps toggle rows and add up their silver;
//                        the right button takes every 1- and 2-star weapon
//                        instead; confirm sells (20014, ids in the order
//                        chosen), asking first when a weapon above 3 stars
//                        is among them. While the sale is out the rows
//                        and buttons but back are locked; its reply (or a
//                        re-established link, after which none comes)
//                        unlocks them, and on success it removes exactly
//                        the weapons that were sent.
//   {17, target item}    material picking for the upgrade: the target is
//                        not listed; the fifth pick, or confirm, hands
//                        {16, ids[5]} (-1 for unfilled places) to 17. The
//                        payload points at this panel's own array, which
//                        keeps its values until this panel's next entry;
//                        the upgrade copies them during its entry.
//   {other id, card}     equipping: a tap sends 20018 (card, weapon) and
//                        returns to the sender without a record.
//
// Tutorial step 6 points at the list; its pick points at the team and
// commits step 7. Listed and chosen weapons are kept as item ids.
#include <array>
#include <cstdint>
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"
#include "items/WeaponRules.h"
#include "net/commands/WeaponCommands.h"

class PageTableView;
class ToastLayer;

class SelWeaponLayer : public MainUi,
                       public MenuDeleGate,
                       public TableViewDeleGate,
                       public SelWeaponLayerReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kRowTag = 100;
  static constexpr int kPickAllTag = 2;
  static constexpr int kResetTag = 3;
  static constexpr int kConfirmTag = 4;
  static constexpr int kToastZ = 100;
  static constexpr float kTableHeightLess = 160;
  static constexpr float kTableY = 80;
  static constexpr int kGuideStep = 6;
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kResetCaption = "resetBtnStr.png";
  static constexpr const char* kConfirmCaption = "affirmBtnStr.png";
  static constexpr const char* kSilverPlate = "ui/nameBG.png";
  static constexpr const char* kSilverCaption = "获得银两";
  static constexpr const char* kFourStarQuestion = "你所选择的法宝中包含4星以上的法宝，是否出售？";
  static constexpr const char* kSoldText = "出售成功";
  static constexpr const char* kNotSoldText = "出售失败";

  SelWeaponLayer();
  bool init() override;

  const char* getMidStr() override;
  const char* getRight() override;
  void MessageCallBak(int tag) override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void reFreshList() override;
  void sellDown(uint8_t result) override;

  weaponrules::PickerMode mode() const { return m_mode; }
  int modeId() const { return m_modeId; }
  const std::vector<int>& listed() const { return m_listed; }
  const std::vector<int>& selection() const { return m_selection; }
  int silverTotal() const { return m_total; }
  PageTableView* table() const { return m_table; }
  trestle::TextLabel* silverLabel() const { return m_silverLabel; }
  // The toast shown last, while it is on the screen; else null.
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  bool selling() const { return m_mode == weaponrules::PickerMode::Selling; }
  // A sale waits for its reply: rows and buttons but back are locked.
  bool saleOut() const;
  void buildList();
  void showTotal();
  void rebuildTable();
  void sell();
  void handToUpgrade();

  weaponrules::PickerMode m_mode = weaponrules::PickerMode::Selling;
  int m_modeId = 0;
  int m_targetItemId = -1;       // material picking: the weapon upgraded
  int m_cardItemId = -1;         // equipping: the card given the weapon
  std::vector<int> m_listed;     // weapon item ids, holder order
  std::vector<int> m_selection;  // weapon item ids, in the order chosen
  std::array<int32_t, weaponrules::kUpgradeMaterials> m_chosenIds{};
  int m_total = 0;
  int m_currentPage = 1;
  PageTableView* m_table = nullptr;  // child of the background
  trestle::TextLabel* m_silverLabel = nullptr;
  // The sale's answers: the plain kind that stays until tapped.
  PanelToast m_toast{this, kToastZ};
};
