#pragma once
// Named broadcasts to observers (target + member function taking the
// posted object). Observers are not retained; one that is destroyed while
// registered is dropped automatically. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "trestle/base/Ref.h"

namespace trestle {

using NotifyFn = void (Ref::*)(Ref* object);
template <class T>
NotifyFn notify(void (T::*f)(Ref*)) {
  return static_cast<NotifyFn>(f);
}

class Notifications {
 public:
  static Notifications& instance();
  static void resetForTests();

  // A second registration of the same target, name and function is ignored.
  void addObserver(Ref* target, NotifyFn fn, const std::string& name);
  void removeObserver(Ref* target, const std::string& name);
  void removeAllObservers(Ref* target);
  // Calls every observer of `name` in registration order; observers added
  // during the post wait for the next one, removed ones are skipped.
  void post(const std::string& name, Ref* object = nullptr);

  int postCount(const std::string& name) const;
  size_t observerCount(const std::string& name) const;

 private:
  Notifications();
  struct Observer {
    Ref* target;
    uint64_t targetId;
    NotifyFn fn;
    std::string name;
    uint64_t serial;
  };
  void forgetDestroyed(uint64_t id);
  void updateDestroyHook();

  std::vector<Observer> observers_;
  std::map<std::string, int> posts_;
  uint64_t nextSerial_ = 1;
  int hookId_ = 0;
};

}  // namespace trestle
