#pragma once
// The invariants every panel of the panel registry holds, as one check over
// a whole registry: the id is in range and taken once, the class is named,
// nothing was refused, and the factory makes a panel that is a MainUi
// exactly when it is not registered plain, knows its own id, has captions
// that agree with the registration and show as frames in its header (a
// side caption is never a file), enters at its id, throws its screen away
// on leaving and frees everything it made. The registry's own tests check
// it against faulty panels; the panel map's test runs it over every panel
// of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ControlWorld.h"
#include "control/CMenuUi.h"
#include "control/MainUi.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/nodes/ImageItem.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Sprite.h"

namespace control_test {

inline bool sameCaption(const char* a, const char* b) {
  return (a == nullptr) == (b == nullptr) && (!a || std::strcmp(a, b) == 0);
}

inline bool isFileName(const char* caption) {
  return std::strchr(caption, '/') || std::strstr(caption, ".png") || std::strstr(caption, ".jpg");
}

class PanelRegistryTest : public ControlWorld {
 protected:
  // Declares what the panel's screen uses: its pictures and its captions
  // as frames (a middle caption naming a file as that image).
  void declare(const PanelDesc& d) {
    for (const std::string& image : d.images) assets().image(image, 64, 64);
    for (const std::string& frame : d.frames) assets().frame(frame, 64, 64);
    for (const char* c : {d.left, d.right})
      if (c) assets().frame(std::string(c) + ".png", 100, 40);
    if (d.mid) {
      if (isFileName(d.mid))
        assets().image(d.mid, 120, 40);
      else
        assets().frame(std::string(d.mid) + ".png", 100, 40);
    }
  }

  // The caption a header item shows: a frame name, an image file, or "".
  static std::string shownCaption(MainUi* ui, int tag) {
    auto* item = dynamic_cast<trestle::ImageItem*>(ui->headMenu()->getItemByTag(tag));
    if (!item || !item->normalImage()->childCount()) return "";
    auto* s = dynamic_cast<trestle::Sprite*>(item->normalImage()->children().at(0));
    if (!s) return "";
    if (!s->displayFrameName().empty()) return s->displayFrameName();
    return s->texture() ? s->texture()->name() : "";
  }
  static std::string expectedCaption(const char* c, bool middle) {
    if (!c) return "";
    return middle && isFileName(c) ? c : std::string(c) + ".png";
  }

  // Everything wrong with one registered panel; empty when it is sound.
  std::vector<std::string> problems(const PanelDesc& d) {
    std::vector<std::string> out;
    if (d.id < 0 || d.id >= PanelRegistry::kPanelCount) out.push_back("id outside 0..66");
    if (!d.className || !*d.className) out.push_back("no class name");
    if (!d.make) {
      out.push_back("no factory");
      return out;
    }
    for (const char* c : {d.left, d.right})
      if (c && isFileName(c)) out.push_back(std::string("side caption is not a frame name: ") + c);
    declare(d);
    trestle::AutoreleasePool::drainAll();
    long liveBefore = trestle::Ref::liveCount();
    {
      trestle::Layer* panel = d.make();
      if (!panel) {
        out.push_back("factory made nothing");
        return out;
      }
      auto* ui = dynamic_cast<MainUi*>(panel);
      if ((ui == nullptr) != d.plain)
        out.push_back(d.plain ? "registered plain but is a MainUi" : "not a MainUi");
      // A panel that names its id must name the one it is registered under,
      // or its header shows another panel's captions.
      if (ui && ui->panelId() != -1 && ui->panelId() != d.id)
        out.push_back("knows itself as panel " + std::to_string(ui->panelId()));
      if (ui && (!sameCaption(ui->getLeftStr(), d.left) || !sameCaption(ui->getMidStr(), d.mid) ||
                 !sameCaption(ui->getRight(), d.right)))
        out.push_back("captions differ from the registry");

      // The panel at its id in a multiplexer; the other ids are stand-ins.
      int layers = std::max(d.id + 1, 2);
      auto* mux = trestle::LayerMultiplexer::create(d.id == 0 ? panel : trestle::Layer::create());
      for (int i = 1; i < layers; ++i) mux->addLayer(i == d.id ? panel : trestle::Layer::create());
      panel->release();
      scene->addChild(mux, 0, kPanelMultiplexerTag);
      switchPanel(d.id);
      frames.advance(0.1);
      if (!panel->isRunning()) out.push_back("did not enter");
      if (ui && !d.plain) {
        if (!ui->headMenu()) {
          out.push_back("no header");
        } else {
          const char* captions[3] = {d.left, d.mid, d.right};
          for (int tag = 0; tag < 3; ++tag) {
            bool middleLabel = tag == 1 && !d.mid;
            if (!middleLabel && shownCaption(ui, tag) != expectedCaption(captions[tag], tag == 1))
              out.push_back("header item " + std::to_string(tag) + " shows " + shownCaption(ui, tag));
          }
        }
      }
      switchPanel(d.id == 0 ? 1 : 0);
      frames.step();
      if (ui && panel->childCount()) out.push_back("screen kept after leaving");
      scene->removeChild(mux, true);
    }
    frames.step();
    trestle::AutoreleasePool::drainAll();
    trestle::TextureCache::instance().removeUnusedTextures();
    if (trestle::Ref::liveCount() != liveBefore)
      out.push_back("leaks " + std::to_string(trestle::Ref::liveCount() - liveBefore) + " object(s)");
    return out;
  }

  // The invariants over a whole registry, as test failures.
  void checkRegistry(const PanelRegistry& registry) {
    for (const PanelRegistry::Refusal& r : registry.refusals())
      ADD_FAILURE() << "panel " << r.id << " (" << r.className << ") refused: " << r.reason;
    std::vector<int> seen;
    for (const PanelDesc* d : registry.all()) {
      SCOPED_TRACE(std::string(d->className) + " (panel " + std::to_string(d->id) + ")");
      EXPECT_EQ(std::count(seen.begin(), seen.end(), d->id), 0);
      seen.push_back(d->id);
      for (const std::string& p : problems(*d)) ADD_FAILURE() << p;
    }
  }

  static PanelDesc desc(int id, const char* name, PanelDesc::Factory make, bool plain, const char* left,
                        const char* mid, const char* right, std::vector<std::string> images = {}) {
    PanelDesc d;
    d.id = id;
    d.className = name;
    d.make = make;
    d.plain = plain;
    d.left = left;
    d.mid = mid;
    d.right = right;
    d.images = std::move(images);
    return d;
  }
};

}  // namespace control_test
