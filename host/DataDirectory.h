#pragma once
// Where the desktop keeps the settings store and the writable files: the
// directory given on the command line, else $XDG_DATA_HOME/loremantle-host,
// else ~/.local/share/loremantle-host. Ends with "/".
#include <string>

std::string chooseDataDirectory(const std::string& given);
// Removes everything inside `dir` (a first run); false when it cannot.
bool emptyDirectory(const std::string& dir);
