#pragma once
// Routes a page view's touches to the pick-list buttons of the page it
// shows. A screen derives from it to get the four operations. The arrays
// hold BtnSelf objects (other elements are skipped).
namespace trestle {
class RefArray;
class Touch;
}  // namespace trestle

class BtnTouch {
 public:
  // Presses the first button of the array (in array order) that takes the
  // touch; false when none does or the array is empty or missing.
  bool btnTouchBegan(trestle::Touch* touch, trestle::RefArray* buttons);
  // Any move cancels every press.
  void btnTouchMove(trestle::Touch* touch, trestle::RefArray* buttons);
  // Releases every button of the array on the touch's location.
  void btnTouchEnd(trestle::Touch* touch, trestle::RefArray* buttons);
  void btnSelTouchEnd(trestle::Touch* touch, trestle::RefArray* buttons);

 protected:
  ~BtnTouch() = default;
};
