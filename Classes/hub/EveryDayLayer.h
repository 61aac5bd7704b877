#pragma once
// The daily sign-in gift calendar: a modal popup over the running scene
// with the sign-in activity's description and one icon per day showing
// its reward amount. Days already signed carry a check mark and are
// greyed; today (the day number equal to the days signed) pulses once, is
// framed and shows its text; touching a day shows that day's text. The
// server decides what is signed and given: the popup sends nothing.
//
// Use: create(), getNetDown(header, days), then add it to the running
// scene (showOnRunningScene does all three); the screen is built when it
// enters. A touch outside the background or the close button closes it.
//
// Rows hold 4 days, a page 10 rows (40 days); only page 1 is ever shown,
// since the data arrive before the table exists and the page count is
// never set. Every day index is checked against the entries held, so an
// announced day count larger than the entries that arrived shows only
// those.
#include <vector>

#include "control/ActionListener.h"
#include "control/TableViewDeleGate.h"
#include "core/SignInRecords.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Layer.h"

namespace trestle {
class Sprite;
class TextLabel;
}  // namespace trestle

class PageTableView;

class EveryDayLayer : public trestle::Layer, public ActionListener, public TableViewDeleGate {
 public:
  static constexpr const char* kBackground = "ui/everydayBg.jpg";
  static constexpr const char* kCloseImage = "logon/closeBtn.png";
  static constexpr const char* kCheckImage = "ui/Comm/check.png";
  static constexpr const char* kFrameImage = "newGuide/box.png";
  static constexpr const char* kDayIconFormat = "taskIcon/taskIcon%d.png";
  static constexpr const char* kSparkleFormat = "newGuide/q_0%d.png";  // 1 to 7
  static constexpr int kTableTag = 100;
  static constexpr int kCloseTag = 0;
  static constexpr int kDaysPerRow = 4;
  static constexpr int kRowsPerPage = 10;
  static constexpr int kDaysPerPage = kDaysPerRow * kRowsPerPage;
  static constexpr float kRowHeight = 120;

  // A new, initialised, autoreleased popup.
  static EveryDayLayer* create();
  // A popup given the data and added to the running scene; false (nothing
  // added) without days or without a running scene.
  static bool showOnRunningScene(const UserSignInInfo& header, std::vector<SignInInfo> days);

  // Keeps copies; when the table exists it is set to pages of 40 over the
  // days held and refreshed.
  void getNetDown(const UserSignInInfo& header, std::vector<SignInInfo> days);

  bool init() override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;

  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell*, trestle::Point, int) override {}
  void action(trestle::Node* button) override;
  // Moves the frame onto `button`.
  void addClickBox(trestle::Node* button);

  // What the entry built (null before).
  trestle::Sprite* background() const { return m_bg; }
  PageTableView* table() const { return m_table; }
  trestle::TextLabel* dayLabel() const { return m_dayLabel; }
  trestle::TextLabel* headerLabel() const { return m_headerLabel; }
  trestle::Sprite* frame() const { return m_frame.get(); }
  const UserSignInInfo& header() const { return m_header; }
  const std::vector<SignInInfo>& days() const { return m_days; }

 private:
  EveryDayLayer() = default;
  int dayCount() const { return static_cast<int>(m_days.size()); }
  trestle::Node* makeDay(const SignInInfo& day, int row, int column);

  trestle::Sprite* m_bg = nullptr;  // children of the popup
  PageTableView* m_table = nullptr;
  trestle::TextLabel* m_dayLabel = nullptr;
  trestle::TextLabel* m_headerLabel = nullptr;
  // Held: the button it sits on may go with its row before the next move.
  trestle::RefPtr<trestle::Sprite> m_frame;
  UserSignInInfo m_header;
  std::vector<SignInInfo> m_days;
};
