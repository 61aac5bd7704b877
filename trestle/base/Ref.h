#pragma once
// Intrusive reference counting for every scene-graph and service object.
// A new object holds one reference (the creation reference); factories hand
// it to the autorelease pool, which drops it at the end of the frame unless
// someone retained the object.
#include <cstdint>
#include <functional>

namespace trestle {

class Ref {
 public:
  Ref();
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  void release();
  Ref* autorelease();
  unsigned refCount() const { return refs_; }
  uint64_t objectId() const { return id_; }

  // Number of Ref objects alive in the process (the leak check reads it).
  static long liveCount();
  // Called with the object id when any Ref is destroyed (DeathWatch).
  using DestroyObserver = std::function<void(uint64_t id)>;
  static int addDestroyObserver(DestroyObserver observer);
  static void removeDestroyObserver(int id);

 private:
  unsigned refs_ = 1;
  uint64_t id_;
};

// A factory's last step: an object made with new goes to the autorelease
// pool when its initialisation succeeded; otherwise its creation reference
// is dropped, which frees it, and the factory answers null.
template <class T>
T* autoreleasedIf(T* object, bool initialised) {
  if (!initialised) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

// Member-function callback types, bound to a Ref-derived target.
using PlainFn = void (Ref::*)();
using TimerFn = void (Ref::*)(float dt);
using ItemFn = void (Ref::*)(Ref* sender);

template <class T>
TimerFn timer(void (T::*f)(float)) {
  return static_cast<TimerFn>(f);
}
template <class T>
ItemFn item(void (T::*f)(Ref*)) {
  return static_cast<ItemFn>(f);
}
template <class T>
PlainFn plain(void (T::*f)()) {
  return static_cast<PlainFn>(f);
}

}  // namespace trestle
