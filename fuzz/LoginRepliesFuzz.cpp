// Arbitrary text as the web service's zone list and as its session-check
// answer (both read by position from one XML document). A list keeps only
// zones whose address fits the address field; what is worth caching has a
// root and a zone; an accepted check has a root and result 1.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "entry/ServerListXml.h"
#include "entry/SessionCheckXml.h"

using fuzzsupport::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::quiet();
  if (size > (256u << 10)) return 0;
  // A C text, as the web request hands it over.
  const std::string text(reinterpret_cast<const char*>(data), size);

  ServerListXml list;
  const bool listed = list.parse(text.c_str());
  check(listed == list.hasRoot);
  check(!list.isUsable() || (list.hasRoot && !list.zones.empty()));
  for (const Server& zone : list.zones) check(zone.ip.size() <= ServerListXml::kMaxAddressLength);
  check(list.refusedZones >= 0);
  if (!listed) check(list.zones.empty() && list.noticeFlag == 0 && list.refusedZones == 0);

  SessionCheckXml reply;
  const bool read = reply.parse(text.c_str());
  check(read == reply.hasRoot);
  check(!reply.accepted() || (reply.hasRoot && reply.result == 1));
  if (!reply.accepted()) check(reply.imei.empty() && reply.id.empty() && reply.name.empty());
  return 0;
}
