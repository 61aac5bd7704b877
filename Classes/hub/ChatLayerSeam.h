#pragma once
// Where the hub gets the world chat popup its chat line opens. The popup
// belongs to the social screens; until it exists this answers null and the
// chat line opens nothing.
namespace trestle {
class Node;
}

// A new chat popup, autoreleased, or null.
trestle::Node* newChatLayer();
