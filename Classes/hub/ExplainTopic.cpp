/*
 * Walks three nested levels of rows and copies titles and lines into strings, so the returned
 * topic stays valid after load closes the document.
 */
#include "hub/ExplainTopic.h"

#include "core/LMXml.h"
#include "core/PositionalTable.h"

namespace {

const char* firstAttributeText(const TiXmlElement* element) {
  const TiXmlAttribute* a = element ? element->FirstAttribute() : nullptr;
  return a && a->Value() ? a->Value() : "";
}

}  // namespace

ExplainTopic ExplainTopic::fromRoot(const TiXmlElement* root, int topicId) {
  ExplainTopic topic;
  const TiXmlElement* found = nullptr;
  forEachRow(root, [&](TableRow& row) {
    // The first row with the id wins and later duplicates are ignored. A row without attributes is
    // skipped before its id is asked for.
    if (!found && row.attributeCount() > 0 && row.first() == topicId) found = row.element();
  });
  if (!found) return topic;
  topic.found = true;
  forEachRow(found, [&](TableRow& sectionRow) {
    ExplainSection section;
    section.title = firstAttributeText(sectionRow.element());
    forEachRow(sectionRow.element(),
               [&](TableRow& line) { section.lines.emplace_back(TableRow::textOf(line.element())); });
    topic.sections.push_back(std::move(section));
  });
  return topic;
}

ExplainTopic ExplainTopic::load(int topicId) {
  LMXml xml;
  xml.OpenXml(kFile);
  ExplainTopic topic = fromRoot(xml.getRootElement(), topicId);
  xml.close();
  return topic;
}
