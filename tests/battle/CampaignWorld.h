#pragma once
// A headless in-game scene for the chapter list and the stage list: the
// running scene holds the panel multiplexer at tag 0 with the chapter list
// at 2, the stage list at 23 and placeholders elsewhere (so what a panel
// hands to another is read from the placeholder), the pictures and
// caption frames these screens use declared under the Strict policy, a
// small chapter and scene table, and replies dispatched through the
// campaign, activity, shop, friend, battle and both arena families as the
// reply pump does. Requests
// are taken from the unstarted TCP client, command id first.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/GameCopyLayer.h"
#include "battle/GameLevelLayer.h"
#include "control/PanelIds.h"
#include "core/GameCopyData.h"
#include "core/GlobalUserData.h"
#include "game/PanelPlaceholder.h"
#include "net/seams/RecordingNetDialogs.h"
#include "support/PeerBytes.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TouchInjector.h"

class ToastLayer;

namespace campaigntest {

using testsupport::Bytes;
using testsupport::PayloadWriter;

// Chapters of the table "data/Copy.xml": 101 to 116 (map i % 3 + 1, named
// "第N章"); chapter 199 is missing from it. Scenes of "data/Scene.xml":
// 10101 to 10105 (stamina 5, daily count shown) and 10106 (no daily count);
// 10199 is missing.
constexpr int kFirstChapter = 101;
constexpr int kTableChapters = 16;
constexpr int kMissingChapter = 199;
constexpr int kFirstScene = 10101;
constexpr int kUncountedScene = 10106;
constexpr int kMissingScene = 10199;
constexpr int kSceneStamina = 5;

struct Chapter {
  int id;
  int kind = 1;
  int level = 0;
  int state = 0;
};

struct Stage {
  int scene;
  int state = 0;
  int tries = 3;
  int orange = 0;
};

// Reply builders.
Bytes chaptersReply(const std::vector<Chapter>& chapters);                 // 40001
Bytes stagesReply(int chapterId, const std::vector<Stage>& stages);        // 40003
Bytes activityListReply(const std::vector<std::pair<int, int>>& entries);  // 40017: {copy id, start second}
// 40021 with an ASCII name and description.
Bytes activityChapterReply(int copyId, const std::string& name, int map, int level, const std::string& text);

class CampaignWorld : public trestle::HeadlessTest {
 protected:
  static constexpr int kPanels = 67;

  void SetUp() override;
  void TearDown() override;
  // The panel standing at `id`: the chapter list and the stage list are the
  // real ones, the others placeholders. A new panel holding its creation
  // reference.
  virtual trestle::Layer* makePanel(int id);

  GameCopyLayer* chapterList() const;
  GameLevelLayer* stageList() const;
  PanelPlaceholder* placeholder(int id) const;
  int showing() const;
  // Switches from the panel showing to `id` with the record {from, payload}
  // (none when from is -1), and steps a frame.
  void open(int id, int from = -1, intptr_t payload = 0);

  // Dispatches a payload as the pump does; false when no handler ran. It is
  // copied into an allocation of its exact size, so an over-read shows
  // under the address sanitizer.
  bool deliver(const Bytes& payload);
  // Requests queued since the last call, each with its command id first.
  std::vector<Bytes> sent();

  // Player state.
  void setUser(int level, int stamina = 100, int gold = 1000);
  tagUserInfo& userRecord();
  // The chapters, straight into the player state.
  void setChapters(const std::vector<Chapter>& chapters);
  // An activity chapter cached with its stages (scene ids from 20001, stamina
  // `stamina`, each with its {tries, buys, price}).
  struct ActivityStage {
    int tries = 1;
    int buys = 0;
    int price = 0;
  };
  void cacheActivity(int copyId, const std::vector<ActivityStage>& stages, int stamina = 5,
                     const std::string& description = "");

  // The texts of the toast or prompt the panel keeps; empty without one.
  static std::vector<std::string> textsOf(ToastLayer* toast);
  static bool says(ToastLayer* toast, const std::string& text);
  // What a button of a prompt shows: its frame name or its text; "" when it
  // is hidden or missing. And those of buttons 1 to 3 that exist.
  static std::string captionOf(ToastLayer* toast, int tag);
  static std::vector<std::string> buttonsOf(ToastLayer* toast);
  // The image file a sprite shows; "" for a node without a texture.
  static std::string imageOf(const trestle::Node* node);

  RecordingNetDialogs dialogs;
  trestle::Scene* scene = nullptr;
  trestle::LayerMultiplexer* panels = nullptr;
  GlobalUserData* g = nullptr;
  trestle::TouchInjector touch{&frames};
};

}  // namespace campaigntest
