#pragma once
// One "key = value" line of an edition file under assets/config/ (the link
// settings, the web-service addresses): the text before the first '=' and
// the text after it, each trimmed of white space. Each reader keeps its own
// comment rule (the addresses may hold '#').
#include <string>

struct SettingLine {
  bool hasEquals = false;
  std::string key;
  std::string value;
};

std::string trimmedSetting(const std::string& text);
SettingLine splitSetting(const std::string& line);
