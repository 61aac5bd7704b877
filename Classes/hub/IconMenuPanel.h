#pragma once
// What the bag, shop, strategy and system menus share: a full-screen panel
// with an optional picture banner and one page of large icons, two to a row,
// that switches the multiplexer (or opens a popup) when an icon fires.
//
// A menu names its rows (each one or two icons with consecutive tags, the
// first row starting at 3), its banner, the rows per page, its badges and
// what each icon does; this class builds the screen on every entry and
// throws it away on leaving. The icons are CCButtons that report to
// action(); a touch on a row itself does nothing. The header's left button
// (tag 0) goes to panel 0 when the menu has one; tags 1 and 2 do nothing.
#include <vector>

#include "control/ActionListener.h"
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/TableViewDeleGate.h"

class CCButton;
class PageTableView;

class IconMenuPanel : public MainUi, public MenuDeleGate, public TableViewDeleGate, public ActionListener {
 public:
  static constexpr float kRowHeight = 190;
  static constexpr float kTableY = 40;            // in the frame
  static constexpr float kTableHeightLess = 130;  // than the frame
  static constexpr int kBadgeZ = 10;

  // One row of icons: `count` (1 or 2) icons tagged firstTag, firstTag + 1.
  struct IconRow {
    int firstTag;
    const char* images[2];
    int count;
  };

  bool init() override;
  void onEnter() override;
  void onExit() override;

  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;
  void action(trestle::Node* sender) override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  // What the last entry built (null while the panel is not showing).
  PageTableView* table() const { return m_table; }
  trestle::Sprite* banner() const { return m_banner; }
  // The icon with that tag on the page shown, or null.
  CCButton* icon(int tag) const;
  // Every icon tag of the page shown, row by row.
  std::vector<int> iconTags() const;
  // The rows this menu shows now (the system menu's depend on the charge type).
  virtual std::vector<IconRow> iconRows() const = 0;

 protected:
  explicit IconMenuPanel(int panelId) : MainUi(panelId) {}

  // One page holding every row: rows per page and rows in all.
  virtual int rowsPerPage() const { return 1; }
  // The banner image and its height as a fraction of the frame's; null: none.
  virtual const char* bannerImage() const { return nullptr; }
  virtual float bannerY() const { return 0.2f; }
  // Whether the icon with that tag carries the "new" badge.
  virtual bool hasBadge(int) const { return false; }
  // An icon (tag 3 and up) fired.
  virtual void onIcon(int tag) = 0;
  // After the rows were built (the shop's tutorial pointer).
  virtual void rowsBuilt() {}

 private:
  static void addBadge(trestle::Node* icon);

  PageTableView* m_table = nullptr;  // child of the frame
  trestle::Sprite* m_banner = nullptr;
};
