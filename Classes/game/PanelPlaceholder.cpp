/*
 * Keeps a missing screen's place among the panels and notes what it was handed on entry.
 */
#include "game/PanelPlaceholder.h"

#include "control/TransitionRecord.h"

PanelPlaceholder* PanelPlaceholder::make(int panelId, const char* standsFor) {
  auto* panel = new PanelPlaceholder(panelId, standsFor);
  panel->init();
  return panel;
}

PanelPlaceholder::PanelPlaceholder(int panelId, const char* standsFor)
    : m_panelId(panelId), m_standsFor(standsFor ? standsFor : "") {}

// The values are copied before the base call frees the record; entering without one resets them to
// 0.
void PanelPlaceholder::onEnterTransitionStart(void* record) {
  ++m_entries;
  const TransitionRecord* r = transitionRecordOf(record);
  m_hadRecord = r != nullptr;
  m_recordFrom = r ? r->id : 0;
  m_recordPayload = r ? r->payload : 0;
  trestle::Layer::onEnterTransitionStart(record);  // frees it
}
