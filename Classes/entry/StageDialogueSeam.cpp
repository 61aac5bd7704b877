#include "control/StageDialogue.h"

#include "entry/TalkingLayer.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

namespace {

// Carries the end call from the dialogue (which hands over a stage) to the
// stage list (which wants the scene id).
class StageDialogueRelay : public trestle::Ref {
 public:
  StageDialogueRelay(int sceneId, trestle::Ref* target, StageDialogueEnd end)
      : m_sceneId(sceneId), m_target(target), m_end(end) {}

  void ended(GameLevel*) {
    if (m_target && m_end) (m_target.get()->*m_end)(m_sceneId);
  }

 private:
  int m_sceneId;
  trestle::RefPtr<trestle::Ref> m_target;
  StageDialogueEnd m_end;
};

}  // namespace

bool showStageDialogue(int sceneId, trestle::Ref* target, StageDialogueEnd end) {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene) {
    trestle::log("showStageDialogue: no running scene for scene %d", sceneId);
    return false;
  }
  TalkingLayer* dialogue = TalkingLayer::getInstance(sceneId, nullptr);
  if (!dialogue) return false;
  auto* relay = new StageDialogueRelay(sceneId, target, end);
  dialogue->setMenuDeleGate(relay, TalkingLayer::talkCall(&StageDialogueRelay::ended));
  relay->release();  // the dialogue holds it
  scene->addChild(dialogue);
  return true;
}
