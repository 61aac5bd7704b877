#include "trestle/nodes/Scene.h"

#include "trestle/runtime/Director.h"

namespace trestle {

Scene* Scene::create() {
  auto* s = new Scene;
  if (!s->init()) {
    delete s;
    return nullptr;
  }
  s->autorelease();
  return s;
}

bool Scene::init() {
  setIgnoreAnchorForPosition(true);
  setAnchorPoint(Point(0.5f, 0.5f));
  setContentSize(Director::instance().winSize());
  return Node::init();
}

}  // namespace trestle
