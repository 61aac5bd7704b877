#include "trestle/testing/DeathWatch.h"

#include "trestle/base/Ref.h"

namespace trestle {

DeathWatch::DeathWatch() {
  observer_ = Ref::addDestroyObserver([this](uint64_t id) {
    std::lock_guard<std::mutex> guard(lock_);
    if (watched_.count(id)) dead_.insert(id);
  });
}

DeathWatch::DeathWatch(Ref* object) : DeathWatch() {
  watch(object);
}

DeathWatch::~DeathWatch() {
  Ref::removeDestroyObserver(observer_);
}

uint64_t DeathWatch::watch(Ref* object) {
  if (!object) return 0;
  std::lock_guard<std::mutex> guard(lock_);
  watched_.insert(object->objectId());
  return object->objectId();
}

bool DeathWatch::destroyed() const {
  std::lock_guard<std::mutex> guard(lock_);
  return !watched_.empty() && dead_.size() == watched_.size();
}

bool DeathWatch::destroyed(uint64_t id) const {
  std::lock_guard<std::mutex> guard(lock_);
  return dead_.count(id) > 0;
}

size_t DeathWatch::destroyedCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return dead_.size();
}

size_t DeathWatch::watchedCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return watched_.size();
}

}  // namespace trestle
