#pragma once
// A headless in-game scene for the arena screens: the running scene holds
// the panel multiplexer at tag 0 with the rival list (37), the ranking
// (38), the titles (39) and the battle records (57) real and a recording
// stand-in at every other id (what a panel hands on is read there; the
// stand-in of the line-up confirmation keeps a copy of the start record it
// is handed and frees it, as that panel does). Pictures are declared under
// the Strict policy, a small card and title table is loaded, replies go
// through the arena and cross-server families as the pump sends them, and
// requests are taken from the unstarted TCP client. Card popups and fight
// scenes are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BattleEntryRecords.h"
#include "core/GlobalUserData.h"
#include "net/seams/CardDetailScreens.h"
#include "net/seams/FightScreens.h"
#include "support/PeerBytes.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TouchInjector.h"

class BtnAthletics;
class PageTableView;
class ToastLayer;
namespace trestle {
class Node;
}

namespace arenatest {

using testsupport::Bytes;
using testsupport::PayloadWriter;

constexpr int kMe = 1000;    // the player's user id
constexpr int kCard = 1003;  // a base card of the table
constexpr int kTitle = 2;    // titles 1, 2, 29 and 30 are in the table; 5 is not
constexpr int kMissingTitle = 5;

// A ranking row (83 bytes on the wire), written at its documented offsets.
struct Ranked {
  int rank = 1;
  int user = 2000;
  Bytes name = {'r', 'i', 'v', 'a', 'l'};
  int colour = 0x00FFFFFF;
  int card = kCard;
  int upgrade = 0;
  int points = 100;
  int power = 500;
  int title = kTitle;
};
Bytes rankRow(const Ranked& r);
// n rows ranked 1..n, user ids 2001..2000 + n.
std::vector<Ranked> ranked(int n);
// 80005 and 80001 with the rows.
Bytes rivalList(const std::vector<Ranked>& rows);
Bytes rankList(const std::vector<Ranked>& rows);

// The player's ring record (28 bytes) in reply 80003.
struct Ring {
  int rank = 7;
  int points = 300;
  int attacksLeft = 3;
  int purchasesLeft = 2;
  int dailyPayTaken = 0;
  int rankRewardTaken = 0;
  int rewardPoints = 50;
  int rewardFragments = 4;
};
Bytes ringReply(const Ring& r);

// A battle-record row (122 bytes) and the lists 160011 / 160017.
struct Fought {
  int id = 1;
  int user = 2000;
  int won = 1;
  Bytes date = {'2', '0', '1', '4', '-', '0', '5', '-', '0', '6'};
  int card = kCard;
  std::string name1 = "me";
  std::string name2 = "you";
  int upgrade = 0;
};
Bytes foughtRow(const Fought& f);
Bytes recordList(int command, const std::vector<Fought>& rows);

// A result-byte reply.
inline Bytes result(int command, int value) {
  return PayloadWriter(command).u8(static_cast<unsigned>(value));
}

// The stand-in of every other panel: it notes the record each entry brings.
class StandIn : public trestle::Layer {
 public:
  void onEnterTransitionStart(void* record) override;
  int id = -1;
  int entries = 0;
  int lastFrom = -1;  // -1 without a record
  intptr_t lastPayload = 0;
  bool gotStart = false;
  tagStartBattle start;  // a copy of the start record handed to the line-up confirmation
};

class ArenaWorld : public trestle::HeadlessTest {
 protected:
  static constexpr float kW = 700, kH = 1000;  // the panel frame
  static constexpr float kRowW = 680, kRowH = 120;

  void SetUp() override;
  void TearDown() override;

  // A new scene with a new multiplexer of fresh panels, showing `first`
  // without a record: what the end of a fight does.
  void buildPanels(int first);
  // Switches to the panel (with a record when fromId >= 0) and steps a frame.
  void show(int id, int fromId = -1, intptr_t payload = 0);
  trestle::Node* panel(int id) const;
  template <class T>
  T* panelAs(int id) const {
    return dynamic_cast<T*>(panel(id));
  }
  StandIn* standIn(int id) const { return panelAs<StandIn>(id); }
  int current() const;

  // Dispatches a payload (command id first) as the pump does and steps a
  // frame; false when no handler ran.
  bool deliver(const Bytes& payload);
  // Requests queued since the last call, each as its payload.
  std::vector<Bytes> sent();

  // The rows of the table's current page, top first.
  static std::vector<trestle::Node*> rowsOf(PageTableView* table);
  // Taps the node through the touch dispatcher and steps a frame.
  void tap(const trestle::Node* node);
  // The texts of every toast on the running scene.
  std::vector<std::string> toastTexts() const;
  // Whether the node carries the red dot (tag 10, the new-info picture).
  static bool hasDot(const trestle::Node* node);

  tagUserInfo& user();

  trestle::Scene* scene = nullptr;
  trestle::LayerMultiplexer* panels = nullptr;
  GlobalUserData* g = nullptr;
  RecordingCardDetailScreens cardPopups;
  RecordingFightScreens fights;
  trestle::TouchInjector touch{&frames};
};

}  // namespace arenatest
