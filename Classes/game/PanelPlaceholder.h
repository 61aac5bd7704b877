#pragma once
// A stand-in for a panel of the in-game multiplexer whose screen is not
// built yet: an empty plain layer that keeps the panel's place, so every
// panel after it keeps its id. It names the class it stands for and, like
// every panel, takes and frees the transition record it is handed on entry;
// it remembers the record's two values so that the panels opening it can
// be checked.
#include <cstdint>
#include <string>

#include "trestle/nodes/Layer.h"

class PanelPlaceholder : public trestle::Layer {
 public:
  // A new placeholder made with `new`: the caller holds its creation
  // reference (as with the panels' plain constructors).
  static PanelPlaceholder* make(int panelId, const char* standsFor);

  int panelId() const { return m_panelId; }
  // The class of the panel map this layer stands for.
  const std::string& standsFor() const { return m_standsFor; }

  // The last record handed to it: whether there was one, and its values.
  bool hadRecord() const { return m_hadRecord; }
  int recordFrom() const { return m_recordFrom; }
  intptr_t recordPayload() const { return m_recordPayload; }
  int entries() const { return m_entries; }

  void onEnterTransitionStart(void* record) override;

 private:
  PanelPlaceholder(int panelId, const char* standsFor);

  int m_panelId;
  std::string m_standsFor;
  bool m_hadRecord = false;
  int m_recordFrom = 0;
  intptr_t m_recordPayload = 0;
  int m_entries = 0;
};
