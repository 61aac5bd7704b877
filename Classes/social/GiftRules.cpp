/*
 * Builds the form that redeems a code and maps the numeric reply to an outcome, both without any
 * state.
 */
#include "social/GiftRules.h"

#include <cstdlib>

#include "net/web/FormBody.h"

namespace gift {

std::string formBody(long long userId, const std::string& serverIp, long long port, const std::string& code,
                     const std::string& partnerId) {
  return FormBody()
      .add("UserID", userId)
      .add("ServerIP", serverIp)
      .add("Port", port)
      .add("Code", code)
      .add("PartnerID", partnerId)
      .str();
}

Answer answerOf(const char* reply) {
  // strtol reads the leading number and ignores the rest, so "11 x" gives 11. Null, empty or
  // non-numeric text gives 0, which falls to Unknown.
  const long code = reply ? std::strtol(reply, nullptr, 10) : 0;
  switch (code) {
    case 1:
      return {Outcome::Delivered, nullptr};
    case 11:
      return {Outcome::Refused, "输入的兑换码已被使用！"};
    case 12:
      return {Outcome::Refused, "您已领取过礼包！无法再次领取!"};
    case 13:
      return {Outcome::Refused, "输入的兑换码不存在！"};
    default:
      return {Outcome::Unknown, nullptr};
  }
}

}  // namespace gift
