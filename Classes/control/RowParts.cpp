/*
 * Makes the labels and card portrait of a list row and handles taps on its parts.
 */
#include "control/RowParts.h"

#include "control/CardUI.h"
#include "core/LabelHelpers.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/runtime/Director.h"

using trestle::Point;
using trestle::Rect;
using trestle::Size;
using trestle::TextLabel;

namespace rowparts {

TextLabel* label(const std::string& text, float size) {
  return TextLabel::create(text, "Arial", size);
}

TextLabel* leftLabel(const std::string& text, float size) {
  TextLabel* l = label(text, size);
  setLabelAliment(l);
  return l;
}

TextLabel* leftLabel(const std::string& text, float size, trestle::Color3 color) {
  TextLabel* l = leftLabel(text, size);
  l->setColor(color);
  return l;
}

CardUI* newRowCard(int cardId, int upGrade) {
  auto* card = new CardUI();
  card->createCardUI(cardId);
  card->setLittle();
  card->addUpGrade(upGrade);
  // Measured after setLittle, so the position follows the reduced size: a width of 100 gives x =
  // 56.
  Size on = card->getContentScaleSize();
  card->setPosition(on.width / 2 + 6, on.height / 2 + 5);
  return card;
}

bool hits(const trestle::Node* node, Point viewPoint) {
  if (!node) return false;
  Point gl = trestle::Director::instance().convertToGL(viewPoint);
  Point local = node->convertToNodeSpace(gl);
  // The point is in the node's own space by now, so the rectangle starts at zero and takes the
  // content size as it is.
  return Rect(Point(), node->contentSize()).containsPoint(local);
}

void bounce(trestle::Node* button) {
  if (!button) return;
  trestle::ScaleBy* up = trestle::ScaleBy::create(0.1f, 1.2f);
  // Both steps are relative to the current scale: a button at 0.5 grows to 0.6 and returns to 0.5.
  button->runAction(trestle::Sequence::create(up, up->reverse()));
}

}  // namespace rowparts
