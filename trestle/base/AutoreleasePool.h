#pragma once
// Objects handed to autorelease() are released when the pool drains. The
// director drains the bottom pool at the end of every frame; tests may push
// a pool of their own. Main thread only.
#include <cstddef>
#include <vector>

namespace trestle {

class Ref;

class AutoreleasePool {
 public:
  void add(Ref* object) { objects_.push_back(object); }
  // Releases everything added so far (objects added while draining are
  // released in the same call).
  void drain();
  bool contains(const Ref* object) const;
  size_t size() const { return objects_.size(); }

  static AutoreleasePool& current();
  static void push();
  static void pop();  // drains the popped pool
  static void drainAll();

 private:
  std::vector<Ref*> objects_;
};

}  // namespace trestle
