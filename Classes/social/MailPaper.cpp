/*
 * Builds letter paper in two steps: addMailPaper hangs the background on the caller's node and the
 * frame on the background, then addMailField puts a text input on that frame. The returned
 * pointers refer to nodes held by the tree.
 */
#include "social/MailPaper.h"

#include "trestle/base/Log.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextInput.h"

namespace {

constexpr const char* kFont = "Arial";
constexpr float kFieldFontSize = 22;
constexpr float kFieldShare = 0.9f;  // of the content frame

}  // namespace

MailPaper addMailPaper(trestle::Node* parent, trestle::Point at, int contentZ) {
  MailPaper paper;
  paper.background = trestle::Sprite::create(MailPaper::kBackground);
  if (!paper.background) {
    trestle::log("MailPaper: no background %s", MailPaper::kBackground);
    // Both pointers are still null here. Callers test content before they call addMailField, which
    // uses it unchecked.
    return paper;
  }
  paper.background->setPosition(at);
  parent->addChild(paper.background);
  const trestle::Size s = paper.background->contentSize();
  paper.content = trestle::Sprite::create(MailPaper::kContentFrame);
  if (paper.content) {
    // On a background 500 high the frame stands at y = 270, a little above the middle.
    paper.content->setPosition(s.width / 2, 2.7f * s.height / 5);
    paper.background->addChild(paper.content, contentZ);
  }
  return paper;
}

trestle::TextInput* addMailField(trestle::Sprite* content, const char* placeholder,
                                 trestle::TextInputDelegate* delegate) {
  const trestle::Size f = content->contentSize();
  trestle::TextInput* field =
      trestle::TextInput::create(placeholder, trestle::Size(kFieldShare * f.width, kFieldShare * f.height),
                                 trestle::TextAlignH::Left, kFont, kFieldFontSize);
  field->setDelegate(delegate);
  content->addChild(field);
  return field;
}
