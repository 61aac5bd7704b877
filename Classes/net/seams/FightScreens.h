#pragma once
// What the battle replies ask of the fight screens: open the fight scene
// with a record, and reach the running fight's layer for the next wave and
// for revives. The fight screens implement it and install themselves; until
// they do, RecordingFightScreens keeps what was asked (tests read it). The
// fight scene sets isFight while it exists; the recording form does not.
// Main thread only.
#include <memory>

struct BattleInfo;

// The running fight layer as the battle replies call it.
class FightLayerCalls {
 public:
  virtual ~FightLayerCalls() = default;
  // True while the fight waits for the next wave's record.
  virtual bool getBReiceData() = 0;
  // The next wave's record (the layer copies it).
  virtual void setFightData(const BattleInfo& record) = 0;
  // Scrolls the battle map to the next wave and starts its playback.
  virtual void mapMoveStart() = 0;
  // The revive result (reply 40013).
  virtual void showMessageBox(int result) = 0;
  // On result 1 brings the card with that item id back to life.
  virtual void reviveHero(int result, int cardItemId) = 0;
};

class FightScreens {
 public:
  static constexpr int kDefaultMap = -1;  // the fight scene keeps its own map
  static constexpr int kArenaMap = 22;    // the arena and cross-server fights and replays

  virtual ~FightScreens() = default;

  // The installed implementation, or the process's recording one.
  static FightScreens& current();
  // Not owned; null restores the recording one.
  static void install(FightScreens* screens);

  // A new fight scene holding a copy of `record` on battle map `mapId`
  // (kDefaultMap: its own), replacing the running scene behind a 0.5 s fade
  // through black. The fight mode and chapter kind are in the player state
  // already.
  virtual void openFightScene(const BattleInfo& record, int mapId) = 0;
  // The running fight's layer, or null when no fight runs.
  virtual FightLayerCalls* runningFightLayer() = 0;
};

// Counts the scenes asked for and keeps the last one's record and map.
class RecordingFightScreens : public FightScreens {
 public:
  RecordingFightScreens();
  ~RecordingFightScreens() override;

  void openFightScene(const BattleInfo& record, int mapId) override;
  FightLayerCalls* runningFightLayer() override { return fightLayer; }

  int openCount = 0;
  std::unique_ptr<BattleInfo> lastRecord;  // the copy the scene would hold
  int lastMapId = FightScreens::kDefaultMap;
  FightLayerCalls* fightLayer = nullptr;  // not owned; a test sets it
};
