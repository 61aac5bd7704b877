#pragma once
// The card screens' way into a growth panel (levelling, evolving): the
// panel opens on the card, handed the record {fromId, the card's item id},
// unless the card cannot grow that way, when the refusal shows as a toast.
struct UserCard_V5;
class PanelToast;

namespace cardgrowth {

// The reason a card cannot grow one way, or null when it can.
using Refusal = const char* (*)(const UserCard_V5& card);

void open(int panelId, int fromId, const UserCard_V5& card, Refusal refusal, PanelToast& toast);

}  // namespace cardgrowth
