#include "control/MarkupLabel.h"

#include <algorithm>
#include <vector>

#include "control/MarkupRuns.h"
#include "trestle/assets/TextMetrics.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TextLabel.h"

using trestle::TextMetrics;

MarkupLabel* MarkupLabel::create(const std::string& font, float fontSize, int lineWidth) {
  auto* label = new MarkupLabel;
  label->m_font = font;
  label->m_fontSize = fontSize;
  label->m_lineWidth = lineWidth;
  return trestle::autoreleasedIf(label, label->init());
}

// Runs flow on from one to the next along a line; a run is broken between
// two characters where the line is full, and a character wider than a
// whole line stands alone on its own.
void MarkupLabel::setString(const std::string& text) {
  m_text = text;
  removeAllChildren(true);
  const TextMetrics& metrics = TextMetrics::current();
  const float lineHeight = metrics.lineHeight(m_fontSize);
  const float room = static_cast<float>(m_lineWidth);
  std::vector<trestle::TextLabel*> placed;
  std::vector<int> lineOf;
  float x = 0;
  int line = 0;
  float widest = 0;
  for (const strDoel& run : markupRuns(text)) {
    const std::vector<TextMetrics::Char> chars = TextMetrics::decode(run.text);
    for (size_t i = 0; i < chars.size();) {
      float width = 0;
      size_t j = i;
      while (j < chars.size() && x + width + metrics.advance(chars[j].code, m_fontSize) <= room)
        width += metrics.advance(chars[j++].code, m_fontSize);
      if (j == i && x > 0) {  // not one more character on this line
        x = 0;
        ++line;
        continue;
      }
      if (j == i) width = metrics.advance(chars[j++].code, m_fontSize);
      const size_t from = chars[i].offset;
      const size_t to = chars[j - 1].offset + chars[j - 1].length;
      trestle::TextLabel* piece =
          trestle::TextLabel::create(run.text.substr(from, to - from), m_font, m_fontSize);
      piece->setColor(run.colour);
      piece->setAnchorPoint(trestle::Point(0, 0));
      piece->setOpacity(opacity());
      addChild(piece);
      placed.push_back(piece);
      lineOf.push_back(line);
      piece->setPosition(x, 0);
      x += width;
      widest = std::max(widest, x);
      i = j;
    }
  }
  // The first line at the top, the last standing on y = 0.
  const int lines = placed.empty() ? 0 : lineOf.back() + 1;
  for (size_t k = 0; k < placed.size(); ++k)
    placed[k]->setPosition(placed[k]->position().x, static_cast<float>(lines - 1 - lineOf[k]) * lineHeight);
  setContentSize(trestle::Size(widest, static_cast<float>(lines) * lineHeight));
}

std::string MarkupLabel::string() const {
  std::string shown;
  for (trestle::Ref* r : children())
    if (auto* run = dynamic_cast<trestle::TextLabel*>(r)) shown += run->string();
  return shown;
}

void MarkupLabel::setOpacity(uint8_t opacity) {
  Node::setOpacity(opacity);
  for (trestle::Ref* r : children()) static_cast<trestle::Node*>(r)->setOpacity(opacity);
}
