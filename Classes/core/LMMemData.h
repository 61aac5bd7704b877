#pragma once
// The static-tables singleton: every packaged table that is looked up often,
// read once at start (the start screen's loading pass) and kept until the
// program ends. The tables themselves are grouped in base classes, one per
// family, each built from the containers of PositionalTable.h and freeing
// its records when destroyed; the loaders, clearers and finders live there
// under their own names, so LMMemData::GetInstance()->findBaseCardById(id)
// reaches them directly. Main thread only.
#include "core/CampaignTables.h"
#include "core/CardTables.h"
#include "core/ItemTables.h"
#include "core/StoryTables.h"

class LMMemData : public CardTables, public ItemTables, public CampaignTables, public StoryTables {
 public:
  // Created empty on the first call.
  static LMMemData* GetInstance();
  // Frees every table's records, destroys the singleton and forgets it; a
  // later GetInstance() builds a new, empty one.
  static void destroyInstance();

  LMMemData(const LMMemData&) = delete;
  LMMemData& operator=(const LMMemData&) = delete;

 private:
  LMMemData() = default;
  ~LMMemData() = default;
  static LMMemData* s_instance;
};
