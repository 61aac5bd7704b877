/*
 * Keeps one reference per slot, so an object added twice is retained twice. Null is ignored, and
 * lookups compare pointers, not contents.
 */
#include "trestle/base/RefArray.h"

#include <algorithm>

namespace trestle {

RefArray* RefArray::create() {
  auto* a = new RefArray;
  a->autorelease();
  return a;
}

RefArray::~RefArray() { clear(); }

void RefArray::add(Ref* object) {
  if (!object) return;
  object->retain();
  items_.push_back(object);
}

void RefArray::insert(size_t index, Ref* object) {
  if (!object) return;
  object->retain();
  // An index past the end means append.
  if (index > items_.size()) index = items_.size();
  items_.insert(items_.begin() + static_cast<long>(index), object);
}

Ref* RefArray::at(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }

bool RefArray::contains(const Ref* object) const { return indexOf(object) >= 0; }

long RefArray::indexOf(const Ref* object) const {
  auto it = std::find(items_.begin(), items_.end(), object);
  return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
}

void RefArray::remove(Ref* object) {
  long i = indexOf(object);
  if (i >= 0) removeAt(static_cast<size_t>(i));
}

void RefArray::removeAt(size_t index) {
  if (index >= items_.size()) return;
  // Taken out of the array before release(), which may run a destructor that looks at this array.
  Ref* object = items_[index];
  items_.erase(items_.begin() + static_cast<long>(index));
  object->release();
}

void RefArray::clear() {
  // The array is already empty when the objects are released, so destructors that reach it see no
  // stale pointers.
  std::vector<Ref*> old;
  old.swap(items_);
  for (Ref* object : old) object->release();
}

}  // namespace trestle
