// The fight layer on the largest battle record (12 cards, 30 rounds of 12
// actions, 6 targets and 24 status changes each), every animation frame in
// the cache:
//
//   BM_FightTimelineBuild  building the wave's whole timeline at once
//                          (every step, number label and status picture
//                          made ahead), the work a wave's start spreads
//                          over frames;
//                          steps says how many marked steps it made and
//                          frames_of_16.7ms how many frames at 60 per
//                          second the build takes;
//   BM_FightFrameMidWave   one director frame at 60 per second and speed 1
//                          (1.2) in the middle of that wave; frame_us
//                          repeats the time from the bench's own clock and
//                          share_of_16.7ms is the frame's part of one frame
//                          at 60 per second (far below 1 is the goal);
//   BM_FightWaveChange     the change to the next wave as the game makes it,
//                          the last wave's timeline freed included:
//                          wave_change_ms is the slowest frame of the
//                          change, beside frame_ms, one frame at 60 per
//                          second (the goal: at most that);
//   BM_FightFirstWave      the fight scene opened as the start reply opens
//                          it (behind the fade, over the scene it
//                          replaces): first_wave_ms is the slowest frame
//                          from the opening frame until the first wave's
//                          timeline runs, beside frame_ms; frames says how
//                          many frames that takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "battle/BattleScreens.h"
#include "battle/FightLayer.h"
#include "battle/FightScene.h"
#include "support/FightWorld.h"
#include "trestle/actions/Action.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void BM_FightTimelineBuild(benchmark::State& state) {
  fightworld::setUp();
  const BattleInfo record = fightworld::maximalRecord();
  size_t steps = 0;
  double spent = 0;
  long builds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FightLayer* layer = fightworld::startFight(record, 0);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    layer->initHeroAction();
    spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++builds;
    steps = layer->marks().size();
  }
  state.counters["steps"] = static_cast<double>(steps);
  // The frame that starts the wave carries the build: in frames at 60 a second.
  state.counters["frames_of_16.7ms"] = builds ? spent / static_cast<double>(builds) / kFrame : 0;
  fightworld::tearDown();
}
BENCHMARK(BM_FightTimelineBuild)->Unit(benchmark::kMillisecond);

// Starts the wave and plays it to its middle.
FightLayer* middleOfTheWave(const BattleInfo& record, double* length) {
  FightLayer* layer = fightworld::startFight(record, 0);
  while (!layer->timeline()) trestle::Director::instance().tick(kFrame);
  const double gameLength = layer->timeline()->duration();
  *length = gameLength;
  // Half a second a tick on the way there (actions take long steps whole).
  constexpr double kStride = 0.5;
  const int strides = static_cast<int>(gameLength / 2 / 1.2 / kStride);
  for (int i = 0; i < strides; ++i) trestle::Director::instance().tick(kStride);
  return layer;
}

void BM_FightFrameMidWave(benchmark::State& state) {
  fightworld::setUp();
  const BattleInfo record = fightworld::maximalRecord();
  double length = 0;
  FightLayer* layer = middleOfTheWave(record, &length);
  int played = 0;
  double spent = 0;
  long frames = 0;
  for (auto _ : state) {
    // Stay within a minute of the middle: start again when past it.
    if (++played > 3000) {
      state.PauseTiming();
      layer = middleOfTheWave(record, &length);
      played = 0;
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    trestle::Director::instance().tick(kFrame);
    spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++frames;
  }
  const double perFrame = frames ? spent / static_cast<double>(frames) : 0;
  state.counters["frame_us"] = perFrame * 1e6;
  state.counters["share_of_16.7ms"] = perFrame / kFrame;
  state.counters["wave_s"] = length;
  state.counters["running"] = static_cast<double>(layer->runningActionCount());
  fightworld::tearDown();
}
BENCHMARK(BM_FightFrameMidWave)->Unit(benchmark::kMicrosecond);

// The wave change as the game makes it: the first wave played to its end,
// the next wave's record handed over as its reply does (the map climbs for
// the three-wave record first), and frames stepped until the next
// timeline runs and the last one is freed. The slowest of those frames is
// the change (the frame's autorelease drain included).
double waveChangeFrame(const BattleInfo& first, const BattleInfo& next) {
  FightLayer* layer = fightworld::startFight(first, 0);
  if (!fightworld::playToEnd(layer, 0.5, 100000)) std::abort();
  const trestle::Action* old = layer->timeline();
  layer->setFightData(next);
  layer->mapMoveStart();
  double slowest = 0;
  for (int i = 0; i < 600 && (layer->timeline() == old || layer->waveChanging()); ++i) {
    const auto start = std::chrono::steady_clock::now();
    trestle::Director::instance().tick(kFrame);
    slowest =
        std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  if (layer->timeline() == old || layer->waveChanging()) std::abort();
  return slowest;
}

// One iteration per run of `slowestFrame` (its slowest frame, in seconds,
// is the iteration's time); their mean in ms printed as `counter` beside
// frame_ms.
template <typename SlowestFrame>
void reportSlowestFrames(benchmark::State& state, const char* counter, SlowestFrame slowestFrame) {
  double spent = 0;
  long runs = 0;
  for (auto _ : state) {
    const double s = slowestFrame();
    state.SetIterationTime(s);
    spent += s;
    ++runs;
  }
  state.counters[counter] = runs ? spent / static_cast<double>(runs) * 1e3 : 0;
  state.counters["frame_ms"] = kFrame * 1e3;
}

void BM_FightWaveChange(benchmark::State& state) {
  fightworld::setUp();
  const BattleInfo first = fightworld::maximalRecord();
  BattleInfo next = first;
  next.cbCurrentWave = 2;
  reportSlowestFrames(state, "wave_change_ms", [&] { return waveChangeFrame(first, next); });
  fightworld::tearDown();
}
BENCHMARK(BM_FightWaveChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The opening as the game makes it: a scene runs (the hub), the start
// reply's handler makes the fight scene and hands it to the director in
// one frame, which the same frame swaps in; then frames until the first
// wave's timeline runs. The slowest of those frames (its autorelease drain
// included), and in *frames how many there were.
double firstWaveFrame(const BattleInfo& record, int* frames) {
  trestle::Director& director = trestle::Director::instance();
  director.purge();
  trestle::AutoreleasePool::current().drain();
  director.runWithScene(trestle::Scene::create());
  director.tick(kFrame);
  BattleScreens screens;
  double slowest = 0;
  *frames = 0;
  auto frame = [&](bool opening) {
    const auto start = std::chrono::steady_clock::now();
    if (opening) screens.openFightScene(record, 22);
    director.tick(kFrame);
    slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    ++*frames;
  };
  auto running = [] {
    const FightScene* scene = FightScene::current();
    const FightLayer* layer = scene ? scene->getFightLayer() : nullptr;
    return layer && layer->timeline() && !layer->waveChanging();
  };
  frame(true);
  while (!running() && *frames < 600) frame(false);
  if (!running()) std::abort();
  return slowest;
}

void BM_FightFirstWave(benchmark::State& state) {
  fightworld::setUp();
  const BattleInfo record = fightworld::maximalRecord();
  int frames = 0;
  reportSlowestFrames(state, "first_wave_ms", [&] { return firstWaveFrame(record, &frames); });
  state.counters["frames"] = frames;
  fightworld::tearDown();
}
BENCHMARK(BM_FightFirstWave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
