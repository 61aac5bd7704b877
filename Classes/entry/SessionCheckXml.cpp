/*
 * Reads the reply by position into a freshly reset record, so nothing of an earlier answer
 * survives a failed parse.
 */
#include "entry/SessionCheckXml.h"

#include <tinyxml.h>

#include <cstring>

#include "core/TiXmlExtras.h"

bool SessionCheckXml::parse(const char* text) {
  *this = SessionCheckXml();
  if (!text) return false;
  TiXmlDocument doc;
  LoadMemory(doc, text, std::strlen(text));
  const TiXmlElement* root = doc.Error() ? nullptr : doc.RootElement();
  if (!root) return false;
  hasRoot = true;
  const TiXmlElement* first = root->FirstChildElement();
  if (!first) return true;
  if (const TiXmlAttribute* a = first->FirstAttribute()) result = IntValue(a->Value());
  // A refusal still returns true because the document itself was readable; accepted() gives the
  // verdict, and the account fields stay empty.
  if (result != 1) return true;
  if (const TiXmlElement* account = first->NextSiblingElement()) {
    const TiXmlAttribute* a = account->FirstAttribute();
    if (a) {
      imei = a->Value();
      a = a->Next();
    }
    if (a) {
      id = a->Value();
      a = a->Next();
    }
    if (a) name = a->Value();
  }
  return true;
}
