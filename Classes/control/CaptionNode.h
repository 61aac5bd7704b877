#pragma once
// A button caption: the sprite frame of that name when the frame cache has
// one (captions are frame names such as "affirmBtnStr.png"), else the
// caption itself as white "Arial" 30 text. Never null; autoreleased.
namespace trestle {
class Node;
}

trestle::Node* captionNode(const char* caption);
