// The fight layer on the largest battle record (12 cards, 30 rounds of 12
// actions, 6 targets and 24 status changes each), every animation frame in
// the cache:
//
//   BM_FightTimelineBuild  building the wave's whole timeline (every step,
//                          number label and status picture made ahead),
//                          done once per wave in the frame that starts it;
//                          steps says how many marked steps it made and
//                          frames_of_16.7ms how many frames at 60 per
//                          second the build takes;
//   BM_FightFrameMidWave   one director frame at 60 per second and speed 1
//                          (1.2) in the middle of that wave; frame_us
//                          repeats the time from the bench's own clock and
//                          share_of_16.7ms is the frame's part of one frame
//                          at 60 per second (far below 1 is the goal).
#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/FightLayer.h"
#include "support/FightWorld.h"
#include "trestle/actions/Action.h"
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

}  // namespace
