#pragma once
// One help topic of "data/explain.xml", read by position like every table:
// the root's children are the topics (first attribute: the topic id), a
// topic's children its sections (first attribute: the title, as text), a
// section's children its lines (each the text of its element). Element and
// attribute names are never read. A line with no text, or "#@", is a gap.
#include <tinyxml.h>

#include <string>
#include <vector>

struct ExplainSection {
  std::string title;
  std::vector<std::string> lines;  // as written; isGap() tells the gaps
};

struct ExplainTopic {
  static constexpr const char* kFile = "data/explain.xml";
  static constexpr const char* kGapMark = "#@";

  bool found = false;
  std::vector<ExplainSection> sections;

  // The topic with that id among the rows of `root` (none when null).
  static ExplainTopic fromRoot(const TiXmlElement* root, int topicId);
  // The same from the packaged file, opened for this call only.
  static ExplainTopic load(int topicId);

  static bool isGap(const std::string& line) { return line.empty() || line == kGapMark; }
};
