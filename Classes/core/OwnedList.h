#pragma once
// The list every player-data holder keeps: records on the heap, owned by the list, in a
// fixed order. Each record has its own allocation, so a pointer handed out stays valid until
// that record is removed or the list is cleared (the line-up borrows card pointers this
// way). The count is the list's length, never a separate number that could drift.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

template <typename T>
class OwnedList {
 public:
  using Items = std::vector<std::unique_ptr<T>>;

  T* add(std::unique_ptr<T> item) {
    items_.push_back(std::move(item));
    return items_.back().get();
  }
  T* add(const T& item) { return add(std::make_unique<T>(item)); }
  T* insertFront(const T& item) {
    items_.insert(items_.begin(), std::make_unique<T>(item));
    return items_.front().get();
  }

  void clear() { items_.clear(); }
  int count() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  // Null outside 0 .. count - 1.
  T* at(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return items_[static_cast<size_t>(index)].get();
  }
  const Items& items() const { return items_; }
  // For holders that reorder their records (the card sort); records stay owned here.
  Items& mutableItems() { return items_; }

  // Copies `item` over the first record that `same` matches (the record
  // keeps its place) and sets `replaced`; else appends it.
  template <typename Pred>
  T* replaceOrAdd(const T& item, Pred same, bool& replaced) {
    T* held = findFirst(same);
    replaced = held != nullptr;
    if (!held) return add(item);
    *held = item;
    return held;
  }

  template <typename Pred>
  T* findFirst(Pred pred) const {
    for (const auto& item : items_)
      if (pred(*item)) return item.get();
    return nullptr;
  }
  // Frees and removes the first record that matches; false when none does.
  template <typename Pred>
  bool eraseFirst(Pred pred) {
    auto it = std::find_if(items_.begin(), items_.end(),
                           [&](const std::unique_ptr<T>& item) { return pred(*item); });
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
  }

 private:
  Items items_;
};
