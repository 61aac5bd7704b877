#pragma once
// What the battle replies ask of the fight screens: open the fight scene
// with a record, and reach the running fight's layer (FightLayerReplies,
// BattleCommands.h) for the next wave and for revives. The fight screens
// implement it and install themselves; until they do, RecordingFightScreens
// keeps what was asked (tests read it). The fight scene sets isFight while
// it exists; the recording form does not. Main thread only.
#include <memory>

class FightLayerReplies;
struct BattleInfo;

class FightScreens {
 public:
  static constexpr int kDefaultMap = -1;  // the fight scene keeps its own map
  static constexpr int kArenaMap = 22;    // the arena and cross-server fights and replays

  virtual ~FightScreens() = default;

  // The installed implementation, or the process's recording one.
  static FightScreens& current();
  // Not owned; null restores the recording one.
  static void install(FightScreens* screens);
  // Whether one was installed (the recording one stands otherwise).
  static bool hasInstalled();

  // A new fight scene holding a copy of `record` on battle map `mapId`
  // (kDefaultMap: its own), replacing the running scene behind a 0.5 s fade
  // through black. The fight mode and chapter kind are in the player state
  // already.
  virtual void openFightScene(const BattleInfo& record, int mapId) = 0;
  // The running fight's layer, or null when no fight runs.
  virtual FightLayerReplies* runningFightLayer() = 0;
};

// Counts the scenes asked for and keeps the last one's record and map.
class RecordingFightScreens : public FightScreens {
 public:
  RecordingFightScreens();
  ~RecordingFightScreens() override;

  void openFightScene(const BattleInfo& record, int mapId) override;
  FightLayerReplies* runningFightLayer() override { return fightLayer; }

  int openCount = 0;
  std::unique_ptr<BattleInfo> lastRecord;  // the copy the scene would hold
  int lastMapId = FightScreens::kDefaultMap;
  FightLayerReplies* fightLayer = nullptr;  // not owned; a test sets it
};
