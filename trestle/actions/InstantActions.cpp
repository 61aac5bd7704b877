/*
 * Builds actions whose whole effect is one call on the target node.
 */
#include "trestle/actions/InstantActions.h"

#include "trestle/nodes/Node.h"

namespace trestle {

Show* Show::create() {
  return made(new Show);
}

Action* Show::reverse() const {
  return Hide::create();
}

void Show::execute(Node* target) {
  target->setVisible(true);
}

Hide* Hide::create() {
  return made(new Hide);
}

void Hide::execute(Node* target) {
  target->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
  return made(new RemoveSelf(cleanup));
}

void RemoveSelf::execute(Node* target) {
  // Removal with clean-up can stop the composite running this action, which is why composites test
  // target() after each part.
  target->removeFromParent(cleanup_);
}

}  // namespace trestle
