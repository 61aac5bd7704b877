/*
 * Keeps a stack of pools whose top one is current(); the bottom pool is made on first use and
 * stays. A pool takes over one reference per add() and gives it up in drain().
 */
#include "trestle/base/AutoreleasePool.h"

#include <algorithm>
#include <memory>

#include "trestle/base/Ref.h"

namespace trestle {
namespace {
std::vector<std::unique_ptr<AutoreleasePool>>& stack() {
  static auto* s = [] {
    auto* v = new std::vector<std::unique_ptr<AutoreleasePool>>;
    v->push_back(std::make_unique<AutoreleasePool>());
    return v;
  }();
  return *s;
}
}  // namespace

void AutoreleasePool::drain() {
  while (!objects_.empty()) {
    std::vector<Ref*> batch;
    // Swapping first keeps the loop off a vector that destructors may append to; their additions
    // form the next batch.
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
  }
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

AutoreleasePool& AutoreleasePool::current() { return *stack().back(); }

void AutoreleasePool::push() { stack().push_back(std::make_unique<AutoreleasePool>()); }

void AutoreleasePool::pop() {
  auto& s = stack();
  if (s.size() <= 1) {
    s.back()->drain();
    return;
  }
  // Off the stack before draining, so objects autoreleased by destructors go to the pool below.
  std::unique_ptr<AutoreleasePool> top = std::move(s.back());
  s.pop_back();
  top->drain();
}

void AutoreleasePool::drainAll() {
  auto& s = stack();
  for (auto it = s.rbegin(); it != s.rend(); ++it) (*it)->drain();
}

}  // namespace trestle
