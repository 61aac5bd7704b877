#pragma once
// The rules of the ascension panel (64), apart from the screen: what the
// confirm button does with the two slots, the toast of a slot without
// candidates, the reply texts, and the leadership check after the result.
#include <string>

class LMTeam;
class OwnCardData;

namespace cardfly {

enum class ConfirmStep {
  NoMain,    // "请选择飞升的卡牌"
  NoSecond,  // "请选择飞升的副卡"
  Ask,       // "您确定要飞升 %s 吗？"
  SendNow,   // the holder no longer knows the main card: no name to ask with
};
ConfirmStep confirmStep(int mainItemId, int secondItemId, bool holderKnowsMain);
std::string confirmText(const std::string& mainCardName);

// The toast of a slot tap when no card may fill it: the main slot words it
// by what was touched (its portrait or its empty frame).
const char* noCandidateText(int slot, bool touchedPortrait);

// The toast of reply 210005; null for 1 (busy until the card list) and for
// results it does not list.
const char* replyText(int result);

// The leadership the line-up costs: its members' costs, looked up by item id.
int lineUpLeadership(const LMTeam* team, const OwnCardData* cards);
std::string leadershipText(int sum, int limit);

}  // namespace cardfly
