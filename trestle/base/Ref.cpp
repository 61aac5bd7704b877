/*
 * Counts references, deletes an object when its count reaches zero and tells observers the id of
 * the destroyed object. The count is not atomic, unlike the live total and the id source, so an
 * object's references belong to one thread at a time.
 */
#include "trestle/base/Ref.h"

#include <atomic>
#include <cassert>
#include <mutex>
#include <utility>
#include <vector>

#include "trestle/base/AutoreleasePool.h"

namespace trestle {
namespace {

std::atomic<long> gLive{0};
std::atomic<uint64_t> gNextId{1};

struct Observers {
  std::mutex lock;
  std::vector<std::pair<int, Ref::DestroyObserver>> list;
  int nextId = 1;
};
Observers& observers() {
  static Observers* o = new Observers;
  return *o;
}

}  // namespace

Ref::Ref() : id_(gNextId.fetch_add(1)) { gLive.fetch_add(1); }

Ref::~Ref() {
  // Lowered before the observers run, so liveCount() no longer includes this object in their
  // callbacks.
  gLive.fetch_sub(1);
  Observers& o = observers();
  // Observers are called from a copy, outside the lock, so they may add or remove observers. The
  // derived parts are gone by now, hence just the id is passed.
  std::vector<DestroyObserver> copy;
  {
    std::lock_guard<std::mutex> guard(o.lock);
    if (o.list.empty()) return;
    for (auto& entry : o.list) copy.push_back(entry.second);
  }
  for (auto& fn : copy) fn(id_);
}

void Ref::retain() {
  assert(refs_ > 0 && "retain of a destroyed object");
  ++refs_;
}

void Ref::release() {
  assert(refs_ > 0 && "release of a destroyed object");
  if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
  // No retain: the pool takes over a reference the caller already owns.
  AutoreleasePool::current().add(this);
  return this;
}

long Ref::liveCount() { return gLive.load(); }

int Ref::addDestroyObserver(DestroyObserver observer) {
  Observers& o = observers();
  std::lock_guard<std::mutex> guard(o.lock);
  int id = o.nextId++;
  o.list.emplace_back(id, std::move(observer));
  return id;
}

void Ref::removeDestroyObserver(int id) {
  Observers& o = observers();
  std::lock_guard<std::mutex> guard(o.lock);
  for (auto it = o.list.begin(); it != o.list.end(); ++it) {
    if (it->first == id) {
      o.list.erase(it);
      return;
    }
  }
}

}  // namespace trestle
