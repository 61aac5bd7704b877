#pragma once
// A headless in-game scene for the activities hub, the hero leaderboards
// and the cross-server panels: the running scene (which records what the
// panels ask of its status bar's touch) holds the multiplexer at tag 0
// filled from the panel map, every registered panel's pictures declared
// under the Strict policy, a one-title table, the card popups recording
// what they were asked, the small item tables (card 1001), and replies dispatched through the cross-server,
// the game's reply index as the pump does. Requests are taken from the
// unstarted TCP client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/TitleBarTouch.h"
#include "core/GlobalUserData.h"
#include "net/seams/CardDetailScreens.h"
#include "support/PeerBytes.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/testing/CaseName.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TouchInjector.h"

namespace trestle {
class RefArray;
}
class PageTableView;

namespace crosstest {

using testsupport::Bytes;
using testsupport::PayloadWriter;
using trestle::caseName;

// `text` padded with zeros to a field of n bytes (cut when longer).
Bytes field(const std::string& text, size_t n);

// The in-game scene as far as the panels see it: its status bar's touch.
class RecordingScene : public trestle::Scene, public TitleBarTouch {
 public:
  void setHideHeadIcon(bool on) override { barTouch.push_back(on); }
  std::vector<bool> barTouch;  // every call, in order
};

class CrossWorld : public trestle::HeadlessTest {
 protected:
  static constexpr int kTitleId = 2;  // the one row of the title table: "小有名气"

  void SetUp() override;
  void TearDown() override;

  // Switches to the panel (with a record {fromId, payload} when fromId >= 0)
  // and steps a frame.
  void show(int id, int fromId = -1, long payload = 0);
  trestle::Node* panel(int id) const;
  template <class T>
  T* panelAs(int id) const {
    return dynamic_cast<T*>(panel(id));
  }
  int current() const;

  // Dispatches a payload (command id first) as the pump does; false when no
  // handler ran. Steps a frame after it.
  bool deliver(const Bytes& payload);
  // Requests queued since the last call, each as its payload.
  std::vector<Bytes> sent();
  // The row nodes of a paged table's current page (empty without one).
  static std::vector<trestle::Node*> rowsOf(const PageTableView* table);
  // Every text under the node.
  static std::vector<std::string> textsOf(const trestle::Node* node);
  static bool says(const trestle::Node* node, const std::string& text);

  RecordingScene* scene = nullptr;
  trestle::LayerMultiplexer* panels = nullptr;
  GlobalUserData* g = nullptr;
  RecordingCardDetailScreens cardDetails;
  trestle::TouchInjector touch{&frames};
};

constexpr int kCard = 1001;  // in the small item tables

// A player of a cross-server row (ranking 160001, rivals 160005).
struct Player {
  int rank;
  int userId;
  std::string name;
  std::string district;  // GBK on the wire
  int arenaPoints;
  int crossPoints;
};

// One 119-byte cross-server row.
Bytes crossRow(const Player& p);
// A reply of such rows: the command id, then the rows.
Bytes crossRows(int command, const std::vector<Player>& players);

// A request payload by hand: command id then fields.
inline Bytes request(int command) {
  return PayloadWriter(command);
}

}  // namespace crosstest
