#pragma once
// The order request of a mall purchase: which payment channels (charge
// types) ask the web service for an order id, where, with which form body,
// and how the reply body is read.
//
// Each charge type that sells through an order has an order endpoint of its
// own: its scheme and host are the edition's, configured in
// "config/web.cfg" under the key "order<charge type>" (e.g. "order5 =
// https://pay.example.net"); the page is always "/GenOrder.aspx".
//
// Bodies by charge type (keys as the service spells them):
//   1          UserID, ServerIP, Port, BussinessType (nType), GoldMoney (gold)
//   2          UserID, ServerIP, Port, TotalFee (price)
//   3-5, 7-13  UserID, ServerIP, Port, BussinessType (nType), TotalFee (price)
//   6, others  no order request
// Every value is percent-encoded: the zone address is a stored setting and
// goes into the form as text.
#include <string>

struct MallItemInfo;

class MallOrder {
 public:
  static constexpr const char* kPage = "/GenOrder.aspx";
  static constexpr const char* kEndpointKeyPrefix = "order";
  // The channel that reports the player's role before every order.
  static constexpr int kRoleReportChargeType = 5;

  // Whether purchases through this charge type post an order request.
  static bool postsOrder(int chargeType);
  // The form body, or "" for a charge type that posts no order.
  static std::string body(int chargeType, const MallItemInfo& item, int userId, const std::string& serverIp,
                          int port);
  // The configured order address of the charge type ("" when the edition
  // names none).
  static std::string endpoint(int chargeType);
  // The order id at the start of a reply body: its leading decimal digits
  // (after blanks and an optional sign); 0 when there are none, when the
  // number is not positive or does not fit an int.
  static int orderIdOf(const char* replyBody);
};
