#pragma once
// The scene a fight plays in. It replaces the in-game scene for the length
// of the fight; the fight's end builds the in-game scene anew.
//
//   construction  isFight := true, nAccelerate := 1.2, its own copy of the
//                 record, the player's damage total := 0;
//   entry         banner layer (z 20); fight mode from the player state;
//                 top bar (z 10, tag 10); fight layer (z 5, tag 5) given
//                 the record, mode and map before it is added; the scene's
//                 copy freed; the fight music (mode + 3) only with music on;
//   exit          time scale back to 1.0;
//   destruction   isFight := false, once no other fight scene is alive
//                 (a new fight's scene is made before the old one goes).
#include <memory>

#include "trestle/nodes/Scene.h"

struct BattleInfo;
class FightLayer;
class FightUILayer;

// The engine time scale in force for the fight: 1.2 when a fight scene is
// made, then the speed button's. Main thread.
extern float nAccelerate;

class FightScene : public trestle::Scene {
 public:
  static constexpr int kTitleTag = 10;
  static constexpr int kTitleZ = 10;
  static constexpr int kLayerTag = 5;
  static constexpr int kLayerZ = 5;
  static constexpr int kBannerZ = 20;
  static constexpr float kStartScale = 1.2f;
  // The map of a fight whose chapter no table knows: the first chapter's,
  // this one without the chapter table.
  static constexpr int kDefaultMapId = 1;
  static constexpr int kMusicBase = 3;

  // Made with `new`; copies the record.
  explicit FightScene(const BattleInfo& record);
  ~FightScene() override;

  void onEnter() override;
  void onExit() override;

  void setMapImgID(int id) { m_mapId = id; }
  int mapImgID() const { return m_mapId; }
  int fightMode() const { return m_fightMode; }
  // The record copy until entry hands it to the layer; null afterwards.
  const BattleInfo* recordCopy() const { return m_record.get(); }

  FightUILayer* getFightUIlayer() const;
  FightLayer* getFightLayer() const;

  // The fight scene that exists, or null.
  static FightScene* current();

 private:
  std::unique_ptr<BattleInfo> m_record;
  int m_fightMode = 0;
  int m_mapId = kDefaultMapId;
};
