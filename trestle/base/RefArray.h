#pragma once
// Ordered array of Ref objects that retains what it holds (the "engine
// array": rows of a page, menu items, action timelines, frame lists).
#include <cstddef>
#include <vector>

#include "trestle/base/Ref.h"

namespace trestle {

class RefArray : public Ref {
 public:
  static RefArray* create();
  RefArray() = default;
  ~RefArray() override;

  void add(Ref* object);
  void insert(size_t index, Ref* object);
  // Null when index is out of range.
  Ref* at(size_t index) const;
  template <class T>
  T* atAs(size_t index) const {
    return dynamic_cast<T*>(at(index));
  }
  size_t count() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  bool contains(const Ref* object) const;
  long indexOf(const Ref* object) const;  // -1 when absent
  void remove(Ref* object);               // first occurrence
  void removeAt(size_t index);
  void clear();
  Ref* last() const { return items_.empty() ? nullptr : items_.back(); }

  std::vector<Ref*>::const_iterator begin() const { return items_.begin(); }
  std::vector<Ref*>::const_iterator end() const { return items_.end(); }

 private:
  std::vector<Ref*> items_;
};

}  // namespace trestle
