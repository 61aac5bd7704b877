/*
 * Walks the running scene once a frame, gathers the names of pictures lacking a size or a frame,
 * and prints those not told before with the screen they were found on.
 */
#include "UnsizedPictureReport.h"

#include "trestle/nodes/ClassName.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/UnsizedPictures.h"
#include "trestle/runtime/Director.h"

void UnsizedPictureReport::frame() {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene) return;
  const trestle::UnsizedPictures found = trestle::findUnsizedPictures(scene);
  const std::string on = m_screen.empty() ? trestle::classNameOf(scene) : m_screen;
  for (const std::string& name : found.defaultSized) tell("unsized picture", name, on);
  for (const std::string& name : found.missingFrames) tell("missing frame", name, on);
}

void UnsizedPictureReport::tell(const char* what, const std::string& name, const std::string& on) {
  // The key leaves out the screen: a picture met on two screens is printed for the first only.
  if (!m_told.insert(std::string(what) + " " + name).second) return;
  m_print(std::string(what) + ": " + name + " on " + on);
}
