#include "entry/ServerListXml.h"

#include <tinyxml.h>

#include <cstring>

#include "core/TiXmlExtras.h"
#include "trestle/base/Log.h"

namespace {

// The attributes of an element in document order.
std::vector<const TiXmlAttribute*> attributesOf(const TiXmlElement* element) {
  std::vector<const TiXmlAttribute*> out;
  for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) out.push_back(a);
  return out;
}

}  // namespace

bool ServerListXml::parse(const char* text) {
  hasRoot = false;
  noticeFlag = 0;
  zones.clear();
  refusedZones = 0;
  if (!text) return false;

  TiXmlDocument doc;
  LoadMemory(doc, text, std::strlen(text));
  // A document that does not parse whole is no list (a truncated body).
  const TiXmlElement* root = doc.Error() ? nullptr : doc.RootElement();
  if (!root) {
    trestle::log("server list: no root element");
    return false;
  }
  hasRoot = true;

  const TiXmlElement* first = root->FirstChildElement();
  if (!first) return true;
  if (const TiXmlAttribute* flag = first->FirstAttribute()) noticeFlag = IntValue(flag->Value());

  for (const TiXmlElement* e = first->NextSiblingElement(); e; e = e->NextSiblingElement()) {
    const std::vector<const TiXmlAttribute*> a = attributesOf(e);
    Server zone;
    if (a.size() > 0) zone.name = a[0]->Value();
    if (a.size() > 1) zone.ip = a[1]->Value();
    if (a.size() > 2) zone.port = IntValue(a[2]->Value());
    if (a.size() > 3) zone.status = IntValue(a[3]->Value());
    if (zone.ip.size() > kMaxAddressLength) {
      // The game-server address field holds 19 characters; a longer one
      // would be cut into a different address.
      trestle::log("server list: zone %s refused, address of %zu characters", zone.name.c_str(),
                   zone.ip.size());
      ++refusedZones;
      continue;
    }
    trestle::log("server: name=%s, ip=%s, port=%d, status=%d", zone.name.c_str(), zone.ip.c_str(), zone.port,
                 zone.status);
    zones.push_back(zone);
  }
  return true;
}
