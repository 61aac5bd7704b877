#pragma once
// The letter paper the mail reader, the compose popup and the game-master
// page draw on: the mail background "ui/MailBG.png" with the content frame
// "ui/MailContent.png" on it at (w/2, 2.7·h/5), and the text field that
// fills 0.9 of the frame ("Arial" 22, left-aligned).
#include "trestle/base/Geometry.h"

namespace trestle {
class Node;
class Sprite;
class TextInput;
class TextInputDelegate;
}  // namespace trestle

struct MailPaper {
  static constexpr const char* kBackground = "ui/MailBG.png";
  static constexpr const char* kContentFrame = "ui/MailContent.png";

  trestle::Sprite* background = nullptr;  // null when its picture is missing (logged)
  trestle::Sprite* content = nullptr;     // null without background or picture
};

// Adds the paper to `parent` at `at`, the frame at z `contentZ` on it.
MailPaper addMailPaper(trestle::Node* parent, trestle::Point at, int contentZ);
// A new field on the frame (not yet placed) reporting to `delegate`.
trestle::TextInput* addMailField(trestle::Sprite* content, const char* placeholder,
                                 trestle::TextInputDelegate* delegate);
