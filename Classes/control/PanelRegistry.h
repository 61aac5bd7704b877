#pragma once
// The registry of the panel classes of the in-game multiplexer (ids 0 to
// 66). Each panel registers itself from its own source file:
//
//   static const PanelRegistration kRegistration({35, "MaketLayer", makePanel<MaketLayer>, false,
//                                                 "returnBtnStr", nullptr, nullptr, {"ui/..."}, {}});
//
// A registration that names an id outside 0..66, an id already taken, or
// no factory is refused and kept in refusals(), so the registry's test can
// name both claimants. Registrations happen during static initialisation;
// afterwards the registry is read on the main thread only.
#include <map>
#include <string>
#include <vector>

#include "control/PanelDesc.h"
#include "control/PanelIds.h"

class PanelRegistry {
 public:
  static constexpr int kPanelCount = PanelId::kCount;

  struct Refusal {
    int id;
    std::string className;
    std::string reason;
  };

  // The game's registry.
  static PanelRegistry& instance();

  PanelRegistry() = default;
  PanelRegistry(const PanelRegistry&) = delete;
  PanelRegistry& operator=(const PanelRegistry&) = delete;

  bool add(const PanelDesc& desc);
  bool remove(int id);
  // Null when no class has that id.
  const PanelDesc* find(int id) const;
  // By id.
  std::vector<const PanelDesc*> all() const;
  size_t size() const { return panels_.size(); }
  // Ids 0..66 that no class has claimed yet.
  std::vector<int> missingIds() const;
  const std::vector<Refusal>& refusals() const { return refusals_; }

 private:
  std::map<int, PanelDesc> panels_;
  std::vector<Refusal> refusals_;
};

// Adds a panel to PanelRegistry::instance() when constructed.
class PanelRegistration {
 public:
  explicit PanelRegistration(const PanelDesc& desc) { PanelRegistry::instance().add(desc); }
};
