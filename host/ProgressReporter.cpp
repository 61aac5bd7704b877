#include "ProgressReporter.h"

#include <algorithm>
#include <vector>

#include "SceneWalk.h"
#include "control/ToastLayer.h"
#include "entry/HeadCartoonLayer.h"
#include "entry/LoginUiLayer.h"
#include "entry/LogoLayer.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"

namespace {

// The game's lines shown without --verbose: web requests and their
// replies, the log-in screen's steps, the log-in road on the server link,
// and what a server that misbehaves causes (silence, replies refused).
const char* const kInteresting[] = {
    "WebRequest::httpReqFinished",
    "WebRequest::timedOut",
    "no reply while logging in",
    ") refused: ",
    "LoginUiLayer",
    "loginUp()",
    "GAME_LOGON_RET",
    "response->len==DISCONNECTUSER",
    "in-game scene requested",
    "session accepted",
    "connect is false",
};

}  // namespace

ProgressReporter::ProgressReporter(Printer print) : m_print(std::move(print)) {}

ProgressReporter::~ProgressReporter() {
  if (m_logSink >= 0) trestle::removeLogSink(m_logSink);
}

void ProgressReporter::installLogFilter(bool everything) {
  Printer print = m_print;
  EventListener events = m_eventListener;
  m_logSink = trestle::addLogSink([print, events, everything](const std::string& line) {
    // The game logs each request as it queues it.
    static const std::string kRequest = "appendSendData integer=";
    if (events && line.compare(0, kRequest.size(), kRequest) == 0) events("request " + line.substr(kRequest.size()));
    if (everything) return;  // stderr has them all already
    for (const char* key : kInteresting) {
      if (line.find(key) != std::string::npos) {
        print("  game: " + line);
        return;
      }
    }
  });
}

void ProgressReporter::frame(unsigned long frameNumber) {
  m_frame = frameNumber;
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene) return;
  if (scene != m_scene) {
    m_scene = scene;
    std::string children;
    for (trestle::Ref* r : scene->children()) {
      auto* child = static_cast<trestle::Node*>(r);
      children += (children.empty() ? "" : ", ") + typeName(child);
    }
    report("scene entered: " + (children.empty() ? std::string("(empty)") : children));
    event("scene " + children);
    // A plain scene is named by what it holds first.
    const std::string own = typeName(scene);
    shown(own != "trestle::Scene" || scene->childCount() == 0
              ? own
              : typeName(static_cast<trestle::Node*>(scene->children().at(0))));
  }
  observeScene(scene);
}

void ProgressReporter::observeScene(trestle::Scene* scene) {
  if (auto* logo = findFirst<LogoLayer>(scene)) {
    // From the counts, not the label: the first run's hand-over removes the
    // label in the frame the last step arrives.
    if (logo->totalCount() > 0) {
      const int value = static_cast<int>(static_cast<float>(logo->doneCount()) /
                                         static_cast<float>(logo->totalCount()) * 100.0f);
      if (value != m_lastPercentShown &&
          (value >= m_lastPercentShown + 10 || value == 100 || m_lastPercentShown < 0)) {
        m_lastPercentShown = value;
        report("start screen: loading " + std::to_string(value) + "% (" + std::to_string(logo->doneCount()) +
               " of " + std::to_string(logo->totalCount()) + " steps)");
      }
    }
  }
  auto* cartoon = findFirst<HeadCartoonLayer>(scene);
  const int cartoonScene = cartoon ? cartoon->sceneShowing() : 0;
  if (cartoonScene != m_cartoonScene) {
    m_cartoonScene = cartoonScene;
    if (cartoonScene > 0) {
      report("opening cartoon: scene " + std::to_string(cartoonScene));
      shown(typeName(cartoon));
    }
  }
  auto* login = findFirst<LoginUiLayer>(scene);
  if (login && login != m_login && login->isRunning()) {
    m_loginSeen = true;
    report("log-in screen entered");
    shown(typeName(login));
  }
  m_login = login;
  // A toast is new when the last frame did not show it. The ones shown are
  // held until they go, so that a later toast cannot take a gone one's
  // address and pass for it.
  std::vector<ToastLayer*> toasts;
  findAll<ToastLayer>(scene, toasts);
  std::vector<trestle::RefPtr<ToastLayer>> shownNow(toasts.begin(), toasts.end());
  for (ToastLayer* toast : toasts) {
    const bool seen = std::any_of(m_toastsShown.begin(), m_toastsShown.end(),
                                  [toast](const trestle::RefPtr<ToastLayer>& t) { return t.get() == toast; });
    if (!seen) {
      std::vector<std::string> texts;
      shownTexts(toast, texts);
      std::string text;
      for (const std::string& t : texts) text += (text.empty() ? "" : " | ") + t;
      report("toast: " + text + " (frame " + std::to_string(m_frame) + ")");
      event("toast " + text);
      shown(typeName(toast));
    }
  }
  m_toastsShown = std::move(shownNow);
  auto* panels = dynamic_cast<trestle::LayerMultiplexer*>(scene->getChildByTag(0));
  const int panel = panels ? static_cast<int>(panels->getCurrentLayerId()) : -1;
  if (panel != m_panel) {
    m_panel = panel;
    if (panel >= 0) {
      report("panel " + std::to_string(panel) + " entered");
      if (auto* layer = panels->getNodeById(panel)) {
        event("panel " + std::to_string(panel) + " " + typeName(layer));
        shown(typeName(layer));
      }
    }
  }
}
