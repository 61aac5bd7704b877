/*
 * Declares the dialog's two methods on the fake Java bridge and turns the recorded show calls back
 * into values.
 */
#include "support/WebViewCalls.h"

#include "trestle/testing/FakeJava.h"

namespace testsupport {

void defineWebView(trestle::FakeJava& java) {
  java.define(kWebViewClass, "showWebViewWindow", "(Ljava/lang/String;IIII)V");
  java.define(kWebViewClass, "reMoveWebView", "()V");
}

std::vector<ShownWebView> shownWebViews(const trestle::FakeJava& java) {
  std::vector<ShownWebView> out;
  for (const auto& call : java.calls("showWebViewWindow")) {
    ShownWebView shown;
    // Sorted by kind: the text is the address, and the other arguments keep their call order,
    // which rect relies on.
    for (const auto& arg : call.args) {
      if (arg.kind == trestle::JavaArg::Kind::Text)
        shown.url = arg.text;
      else
        shown.rect.push_back(arg.intValue);
    }
    out.push_back(shown);
  }
  return out;
}

}  // namespace testsupport
