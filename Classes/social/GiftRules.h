#pragma once
// The gift-code form and what the gift page's answer means.
#include <string>

namespace gift {

// The form posted to the gift page: the player's user id, the game server
// the player is on, the typed code and the edition's partner id, in this
// order, every value percent-encoded.
std::string formBody(long long userId, const std::string& serverIp, long long port, const std::string& code,
                     const std::string& partnerId);

enum class Outcome {
  Delivered,  // 1: the gift waits in the mailbox
  Refused,    // 11, 12, 13: the refusal shown in red
  Unknown,    // anything else: nothing happens
};
struct Answer {
  Outcome outcome;
  const char* refusal;  // the red text of a refusal, else null
};
// The answer for the reply text: the integer at its start.
Answer answerOf(const char* reply);

}  // namespace gift
