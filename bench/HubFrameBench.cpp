// Cost of the in-game scene at rest and of a panel switch: the scene with
// all 67 panels built, the status bar, the bottom bar, the banner and the
// hub showing with its panorama, header and ticker, in a 720 x 1280 window
// (pictures at their default size; no image files are read).
//
//   BM_HubFrame               one iteration = one director frame with the
//                             hub showing and nothing to do but its timers,
//                             the ticker's actions and the visit.
//                             allocs_per_quiet_frame, the headline, counts
//                             the heap allocations (operator new, counted
//                             by this program's own) per quiet frame:
//                             target 0. A frame in which the stamina clock
//                             moves (once a second; its countdown labels
//                             take a new text, and a point gained redraws
//                             the stamina bars) or any text is laid out (a
//                             new ticker message, with its actions) is not
//                             quiet: those are counted apart (busy_frames,
//                             allocs_per_busy_frame).
//                             frame_us repeats the cost from the bench's own
//                             clock; fit_in_16.7ms says how many such frames
//                             fit in one frame at 60 per second.
//   BM_FirstFrameAfterSwitch  one iteration = a switch from another panel
//                             to panel `id` and the frame that follows it
//                             (the outgoing panel leaves, the incoming one
//                             builds its screen and enters). The way back
//                             is made outside the timing.
//   BM_SceneAssembly          one iteration = a new in-game scene with its 67
//                             panels, replacing the old one (the fight's end).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "bench/support/AllocationCounter.h"
#include "control/PanelSwitch.h"
#include "core/GameCopyData.h"
#include "core/GlobalUserData.h"
#include "core/UserInfoRecords.h"
#include "hub/InGameScene.h"
#include "net/protocol/AnalyPackange.h"
#include "net/link/TcpClient.h"
#include "trestle/assets/SpriteFrame.h"
#include "trestle/assets/SpriteFrameCache.h"
#include "trestle/assets/TextMetrics.h"
#include "trestle/assets/Texture.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/base/Log.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DisplaySurface.h"

namespace {

using trestle::Director;

constexpr double kFrame = 1.0 / 60;

// A logged-in player past the tutorial, with the chapter list and three
// system messages for the ticker; the window and the hub's frames.
void setUpWorld() {
  static bool done = false;
  if (done) return;
  done = true;
  trestle::setLogToStderr(false);
  trestle::DisplaySurface& surface = trestle::DisplaySurface::shared();
  surface.setFrameSize(720, 1280);
  surface.setDesignResolutionSize(720, 1280, trestle::ResolutionPolicy::ExactFit);
  Director::instance().setSurface(&surface);

  trestle::Texture* panorama =
      trestle::Texture::createForFile("mainMenu/mainMenuBg.jpg", trestle::Size(2160, 1280));
  trestle::SpriteFrameCache::instance().addFrame(
      trestle::SpriteFrame::create(panorama, trestle::Rect(0, 0, 2160, 1280)), "mainMenu/mainMenuBg.jpg");
  trestle::Texture* badge = trestle::Texture::createForFile("designation3.png", trestle::Size(80, 40));
  trestle::SpriteFrameCache::instance().addFrame(
      trestle::SpriteFrame::create(badge, trestle::Rect(0, 0, 80, 40)), "designation3.png");

  GlobalUserData* g = GlobalUserData::getInstance();
  auto* user = new tagUserInfo();
  user->nUserID = 7001;
  user->cbLevel = 30;
  user->nTired = 40;
  user->nTiredSecond = 200;
  user->cbMaxTired = 80;
  user->nGold = 500;
  user->nSilver = 90000;
  user->cbCaption = 3;
  std::strncpy(user->szName, "bench", sizeof user->szName);
  g->userData = user;
  g->gameCopyData = new GameCopyData();
  g->bGuideOver = true;
  g->newStep = 255;
  g->bLoginUI = false;
  g->musicOn = false;
  g->systemMessages = {"first message", "second message", "third message"};
}

void tick() {
  Director::instance().tick(kFrame);
}

// The log-in's scene, run until the hub shows.
void openHub() {
  InGameScene::open();
  for (int i = 0; i < 3 && currentPanelId() != 65; ++i) tick();
}

// Counts the texts laid out while it is installed (every layout asks for
// the line height once); the measures are the default ones.
struct TextCounter : trestle::TextMetrics {
  TextCounter() { trestle::TextMetrics::install(this); }
  ~TextCounter() override { trestle::TextMetrics::install(nullptr); }
  float lineHeight(float fontSize) const override {
    ++layouts;
    return TextMetrics::lineHeight(fontSize);
  }
  mutable long long layouts = 0;
};

void reportFrame(benchmark::State& state, double seconds) {
  const double us = seconds * 1e6 / static_cast<double>(state.iterations());
  state.counters["frame_us"] = us;
  state.counters["fit_in_16.7ms"] = us > 0 ? (kFrame * 1e6) / us : 0;
}

void BM_HubFrame(benchmark::State& state) {
  setUpWorld();
  openHub();
  if (currentPanelId() != 65) state.SkipWithError("the hub does not show");
  for (int i = 0; i < 120; ++i) tick();  // two seconds first: the frame's reused storage has grown to this scene
  TextCounter texts;
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  double seconds = 0;
  long long quietFrames = 0, quietAllocations = 0, busyFrames = 0, busyAllocations = 0;
  for (auto _ : state) {
    const long long laidOut = texts.layouts;
    const int clock = user->nTiredSecond, stamina = user->nTired;
    const long long before = benchsupport::allocationCount();
    const auto start = std::chrono::steady_clock::now();
    tick();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long long allocations = benchsupport::allocationCount() - before;
    if (texts.layouts == laidOut && user->nTiredSecond == clock && user->nTired == stamina) {
      ++quietFrames;
      quietAllocations += allocations;
    } else {
      ++busyFrames;
      busyAllocations += allocations;
    }
  }
  reportFrame(state, seconds);
  auto mean = [](long long total, long long frames) {
    return frames > 0 ? static_cast<double>(total) / static_cast<double>(frames) : 0.0;
  };
  state.counters["allocs_per_quiet_frame"] = mean(quietAllocations, quietFrames);
  state.counters["allocs_per_busy_frame"] = mean(busyAllocations, busyFrames);
  state.counters["busy_frames"] = static_cast<double>(busyFrames);
}
BENCHMARK(BM_HubFrame);

void BM_FirstFrameAfterSwitch(benchmark::State& state) {
  setUpWorld();
  openHub();
  const int target = static_cast<int>(state.range(0));
  const int away = target == 65 ? 40 : 65;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    switchPanel(away);
    tick();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    switchPanel(target);
    tick();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (currentPanelId() != target) state.SkipWithError("the panel does not show");
  reportFrame(state, seconds);
}
// The hub (rebuilt on every entry), the task rewards (a panel on the common
// base with a paged list) and a panel that stands as a placeholder.
BENCHMARK(BM_FirstFrameAfterSwitch)->Arg(65)->Arg(30)->Arg(40);

void BM_SceneAssembly(benchmark::State& state) {
  setUpWorld();
  openHub();
  for (auto _ : state) {
    InGameScene::openAt(40);
    tick();
  }
}
BENCHMARK(BM_SceneAssembly);

}  // namespace
