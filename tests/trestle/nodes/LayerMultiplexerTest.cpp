/*
 * Checks a node that holds several layers and has just one of them in the tree at a time, and the
 * record that passes from the outgoing layer to the incoming one. A layer stores a record on
 * itself and calls switchTo(); the multiplexer moves the record to the new layer, which reads it
 * in its entry hook. The panels write their hooks to a shared log, so a test compares whole
 * sequences. Tests that look only at the switch clear the log after the scene has started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/trestle/runtime/EngineWorld.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/testing/DeathWatch.h"
#include "trestle/testing/LogCapture.h"

namespace trestle {
namespace {

using Log = std::vector<std::string>;

// A panel that takes records: it releases a Ref carried in the payload
// (the "pointer payload it owns") and lets the base free the record.
class Panel : public Layer {
 public:
  static Panel* make(int id, Log* log) {
    auto* p = new Panel(id, log);
    p->init();
    return p;  // plain new: the caller hands the creation reference over
  }
  Panel(int id, Log* log) : id_(id), log_(log) {}
  void onEnterTransitionStart(void* data) override {
    auto* record = static_cast<TransitionRecord*>(data);
    if (!record) {
      log_->push_back(std::to_string(id_) + " got null");
    } else {
      log_->push_back(std::to_string(id_) + " got record from " + std::to_string(record->id));
      // The payload carries one reference with it, and the receiving panel gives it up here.
      // Without this the payload would leak.
      if (record->payload) reinterpret_cast<Ref*>(record->payload)->release();
    }
    // The base call comes last because it frees the record: the id and the payload must be read
    // before it.
    Layer::onEnterTransitionStart(data);
  }
  void onEnter() override {
    Layer::onEnter();
    log_->push_back(std::to_string(id_) + " entered");
  }
  void onExit() override {
    log_->push_back(std::to_string(id_) + " exited");
    Layer::onExit();
  }
  // What a sender does: store a record on itself, then switch.
  void sendTo(LayerMultiplexer* mux, unsigned to, Ref* payload) {
    // The panel's own id goes in as the sender, and the payload pointer travels as an integer.
    // From here on the sender must not release the payload.
    setOnEnterTransitionData(new TransitionRecord{id_, reinterpret_cast<intptr_t>(payload)});
    mux->switchTo(to);
  }

 private:
  int id_;
  Log* log_;
};

class LayerMultiplexerTest : public EngineWorld {
 protected:
  // Three panels 0, 1, 2 on a multiplexer at tag 0 of a scene.
  void build() {
    scene_ = Scene::create();
    for (int i = 0; i < 3; ++i) panels_.push_back(Panel::make(i, &log_));
    mux_ = LayerMultiplexer::create(panels_[0]);
    for (int i = 1; i < 3; ++i) mux_->addLayer(panels_[i]);
    // Releasing has to wait until the multiplexer holds all three, or a panel would be destroyed
    // before it was added.
    for (Panel* p : panels_) p->release();  // the multiplexer holds the only reference
    scene_->addChild(mux_, 0, 0);
  }
  Scene* scene_ = nullptr;
  LayerMultiplexer* mux_ = nullptr;
  std::vector<Panel*> panels_;
  Log log_;
};

TEST_F(LayerMultiplexerTest, RecordPassesFromAToBAndBToCGivesNull) {
  build();
  director().runWithScene(scene_);
  // Starting the scene has already logged panel 0 entering; only the switch is of interest below.
  log_.clear();
  auto* payload = new Ref;
  DeathWatch payloadFreed(payload);

  panels_[0]->sendTo(mux_, 1, payload);
  // The old panel exits first, then the new one gets the record, then it enters.
  EXPECT_EQ(log_, (Log{"0 exited", "1 got record from 0", "1 entered"}));
  EXPECT_TRUE(payloadFreed.destroyed());
  // The record was moved, not copied, so the sender no longer points at memory that the receiver
  // has freed.
  EXPECT_EQ(panels_[0]->getOnEnterTransitionData(), nullptr);
  EXPECT_EQ(mux_->getCurrentLayerId(), 1u);

  log_.clear();
  mux_->switchTo(2);  // panel 1 stored nothing
  EXPECT_EQ(log_, (Log{"1 exited", "2 got null", "2 entered"}));
  EXPECT_EQ(mux_->getNodeById(mux_->getCurrentLayerId()), panels_[2]);
}

TEST_F(LayerMultiplexerTest, SwitchWhileNotRunningMovesTheRecordAndEntersNothing) {
  build();
  // A payload of 0 means there is nothing to release, so only the record itself changes hands.
  panels_[0]->setOnEnterTransitionData(new TransitionRecord{0, 0});
  void* record = panels_[0]->getOnEnterTransitionData();
  mux_->switchTo(2);
  // The scene has not been started, so the switch changes parents and the current id but runs no
  // hooks. The record waits on panel 2 until the scene runs.
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(mux_->getCurrentLayerId(), 2u);
  EXPECT_EQ(panels_[2]->getOnEnterTransitionData(), record);
  EXPECT_EQ(panels_[0]->getOnEnterTransitionData(), nullptr);
  EXPECT_EQ(panels_[2]->parent(), mux_);
  EXPECT_EQ(panels_[0]->parent(), nullptr);

  director().runWithScene(scene_);
  EXPECT_EQ(log_, (Log{"2 got record from 0", "2 entered"}));
}

TEST_F(LayerMultiplexerTest, OutOfRangeSwitchIsRefusedAndLogged) {
  build();
  director().runWithScene(scene_);
  log_.clear();
  LogCapture capture;
  // Valid ids are 0 to 2, so 3 is the first one out of range. The refusal must leave panel 0
  // current and running.
  mux_->switchTo(3);
  EXPECT_TRUE(capture.contains("switchTo"));
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(mux_->getCurrentLayerId(), 0u);
  EXPECT_EQ(mux_->getNodeById(3), nullptr);
  EXPECT_TRUE(panels_[0]->isRunning());
}

TEST_F(LayerMultiplexerTest, ReplacingTheSceneFreesTheMultiplexerAndEveryLayer) {
  build();
  director().runWithScene(scene_);
  DeathWatch watch;
  watch.watch(mux_);
  // Panels 1 and 2 were never in the tree, so they are freed only if the multiplexer lets go of
  // its hidden layers too.
  for (Panel* p : panels_) watch.watch(p);
  director().replaceScene(Scene::create());
  frames.step();
  EXPECT_TRUE(watch.destroyed());
}

}  // namespace
}  // namespace trestle
