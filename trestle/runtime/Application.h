#pragma once
// The app object the native start-up creates: launch, going to the
// background and coming back. One instance at a time.
namespace trestle {

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The live instance, or null.
  static Application* shared();

  virtual bool didFinishLaunching() { return true; }
  virtual void didEnterBackground() {}
  virtual void willEnterForeground() {}

  // Calls didFinishLaunching and returns its answer.
  bool run();
};

}  // namespace trestle
