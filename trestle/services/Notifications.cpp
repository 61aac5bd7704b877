/*
 * Delivers named posts to registered member functions, marking each registration with a serial
 * that is never reused. Changes to the observer list end in updateDestroyHook(), which keeps one
 * destroy observer installed exactly while the list is non-empty; through it forgetDestroyed()
 * drops a dying target's entries, so their unretained pointers do not outlive it. A post first
 * collects the matching serials, then looks up and calls them one at a time.
 */
#include "trestle/services/Notifications.h"

#include <algorithm>

namespace trestle {

Notifications& Notifications::instance() {
  static Notifications* n = new Notifications;
  return *n;
}

Notifications::Notifications() = default;

// The destroy hook is installed only while someone observes, so object
// destruction stays cheap the rest of the time.
void Notifications::updateDestroyHook() {
  if (!observers_.empty() && hookId_ == 0) {
    hookId_ = Ref::addDestroyObserver([this](uint64_t id) { forgetDestroyed(id); });
  } else if (observers_.empty() && hookId_ != 0) {
    Ref::removeDestroyObserver(hookId_);
    hookId_ = 0;
  }
}

void Notifications::resetForTests() {
  Notifications& n = instance();
  n.observers_.clear();
  n.posts_.clear();
  n.updateDestroyHook();
}

void Notifications::forgetDestroyed(uint64_t id) {
  if (observers_.empty()) return;
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [id](const Observer& o) { return o.targetId == id; }),
                   observers_.end());
  updateDestroyHook();
}

void Notifications::addObserver(Ref* target, NotifyFn fn, const std::string& name) {
  if (!target || !fn) return;
  for (const Observer& o : observers_)
    if (o.target == target && o.fn == fn && o.name == name) return;
  // objectId() is stored now, since the destroy hook reports only an id.
  observers_.push_back({target, target->objectId(), fn, name, nextSerial_++});
  updateDestroyHook();
}

void Notifications::removeObserver(Ref* target, const std::string& name) {
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [&](const Observer& o) { return o.target == target && o.name == name; }),
                   observers_.end());
  updateDestroyHook();
}

void Notifications::removeAllObservers(Ref* target) {
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [&](const Observer& o) { return o.target == target; }),
                   observers_.end());
  updateDestroyHook();
}

void Notifications::post(const std::string& name, Ref* object) {
  // Counts posts that nobody observes too.
  ++posts_[name];
  // Handlers can change observers_, which would invalidate iterators, so the due serials are fixed
  // first and each is looked up again just before its call.
  std::vector<uint64_t> due;
  for (const Observer& o : observers_)
    if (o.name == name) due.push_back(o.serial);
  for (uint64_t serial : due) {
    auto it = std::find_if(observers_.begin(), observers_.end(), [serial](const Observer& o) { return o.serial == serial; });
    if (it == observers_.end()) continue;  // removed by an earlier observer
    // Copied out because the handler may erase or move this entry.
    Ref* target = it->target;
    NotifyFn fn = it->fn;
    // Keeps the target alive until its handler returns, even if the handler drops the last other
    // reference.
    target->retain();
    (target->*fn)(object);
    target->release();
  }
}

int Notifications::postCount(const std::string& name) const {
  auto it = posts_.find(name);
  return it == posts_.end() ? 0 : it->second;
}

size_t Notifications::observerCount(const std::string& name) const {
  return static_cast<size_t>(
      std::count_if(observers_.begin(), observers_.end(), [&](const Observer& o) { return o.name == name; }));
}

}  // namespace trestle
