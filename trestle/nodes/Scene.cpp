/*
 * Sets up a screen's root node, taking its size from the director's window once, at init.
 */
#include "trestle/nodes/Scene.h"

#include "trestle/runtime/Director.h"

namespace trestle {

Scene* Scene::create() {
  auto* s = new Scene;
  return autoreleasedIf(s, s->init());
}

bool Scene::init() {
  setIgnoreAnchorForPosition(true);
  setAnchorPoint(Point(0.5f, 0.5f));
  setContentSize(Director::instance().winSize());
  return Node::init();
}

}  // namespace trestle
