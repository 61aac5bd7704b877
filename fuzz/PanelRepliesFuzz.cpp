// Server replies, and web-service replies, handed to the screens they are
// for: the in-game scene runs with every panel of the panel map in its
// multiplexer and the sample tables loaded, so the reply handlers find
// their panel showing and its reply code runs on what the fuzzer wrote.
// Fights are only recorded (the fight playback has its own target); the
// world is built again for every input, so a finding replays alone.
//
// Input: byte 0 is the panel shown first (modulo the panel count), then
// records, each a 16-bit little-endian length and that many bytes. A
// record's first byte, modulo 4, says what the rest is:
//   0  a server reply, as FuzzReplies.h reads it;
//   1  a web-service reply's text, to the showing panel when it takes them
//      (the mall's order reply, whose id goes on to the payment);
//   2  a switch to the panel its next byte names;
//   3  a tap at the point its next two bytes name, in 256ths of the
//      window's width and height (so that popups such as the hub's chat
//      open, and the replies for them find them).
// A frame passes after each record.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzReplies.h"
#include "FuzzSupport.h"
#include "control/PanelIds.h"
#include "control/PanelMap.h"
#include "control/PanelRegistry.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/TableLoadOrder.h"
#include "net/commands/BattleInfo.h"
#include "net/protocol/AnalyPackange.h"
#include "net/seams/FightFlag.h"
#include "net/seams/FightScreens.h"
#include "net/web/IWebRequestSink.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/assets/SpriteFrame.h"
#include "trestle/assets/SpriteFrameCache.h"
#include "trestle/assets/Texture.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/base/Ref.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DisplaySurface.h"
#include "trestle/runtime/Touch.h"
#include "trestle/runtime/TouchDispatcher.h"
#include "trestle/services/KeyValueStore.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr size_t kMaxInput = 1 << 16;
constexpr float kWidth = 720;
constexpr float kHeight = 1280;

void setSurface() {
  trestle::DisplaySurface& surface = trestle::DisplaySurface::shared();
  surface.setFrameSize(kWidth, kHeight);
  surface.setDesignResolutionSize(kWidth, kHeight, trestle::ResolutionPolicy::ShowAll);
  trestle::Director::instance().setSurface(&surface);
}

bool setUp() {
  fuzzsupport::quiet();
  fuzzsupport::writableDirectory();
  trestle::KeyValueStore::instance().setPersistent(false);
  trestle::FileSystem::instance().setAssetRoots({GAME_REPO_ASSETS "/"});
  loadAllTables(*LMMemData::GetInstance(), [](std::vector<TalkInfo>&&) {}, [](int) {});
  setSurface();
  return true;
}

void addFrame(const std::string& name, float w, float h) {
  trestle::Texture* texture = trestle::Texture::createForFile(name, trestle::Size(w, h));
  trestle::SpriteFrameCache::instance().addFrame(trestle::SpriteFrame::create(texture, trestle::Rect(0, 0, w, h)),
                                                  name);
}

// The sprite frames the panels name in the registry (their own and their
// header's captions), which the edition's sheets would hold; images need
// no such step, any image exists (the manifest's size, else a default).
void addPanelFrames() {
  for (const PanelDesc* desc : PanelRegistry::instance().all()) {
    for (const std::string& frame : desc->frames) addFrame(frame, 64, 64);
    for (const char* caption : {desc->left, desc->mid, desc->right})
      if (caption) addFrame(std::string(caption) + ".png", 100, 40);
  }
}

void enterGame(uint8_t firstPanel, RecordingFightScreens& fights) {
  addPanelFrames();
  isFight = false;
  GlobalUserData::getInstance()->bGuideOver = true;
  trestle::Scene* scene = trestle::Scene::create();
  trestle::LayerMultiplexer* panels = trestle::LayerMultiplexer::create(trestle::Layer::create());
  PanelMap::addPanels(panels);
  FightScreens::install(&fights);  // over the fight scene the panel map installs
  scene->addChild(panels, 0, AnalyPackange::kMultiplexerTag);
  trestle::Director& director = trestle::Director::instance();
  director.runWithScene(scene);
  panels->switchTo(firstPanel % PanelId::kCount);
  director.tick(kFrame);
}

// The in-game multiplexer of the running scene, looked up again each time:
// a reply may have replaced the scene (null then).
trestle::LayerMultiplexer* inGamePanels() {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  return scene ? dynamic_cast<trestle::LayerMultiplexer*>(scene->getChildByTag(AnalyPackange::kMultiplexerTag))
               : nullptr;
}

void switchPanel(uint8_t id) {
  if (trestle::LayerMultiplexer* panels = inGamePanels()) panels->switchTo(id % PanelId::kCount);
}

void webReply(const uint8_t* data, size_t size) {
  trestle::LayerMultiplexer* panels = inGamePanels();
  auto* sink = panels ? dynamic_cast<IWebRequestSink*>(panels->getNodeById(panels->getCurrentLayerId())) : nullptr;
  if (!sink) return;
  const std::string text(reinterpret_cast<const char*>(data), size);
  sink->onWebRequestRet(text.c_str(), "");
}

void tap(uint8_t x, uint8_t y) {
  trestle::Director& director = trestle::Director::instance();
  const trestle::Point gl(x * kWidth / 256, y * kHeight / 256);
  auto* touch = new trestle::Touch(1, director.convertToView(gl));
  director.touches().began(touch);
  director.touches().ended(touch);
  touch->release();
}

void play(const uint8_t* data, size_t size) {
  while (size >= 3) {
    const size_t length = static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8;
    data += 2;
    size -= 2;
    const size_t n = length < size ? length : size;
    if (n > 0) {
      switch (data[0] % 4) {
        case 0:
          fuzzreplies::dispatch(data + 1, n - 1);
          break;
        case 1:
          webReply(data + 1, n - 1);
          break;
        case 2:
          if (n > 1) switchPanel(data[1]);
          break;
        default:
          if (n > 2) tap(data[1], data[2]);
          break;
      }
    }
    data += n;
    size -= n;
    trestle::Director::instance().tick(kFrame);
  }
}

void leaveGame(RecordingFightScreens& fights) {
  trestle::Director::instance().purge();
  setSurface();
  if (AnalyPackange::hasInstance()) AnalyPackange::destroyInstance();
  // The caches hold what the panels loaded; emptied, every object left
  // alive is one the scene lost.
  trestle::SpriteFrameCache::instance().removeAll();
  trestle::TextureCache::instance().removeAllTextures();
  trestle::AutoreleasePool::drainAll();
  fuzzreplies::dropRequests();
  fights.lastRecord.reset();
  isFight = false;
  GlobalUserData::distroyInstance();
}

}  // namespace

// libFuzzer's own leak check after each input is off here: the world's
// containers keep what they grew to between inputs (touch handler lists,
// node snapshots, the log-in state), so nearly every input frees less than
// it took and would be followed by a whole-heap scan, three quarters of the
// run's time. Objects of the scene graph are counted after every input
// instead, and the heap is still checked for leaks when the run ends.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> args(*argv, *argv + *argc);
  static char noLeakCheck[] = "-detect_leaks=0";
  args.insert(args.begin() + 1, noLeakCheck);
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = setUp();
  (void)ready;
  static RecordingFightScreens fights;
  if (size < 1 || size > kMaxInput) return 0;
  enterGame(data[0], fights);
  play(data + 1, size - 1);
  leaveGame(fights);
  // No object of the scene graph outlives the scene.
  fuzzsupport::check(trestle::Ref::liveCount() == 0);
  return 0;
}
