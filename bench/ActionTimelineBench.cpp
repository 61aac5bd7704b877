// Cost of playing a fight-sized timeline: one sequence of 2,000 steps on
// one layer, the way a wave is played (every step built before it runs),
// with its calls starting attacks, effect frames, floating numbers and bar
// moves on six cards, at 60 frames a second and the top speed (3.5).
//
//   BM_TimelineFrame  one iteration = one director frame (actions, timers,
//                     visit, pool drain). Time is the cost per frame;
//                     frame_us repeats it from the bench's own clock and
//                     fit_in_16.7ms says how many such frames fit in one
//                     frame at 60 per second (far above 1 is the goal). When
//                     the timeline ends a new one is built outside the timing.
//   BM_TimelineBuild  building the 2,000-step sequence (done once per wave,
//                     in the frame that starts it).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/FrameAnimation.h"
#include "trestle/actions/InstantActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/actions/ProgressActions.h"
#include "trestle/actions/RotateActions.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/assets/SpriteFrame.h"
#include "trestle/assets/Texture.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/ProgressBar.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"

namespace {

using namespace trestle;

constexpr int kGroups = 250;  // of 8 steps: 2,000 steps
constexpr float kUnit = 0.04f;
constexpr double kFrame = 1.0 / 60;

// Six cards, each with an effect sprite, a floating number and an HP bar.
struct Battlefield {
  Layer* layer = nullptr;
  std::vector<Node*> cards;
  std::vector<Sprite*> effects;
  std::vector<Node*> numbers;
  std::vector<ProgressBar*> bars;
  std::vector<RefPtr<SpriteFrame>> frames;  // one effect's 8 frames

  void build() {
    Director::instance().purge();
    AutoreleasePool::current().drain();
    Scene* scene = Scene::create();
    layer = Layer::create();
    scene->addChild(layer);
    Texture* sheet = Texture::createForFile("animation/effect.png", Size(1024, 128));
    for (int f = 0; f < 8; ++f)
      frames.emplace_back(SpriteFrame::create(sheet, Rect(128.0f * f, 0, 128, 128)));
    for (int i = 0; i < 6; ++i) {
      Node* card = Node::create();
      card->setPosition(120.0f * (i % 3 + 1), i < 3 ? 320.0f : 960.0f);
      layer->addChild(card);
      Sprite* effect = Sprite::createWithFrame(frames[0].get());
      effect->setVisible(false);
      card->addChild(effect);
      Node* number = Node::create();
      number->setVisible(false);
      layer->addChild(number, 100);
      ProgressBar* bar =
          ProgressBar::create(Sprite::createWithTexture(Texture::createForFile("hp.png", Size(90, 8))));
      bar->setPercentage(99);
      card->addChild(bar);
      cards.push_back(card);
      effects.push_back(effect);
      numbers.push_back(number);
      bars.push_back(bar);
    }
    Director::instance().runWithScene(scene);
    Director::instance().scheduler().setTimeScale(3.5f);
  }

  // The steps of one action of the record, as the fight layer lays them out.
  void appendGroup(int g, std::vector<Action*>& steps) {
    Node* actor = cards[static_cast<size_t>(g % 6)];
    size_t target = static_cast<size_t>((g + 3) % 6);
    Point home = actor->position();
    Point aim = cards[target]->position();
    Sprite* effect = effects[target];
    Node* number = numbers[target];
    ProgressBar* bar = bars[target];
    std::vector<SpriteFrame*> list;
    for (auto& f : frames) list.push_back(f.get());
    Action* attack = Sequence::create(
        RotateBy::create(5 * kUnit, 10),
        Parallel::create(MoveTo::create(4 * kUnit, aim), RotateBy::create(4 * kUnit, -10)),
        Parallel::create(MoveBy::create(5 * kUnit, Point(0, -26)), RotateBy::create(5 * kUnit, 30)),
        Parallel::create(RotateBy::create(4 * kUnit, -30), MoveTo::create(4 * kUnit, home)));
    Action* flash =
        Sequence::create(Show::create(), FrameAnimation::create(list, kUnit, 1, true), Hide::create());
    Action* floating = Sequence::create(
        Show::create(),
        Parallel::create(MoveBy::create(2 * kUnit, Point(0, 25)), ScaleTo::create(2 * kUnit, 0.8f)),
        Parallel::create(MoveBy::create(3 * kUnit, Point(0, -25)), ScaleTo::create(3 * kUnit, 1)),
        Parallel::create(MoveBy::create(29 * kUnit, Point(0, 150)), FadeOut::create(29 * kUnit)),
        Hide::create(), MoveBy::create(0, Point(0, -150)));
    Action* hp = ProgressTo::create(kUnit, static_cast<float>(1 + (g * 37) % 98));
    steps.push_back(
        Call::create([actor, attack = RefPtr<Action>(attack)](Node*) { actor->runAction(attack.get()); }));
    steps.push_back(Delay::create(9 * kUnit));
    steps.push_back(
        Call::create([effect, flash = RefPtr<Action>(flash)](Node*) { effect->runAction(flash.get()); }));
    steps.push_back(Call::create(
        [number, floating = RefPtr<Action>(floating)](Node*) { number->runAction(floating.get()); }));
    steps.push_back(Call::create([bar, hp = RefPtr<Action>(hp)](Node*) { bar->runAction(hp.get()); }));
    steps.push_back(Parallel::create(Delay::create(8 * kUnit), Call::create([](Node*) {})));
    steps.push_back(Delay::create(2 * kUnit));
    steps.push_back(Call::create([](Node*) {}));
  }

  Action* timeline() {
    std::vector<Action*> steps;
    steps.reserve(kGroups * 8);
    for (int g = 0; g < kGroups; ++g) appendGroup(g, steps);
    return Sequence::createFromVector(steps);
  }
};

void BM_TimelineFrame(benchmark::State& state) {
  Battlefield field;
  field.build();
  field.layer->runAction(field.timeline());
  int64_t frames = 0;
  double ticking = 0;  // seconds spent in tick()
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    Director::instance().tick(kFrame);
    ticking += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ++frames;
    if (field.layer->runningActionCount() == 0) {
      state.PauseTiming();
      field.layer->runAction(field.timeline());
      state.ResumeTiming();
    }
  }
  double perFrame = frames > 0 ? ticking / static_cast<double>(frames) : 0;
  state.counters["frame_us"] = perFrame * 1e6;
  state.counters["fit_in_16.7ms"] = perFrame > 0 ? kFrame / perFrame : 0;
  state.counters["running"] = static_cast<double>(field.layer->runningActionCount());
  Director::instance().purge();
  AutoreleasePool::current().drain();
}
BENCHMARK(BM_TimelineFrame)->Unit(benchmark::kMicrosecond);

void BM_TimelineBuild(benchmark::State& state) {
  Battlefield field;
  field.build();
  for (auto _ : state) {
    RefPtr<Action> timeline(field.timeline());
    benchmark::DoNotOptimize(timeline.get());
    state.PauseTiming();
    timeline = nullptr;
    AutoreleasePool::current().drain();
    state.ResumeTiming();
  }
  state.counters["steps"] = kGroups * 8;
  Director::instance().purge();
  AutoreleasePool::current().drain();
}
BENCHMARK(BM_TimelineBuild)->Unit(benchmark::kMillisecond);

}  // namespace
