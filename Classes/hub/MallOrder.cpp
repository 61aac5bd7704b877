/*
 * Builds the form body and address of an order request for a charge type and reads the order id
 * from the reply. body() and endpoint() share the test in postsOrder(), so a charge type it
 * rejects gets empty strings from both.
 */
#include "hub/MallOrder.h"

#include <cctype>
#include <climits>

#include "net/web/FormBody.h"
#include "net/commands/MallItemInfo.h"
#include "net/web/WebServiceConfig.h"

bool MallOrder::postsOrder(int chargeType) {
  return chargeType >= 1 && chargeType <= 13 && chargeType != 6;
}

std::string MallOrder::body(int chargeType, const MallItemInfo& item, int userId, const std::string& serverIp,
                            int port) {
  if (!postsOrder(chargeType)) return "";
  FormBody form;
  form.add("UserID", userId).add("ServerIP", serverIp).add("Port", port);
  switch (chargeType) {
    case 1:
      form.add("BussinessType", item.nType.get()).add("GoldMoney", item.nGold.get());
      break;
    case 2:
      form.add("TotalFee", item.nPrice.get());
      break;
    default:
      form.add("BussinessType", item.nType.get()).add("TotalFee", item.nPrice.get());
      break;
  }
  return form.str();
}

std::string MallOrder::endpoint(int chargeType) {
  if (!postsOrder(chargeType)) return "";
  return WebServiceConfig::shared().url(kEndpointKeyPrefix + std::to_string(chargeType), kPage);
}

int MallOrder::orderIdOf(const char* replyBody) {
  if (!replyBody) return 0;
  const char* p = replyBody;
  while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
  bool negative = false;
  // The sign is consumed either way, so "+42" gives 42 while "-42" is refused after its digits are
  // read.
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long long value = 0;
  bool digits = false;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    digits = true;
    value = value * 10 + (*p - '0');
    // Checked after each digit, this keeps value at INT_MAX or less before the next
    // multiplication, so the long long cannot overflow however long the number is.
    if (value > INT_MAX) return 0;  // no order id this large: not a reply of the service
  }
  if (!digits || negative) return 0;
  return static_cast<int>(value);
}
