#pragma once
// The headless world (HeadlessTest: fresh singletons, 720 x 1280 design
// surface, manual clock, leak check) with a touch injector on its frame
// driver and short-hands for the director, used by the engine's own tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trestle/nodes/Layer.h"
#include "trestle/nodes/Node.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/runtime/TouchDispatcher.h"
#include "trestle/testing/CaseName.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TouchInjector.h"

namespace trestle {

class EngineWorld : public HeadlessTest {
 protected:
  Director& director() { return Director::instance(); }
  Scheduler& scheduler() { return Director::instance().scheduler(); }

  // A scene that is already running.
  Scene* runScene() {
    Scene* s = Scene::create();
    director().runWithScene(s);
    return s;
  }

  TouchInjector touch_{&frames};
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
