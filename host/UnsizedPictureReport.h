#pragma once
// Tells, on the host's progress output, every picture a screen draws
// without a size from the edition: "unsized picture: NAME on CLASS" for an
// image made at the default size, "missing frame: NAME on CLASS" for a
// sprite frame no sheet holds, each name once a run, CLASS being the
// screen showing when it was first drawn. Checks the running scene after
// every frame, so a picture shown for a moment is told too. Main thread.
#include <functional>
#include <set>
#include <string>

class UnsizedPictureReport {
 public:
  using Printer = std::function<void(const std::string&)>;

  explicit UnsizedPictureReport(Printer print) : m_print(std::move(print)) {}

  void screenShown(const std::string& shownClass) { m_screen = shownClass; }
  void frame();

 private:
  void tell(const char* what, const std::string& name, const std::string& on);

  Printer m_print;
  std::string m_screen;
  std::set<std::string> m_told;
};
