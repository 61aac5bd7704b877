/*
 * Holds one reference to its target and drops it when reset, reassigned or destroyed. Taking a raw
 * pointer retains it, so an object fresh from new then counts 2 until its creator releases it.
 */
#pragma once
// Retaining smart pointer for trestle internals and tests.
#include <utility>

namespace trestle {

template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) {  // NOLINT: implicit by design
    if (p_) p_->retain();
  }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  ~RefPtr() { reset(); }
  RefPtr& operator=(const RefPtr& o) {
    // The temporary retains the new target before the swap and releases the old one when it dies,
    // so assigning a pointer to itself does not free the target.
    RefPtr(o).swap(*this);
    return *this;
  }
  RefPtr& operator=(RefPtr&& o) noexcept {
    RefPtr(std::move(o)).swap(*this);
    return *this;
  }
  RefPtr& operator=(T* p) {
    RefPtr(p).swap(*this);
    return *this;
  }
  void reset() {
    if (p_) {
      T* p = p_;
      // Cleared first, so a destructor that reaches this pointer finds null and does not release
      // twice.
      p_ = nullptr;
      p->release();
    }
  }
  void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
};

}  // namespace trestle
