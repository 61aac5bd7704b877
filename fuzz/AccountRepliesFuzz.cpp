// Arbitrary text as the account service's answer to the two e-mail account
// popups (binding an account, changing its password), each showing on a
// headless scene as the system menu opens it. Byte 0 picks the popup; the
// rest is the reply. The popup acts on the code it reads (toasts, storing
// the account, closing); the scene is emptied after each input and no
// object of the scene graph may outlive it.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/GlobalUserData.h"
#include "entry/AccountPopup.h"
#include "entry/BandName.h"
#include "entry/ModifyPW.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/base/Ref.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DisplaySurface.h"
#include "trestle/services/KeyValueStore.h"

namespace {

void answer(trestle::Scene* scene, bool modify, const std::string& reply) {
  AccountPopup* popup = nullptr;
  if (modify) {
    popup = new ModifyPW();
  } else {
    popup = new BandName();
  }
  scene->addChild(popup, 1);
  popup->release();
  popup->parseData(reply.c_str());
  trestle::Director::instance().tick(0.1);
  scene->removeAllChildren(true);
  trestle::AutoreleasePool::drainAll();
  GlobalUserData::distroyInstance();
}

trestle::Scene* setUp() {
  fuzzsupport::writableDirectory();
  trestle::KeyValueStore::instance().setPersistent(false);
  trestle::DisplaySurface& surface = trestle::DisplaySurface::shared();
  surface.setFrameSize(720, 1280);
  surface.setDesignResolutionSize(720, 1280, trestle::ResolutionPolicy::ShowAll);
  trestle::Director& director = trestle::Director::instance();
  director.setSurface(&surface);
  trestle::Scene* scene = trestle::Scene::create();
  director.runWithScene(scene);
  director.tick(0);
  // Every path once, so the caches the popups and toasts fill are full
  // before objects are counted.
  for (bool modify : {false, true})
    for (int code : {0, 1, 11, 12, 13})
      answer(scene, modify, "<r><result code=\"" + std::to_string(code) + "\"/><acc imei=\"i\"/></r>");
  return scene;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::quiet();
  static trestle::Scene* const scene = setUp();
  static const long liveBefore = (trestle::AutoreleasePool::drainAll(), trestle::Ref::liveCount());
  if (size < 1 || size > (256u << 10)) return 0;
  const std::string reply(reinterpret_cast<const char*>(data + 1), size - 1);

  answer(scene, data[0] & 1, reply);
  fuzzsupport::check(trestle::Ref::liveCount() == liveBefore);
  return 0;
}
