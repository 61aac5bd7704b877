/*
 * Parses the text with white as the starting colour and copies each segment's text and converted
 * colour out, so the runs outlive the local parser.
 */
#include "control/MarkupRuns.h"

#include "control/CUbbAnalyser.h"
#include "core/GlobalUserData.h"

std::vector<strDoel> markupRuns(const std::string& text) {
  CUbbAnalyser markup(CUbbAnalyser::kWhite);
  const int count = markup.Analyse(text.c_str());
  std::vector<strDoel> runs;
  runs.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const ColorString* seg = markup.GetString(i);
    runs.push_back({seg->text, GlobalUserData::ColorTransformTo3B(seg->colour)});
  }
  return runs;
}
