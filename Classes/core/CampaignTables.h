/*
 * Declares the row formats and the class that holds one table for each. A row struct names its
 * record type and key rule and supplies fill, plus onMiss or missing where a lookup needs them;
 * the table templates take the struct as their parameter. Tables are loaded first, whole or
 * through a feed, and then searched until they are cleared.
 */
#pragma once
// The campaign and player tables, one base of LMMemData: stages, chapters,
// titles and player levels.
#include <cstddef>
#include <map>

#include "core/CampaignRecords.h"
#include "core/PositionalTable.h"

struct SceneRows {
  using Record = GameScene;
  using KeyRule = ById;
  static void fill(TableRow& row, GameScene& scene);
};

struct CopyRows {
  using Record = GameFB;
  using KeyRule = ById;
  static void fill(TableRow& row, GameFB& chapter);
};

struct CaptionInfoRows {
  using Record = CaptionInfo;
  using KeyRule = ById;
  static void fill(TableRow& row, CaptionInfo& title);
  static void onMiss(int id, size_t);
  static CaptionInfo missing();
};

struct GradeInfoRows {
  using Record = GradeInfo;
  using KeyRule = ById;
  static void fill(TableRow& row, GradeInfo& level);
  static void onMiss(int level, size_t);
  static GradeInfo missing();
};

class CampaignTables {
 public:
  CampaignTables();
  ~CampaignTables();
  // Stages and chapters are owned through raw pointers, so a copy that shared them could free a
  // record twice.
  CampaignTables(const CampaignTables&) = delete;
  CampaignTables& operator=(const CampaignTables&) = delete;

  void setSceneMap();        // "data/Scene.xml"
  void setFBMap();           // "data/Copy.xml"
  void setCaptionInfoMap();  // "data/CaptionInfo.xml"
  void setGradeInfoMap();    // "data/GradeInfo.xml"
  // The same loads in parts (see CardTables).
  TableFeed sceneFeed();
  TableFeed chapterFeed();
  TableFeed captionFeed();
  TableFeed gradeInfoFeed();

  void clearSceneMap();
  void clearFBMap();
  void clearCaptionInfoMap();
  void clearGradeInfoMap();
  void clearCampaignTables();

  GameScene* findSceneById(int id) const;
  GameFB* findGameFBById(int id) const;
  CaptionInfo findCaptionInfoMap(int id) const;
  GradeInfo findGradeInfoMapbyLV(int level) const;

  // Runs in chapter id order. The const covers the map, not the chapters its pointers lead to.
  const std::map<int, GameFB*>& getFBMap() const { return chapters_.rows(); }

 private:
  OwnedMapTable<SceneRows> scenes_;
  OwnedMapTable<CopyRows> chapters_;
  ValueMapTable<CaptionInfoRows> titles_;
  ValueMapTable<GradeInfoRows> levels_;
};
