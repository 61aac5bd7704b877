#pragma once
// A campaign stage's dialogue as the stage list sees it: the story pages
// shown before the stage's entry checks, once per stage. The dialogue
// belongs to the entry screens, which define this (entry/StageDialogueSeam.cpp);
// it is declared here, below every screen folder, so that the stage list
// opens it without including them.
//
// The end call gets the scene id back, not a stage: the stage list looks
// the stage up again then, since its stages may have been replaced while
// the dialogue showed.
namespace trestle {
class Ref;
}

using StageDialogueEnd = void (trestle::Ref::*)(int sceneId);
template <class T>
StageDialogueEnd stageDialogueEnd(void (T::*f)(int)) {
  return static_cast<StageDialogueEnd>(f);
}

// Adds the dialogue of `sceneId` to the running scene; when it ends (paged
// through, seen before, or none for the stage) `end` runs on `target`,
// which is retained until then. False (nothing shown, nothing called) when
// there is no running scene.
bool showStageDialogue(int sceneId, trestle::Ref* target, StageDialogueEnd end);
