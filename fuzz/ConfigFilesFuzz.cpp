// Arbitrary text as the edition's settings files, all "key = value" a line:
// the link settings ("config/link.cfg"), the web-service addresses
// ("config/web.cfg") and the desktop host's edition file. Link settings
// taken must be a permutation with its inverse and hold no NUL; addresses
// taken must be web addresses; the edition file's values answer as texts
// and numbers without a crash.
#include <cstdint>
#include <string>

#include "EditionConfig.h"
#include "FuzzSupport.h"
#include "net/link/LinkConfig.h"
#include "net/web/WebServiceConfig.h"

using fuzzsupport::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::quiet();
  if (size > (64u << 10)) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);

  LinkConfig link;
  std::string error;
  const bool linked = LinkConfig::parse(text, link, &error);
  check(linked == link.valid && linked == error.empty());
  if (linked) {
    check(text.size() <= LinkConfig::kMaxFileBytes);
    for (int i = 0; i < 256; ++i) check(link.recvMap[link.sendMap[i]] == i);
  }

  WebServiceConfig web;
  if (web.parse(text, &error)) {
    for (const char* key : {WebServiceConfig::kWebService, "sessioncheck", "accountservice"}) {
      const std::string base = web.base(key);
      check(base.empty() || WebServiceConfig::isWebAddress(base));
      check(base.empty() == web.url(key, "page").empty());
    }
  }

  EditionConfig edition;
  if (edition.parse(text, &error)) {
    for (const char* key : {"webservice", "sessioncheck", "partnerid", "channel", "chargetype", "imei", "model"}) {
      edition.get(key);
      edition.getInt(key, -1);
    }
  }
  return 0;
}
