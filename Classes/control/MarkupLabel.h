#pragma once
// A marked-up server text ([x=N]text[/x]) shown in its colours: one label
// per run (or piece of a run), the runs flowing on along lines no wider
// than the given width, the first line at the top. Its content size is the
// lines' extent (the widest line x the lines), so it can be anchored and
// placed like a label; its opacity goes to every run, so it fades as one.
// The hub's ticker is one.
#include <string>

#include "trestle/nodes/Node.h"

class MarkupLabel : public trestle::Node {
 public:
  static MarkupLabel* create(const std::string& font, float fontSize, int lineWidth);

  // Lays the runs of `text` (UTF-8 with markup) out anew.
  void setString(const std::string& text);
  // The text as given, markup included.
  const std::string& markup() const { return m_text; }
  // What the runs show, joined: the text without its markup.
  std::string string() const;

  void setOpacity(uint8_t opacity) override;

 private:
  MarkupLabel() = default;

  std::string m_text;
  std::string m_font;
  float m_fontSize = 0;
  int m_lineWidth = 0;
};
