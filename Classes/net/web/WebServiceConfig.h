#pragma once
// The web addresses of this edition: base addresses (scheme, host, optional
// port and path prefix) of the web services the screens post to, kept in
// the edition's configuration "config/web.cfg" among the assets, beside the
// link settings. One entry per line, "key = address"; blank lines and lines
// starting with "#" are skipped:
//
//   # the game's web service: zone list, gift codes, notice page
//   webservice = https://ws.example.net/api
//
// Every address names its scheme, http or https, so a build can move a
// service to https without a code change (passwords are only ever sent to an
// https address: isSecure). Keys are the callers' (kWebService and whatever
// further services the screens configure); a key without an entry answers
// "". Main thread only.
#include <cstddef>
#include <map>
#include <string>

class WebServiceConfig {
 public:
  static constexpr const char* kAssetName = "config/web.cfg";
  static constexpr size_t kMaxFileBytes = 16 * 1024;
  // The game's web service ("Giftbag.aspx", "GameAd.aspx", the zone list).
  static constexpr const char* kWebService = "webservice";

  // The edition's addresses, read from kAssetName on first use (none when
  // the file is missing or malformed; logged).
  static WebServiceConfig& shared();
  // Forgets the shared addresses; the next shared() reads the file again.
  static void resetShared();

  // Reads the text format; false (nothing changed) and the failing line in
  // `error` when a line is malformed or an address has no http(s) scheme.
  bool parse(const std::string& text, std::string* error = nullptr);
  bool loadAsset(const char* assetName);

  // False (nothing stored) unless `address` starts with "http://" or
  // "https://" and names a host.
  bool setBase(const std::string& key, const std::string& address);
  // "" when `key` has no address.
  std::string base(const std::string& key) const;
  // The address of `page` on that service: the base, one "/", the page (a
  // leading "/" of the page is not doubled); "" when `key` has no address.
  std::string url(const std::string& key, const std::string& page) const;

  // An https address (the only kind a password may be posted to).
  static bool isSecure(const std::string& url);
  // An http or https address with a host.
  static bool isWebAddress(const std::string& url);

 private:
  std::map<std::string, std::string> m_bases;
};
