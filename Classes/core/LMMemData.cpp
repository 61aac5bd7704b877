/*
 * Creates the table singleton on first use; destroying it allows a fresh one.
 */
#include "core/LMMemData.h"

LMMemData* LMMemData::s_instance = nullptr;

LMMemData* LMMemData::GetInstance() {
  if (!s_instance) s_instance = new LMMemData();
  return s_instance;
}

void LMMemData::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}
