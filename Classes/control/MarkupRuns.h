#pragma once
// The coloured runs of a marked-up server text ([x=N]text[/x], parsed by
// CUbbAnalyser), ready to draw: what the broadcast banner and the hub's
// ticker show.
#include <string>
#include <vector>

#include "control/strDoel.h"

// The runs of the UTF-8 `text` in their colours (white where none is
// given), each colour turned into components.
std::vector<strDoel> markupRuns(const std::string& text);
