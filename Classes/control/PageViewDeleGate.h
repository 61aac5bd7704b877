#pragma once
// The page view asks its owner for the icons of one page. Pages count
// from 0 (unlike the paged table's).
namespace trestle {
class RefArray;
}

class PageViewDeleGate {
 public:
  // Append at most columns x rows icon nodes of one size to the empty array.
  virtual void setHeroForPage(trestle::RefArray* items, int page) = 0;

 protected:
  ~PageViewDeleGate() = default;
};
