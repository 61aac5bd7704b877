#pragma once
// A fresh engine per test: 720 x 1280 design surface, a manual clock the
// frame driver advances, a touch injector, and a leak check on the live
// Ref counter at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trestle/base/AutoreleasePool.h"
#include "trestle/base/Clock.h"
#include "trestle/base/MainQueue.h"
#include "trestle/base/Ref.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/Node.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DisplaySurface.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/runtime/TouchDispatcher.h"
#include "trestle/testing/FrameDriver.h"
#include "trestle/testing/ManualClock.h"
#include "trestle/testing/TouchInjector.h"

namespace trestle {

// A stable test name from a case description (letters and digits, the
// rest turned into single underscores), for INSTANTIATE_TEST_SUITE_P.
inline std::string caseName(const std::string& what) {
  std::string out;
  for (char ch : what) {
    bool keep = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    if (keep)
      out += ch;
    else if (!out.empty() && out.back() != '_')
      out += '_';
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out.empty() ? "case" : out;
}

class EngineWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::instance().purge();
    AutoreleasePool::drainAll();
    MainQueue::instance().clear();
    liveAtStart_ = Ref::liveCount();
    Clock::install(&clock_);
    DisplaySurface& s = DisplaySurface::shared();
    s.setFrameSize(720, 1280);
    s.setDesignResolutionSize(720, 1280, ResolutionPolicy::ShowAll);
    Director::instance().setSurface(&s);
  }

  void TearDown() override {
    Director::instance().purge();
    AutoreleasePool::drainAll();
    MainQueue::instance().clear();
    Clock::install(nullptr);
    if (checkLeaks_) {
      EXPECT_EQ(Ref::liveCount(), liveAtStart_) << "objects leaked";
    }
  }

  Director& director() { return Director::instance(); }
  Scheduler& scheduler() { return Director::instance().scheduler(); }

  // A scene that is already running.
  Scene* runScene() {
    Scene* s = Scene::create();
    director().runWithScene(s);
    return s;
  }

  ManualClock clock_;
  FrameDriver frames_;
  TouchInjector touch_{&frames_};
  long liveAtStart_ = 0;
  bool checkLeaks_ = true;
};

// Appends "name:event" lines to a shared log for every life-cycle hook.
class LoggingNode : public Layer {
 public:
  static LoggingNode* create(std::string name, std::vector<std::string>* log) {
    auto* n = new LoggingNode(std::move(name), log);
    n->init();
    n->autorelease();
    return n;
  }
  LoggingNode(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}

  void onEnterTransitionStart(void* record) override {
    note(record ? "record" : "no-record");
    Node::onEnterTransitionStart(record);
  }
  void onEnter() override {
    Layer::onEnter();
    note(isRunning() ? "entered" : "entered-not-running");
  }
  void onEnterTransitionDidFinish() override {
    Layer::onEnterTransitionDidFinish();
    note("finish");
  }
  void onExitTransitionDidStart() override {
    note("exit-start");
    Layer::onExitTransitionDidStart();
  }
  void onExit() override {
    note("exit");
    Layer::onExit();
  }
  void cleanup() override {
    note("cleanup");
    Layer::cleanup();
  }
  const std::string& name() const { return name_; }

 protected:
  void onEnterBeforeChildren() override {
    Layer::onEnterBeforeChildren();
    note("before-children");
  }
  void note(const char* what) { log_->push_back(name_ + ":" + what); }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// A scene version of the logger.
class LoggingScene : public Scene {
 public:
  static LoggingScene* create(std::string name, std::vector<std::string>* log) {
    auto* s = new LoggingScene(std::move(name), log);
    s->init();
    s->autorelease();
    return s;
  }
  LoggingScene(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  void onEnter() override {
    Scene::onEnter();
    log_->push_back(name_ + ":entered");
  }
  void onEnterTransitionDidFinish() override {
    Scene::onEnterTransitionDidFinish();
    log_->push_back(name_ + ":finish");
  }
  void onExitTransitionDidStart() override {
    log_->push_back(name_ + ":exit-start");
    Scene::onExitTransitionDidStart();
  }
  void onExit() override {
    log_->push_back(name_ + ":exit");
    Scene::onExit();
  }
  void cleanup() override {
    log_->push_back(name_ + ":cleanup");
    Scene::cleanup();
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

}  // namespace trestle
