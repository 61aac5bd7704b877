#pragma once
// Tells whether watched objects have been destroyed, without holding a
// reference to them (a toast that removed itself, panels freed with their
// scene).
#include <cstdint>
#include <mutex>
#include <set>

namespace trestle {

class Ref;

class DeathWatch {
 public:
  DeathWatch();
  explicit DeathWatch(Ref* object);
  ~DeathWatch();
  DeathWatch(const DeathWatch&) = delete;
  DeathWatch& operator=(const DeathWatch&) = delete;

  // Returns the object's id for destroyed(id).
  uint64_t watch(Ref* object);
  // True when every watched object has been destroyed (false when nothing
  // is watched).
  bool destroyed() const;
  bool destroyed(uint64_t id) const;
  size_t destroyedCount() const;
  size_t watchedCount() const;

 private:
  mutable std::mutex lock_;
  std::set<uint64_t> watched_;
  std::set<uint64_t> dead_;
  int observer_;
};

}  // namespace trestle
