#pragma once
// The edition's settings the host reads at start: one "key = value" a line,
// blank lines and lines starting with "#" skipped.
//
//   webservice    base address of the game's web service (zone list)
//   sessioncheck  base address of the channel's session check
//   partnerid     the partner id the zone list is asked for
//   channel       the distribution channel id the log-in commands carry
//   chargetype    the payment channel (picks the start screen's splash)
//   imei, model   what the desktop "device" reports
#include <map>
#include <string>

class EditionConfig {
 public:
  // False (and `error` names the line) when the file is missing or a line
  // has no "=".
  bool load(const std::string& path, std::string* error);
  bool parse(const std::string& text, std::string* error);
  std::string get(const std::string& key, const std::string& fallback = std::string()) const;
  int getInt(const std::string& key, int fallback) const;

 private:
  std::map<std::string, std::string> m_values;
};
