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
//                          at 60 per second (far below 1 is the goal);
//   BM_FightWaveChange     the change to the next wave as the game makes it,
//                          the last wave's timeline freed included:
//                          wave_change_ms is the slowest frame of the
//                          change, beside frame_ms, one frame at 60 per
//                          second (the goal: at most that).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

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

void BM_FightWaveChange(benchmark::State& state) {
  fightworld::setUp();
  const BattleInfo first = fightworld::maximalRecord();
  BattleInfo next = first;
  next.cbCurrentWave = 2;
  double spent = 0;
  long changes = 0;
  for (auto _ : state) {
    const double s = waveChangeFrame(first, next);
    state.SetIterationTime(s);
    spent += s;
    ++changes;
  }
  state.counters["wave_change_ms"] = changes ? spent / static_cast<double>(changes) * 1e3 : 0;
  state.counters["frame_ms"] = kFrame * 1e3;
  fightworld::tearDown();
}
BENCHMARK(BM_FightWaveChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
