#pragma once
// The app's native web view as the Java bridge's test double sees it: the
// dialog class the client calls, its two methods declared, and the
// rectangles it was asked to show.
#include <string>
#include <vector>

namespace trestle {
class FakeJava;
}

namespace testsupport {

constexpr const char* kWebViewClass = "com/Halvermoor/Loremantle/kx/WebViewDialog";

struct ShownWebView {
  std::string url;
  std::vector<int> rect;  // x, y from the top, width, height in device pixels
};

// Declares showWebViewWindow and reMoveWebView on the dialog class.
void defineWebView(trestle::FakeJava& java);
// Every showWebViewWindow call so far, in order.
std::vector<ShownWebView> shownWebViews(const trestle::FakeJava& java);

}  // namespace testsupport
