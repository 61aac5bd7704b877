/*
 * Keeps panel descriptions in a map keyed by id and answers look-ups over it. A registration that
 * cannot be accepted is recorded and logged, and the program carries on without it. The pointers
 * that find and all hand out lead into the map itself, so each holds only until its id is removed.
 */
#include "control/PanelRegistry.h"

#include "trestle/base/Log.h"

PanelRegistry& PanelRegistry::instance() {
  // Built on first use: registrations run during static initialisation, in
  // no fixed order between source files.
  static PanelRegistry registry;
  return registry;
}

bool PanelRegistry::add(const PanelDesc& desc) {
  const char* name = desc.className ? desc.className : "";
  const char* reason = nullptr;
  if (desc.id < 0 || desc.id >= kPanelCount)
    reason = "id outside 0..66";
  else if (!desc.make)
    reason = "no factory";
  else if (panels_.count(desc.id))
    reason = "id taken";
  if (reason) {
    std::string why = reason;
    if (panels_.count(desc.id)) why += std::string(" by ") + panels_.at(desc.id).className;
    refusals_.push_back({desc.id, name, why});
    trestle::log("PanelRegistry: %s (panel %d) refused: %s", name, desc.id, why.c_str());
    return false;
  }
  PanelDesc& stored = panels_[desc.id];
  stored = desc;
  // A null className is stored as an empty string, so a later refusal can append the holder's name
  // without a null test.
  stored.className = name;
  return true;
}

bool PanelRegistry::remove(int id) {
  return panels_.erase(id) > 0;
}

const PanelDesc* PanelRegistry::find(int id) const {
  auto it = panels_.find(id);
  return it == panels_.end() ? nullptr : &it->second;
}

std::vector<const PanelDesc*> PanelRegistry::all() const {
  std::vector<const PanelDesc*> out;
  // The map iterates in key order, which gives ascending ids whatever order the panels registered
  // in.
  for (const auto& entry : panels_) out.push_back(&entry.second);
  return out;
}

std::vector<int> PanelRegistry::missingIds() const {
  std::vector<int> out;
  for (int id = 0; id < kPanelCount; ++id)
    if (!panels_.count(id)) out.push_back(id);
  return out;
}
