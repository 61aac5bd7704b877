#pragma once
// Readable progress of a host run on the terminal: every scene and screen
// entered, the loading percentage, toasts, the in-game panel showing, and
// the game's own lines about web requests and the log-in road. Observes
// the scene graph once a frame; picks the game's log lines through a log
// sink. Main thread only (the sink may run on any thread; it only prints).
#include <functional>
#include <string>
#include <vector>

#include "control/ToastLayer.h"
#include "trestle/base/RefPtr.h"

namespace trestle {
class Node;
class Scene;
}  // namespace trestle

class ProgressReporter {
 public:
  using Printer = std::function<void(const std::string&)>;

  // Told the frame and the class showing whenever a screen shows: a scene
  // entered, a scene of the opening cartoon, the log-in screen, an in-game
  // panel, a toast.
  using ScreenListener = std::function<void(unsigned long frameNumber, const std::string& shownClass)>;

  // Told what a road's log records: "scene <classes>", "panel <id>
  // <class>", "toast <texts>", "request <command>" (main thread only for
  // the requests the screens send; the sink may call from anywhere).
  using EventListener = std::function<void(const std::string&)>;

  explicit ProgressReporter(Printer print);
  ~ProgressReporter();

  // Prints the game's lines worth a newcomer's attention (all of them with
  // `everything`).
  void installLogFilter(bool everything);
  void frame(unsigned long frameNumber);
  void setScreenListener(ScreenListener listener) { m_screenListener = std::move(listener); }
  // Before installLogFilter().
  void setEventListener(EventListener listener) { m_eventListener = std::move(listener); }

  // The in-game multiplexer's panel showing, -1 without one.
  int currentPanel() const { return m_panel; }
  bool loginScreenSeen() const { return m_loginSeen; }

 private:
  void report(const std::string& line) { m_print(line); }
  void event(const std::string& line) {
    if (m_eventListener) m_eventListener(line);
  }
  void observeScene(trestle::Scene* scene);
  void shown(const std::string& shownClass) {
    if (m_screenListener) m_screenListener(m_frame, shownClass);
  }

  Printer m_print;
  ScreenListener m_screenListener;
  EventListener m_eventListener;
  unsigned long m_frame = 0;
  int m_logSink = -1;
  const trestle::Scene* m_scene = nullptr;
  int m_lastPercentShown = -100;
  int m_cartoonScene = 0;
  int m_panel = -1;
  bool m_loginSeen = false;
  const void* m_login = nullptr;
  std::vector<trestle::RefPtr<ToastLayer>> m_toastsShown;  // in the last frame
};
