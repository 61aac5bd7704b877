#include "control/CUbbAnalyser.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "trestle/base/Log.h"

namespace {

constexpr size_t npos = std::string_view::npos;

// Next position of one byte at or after a position that never decreases
// between calls. Remembering the last answer keeps the parse linear: a
// text of many "[" and no "]" (or no "=") would otherwise rescan its whole
// tail once per tag.
class NextOf {
 public:
  NextOf(std::string_view text, char ch) : text_(text), ch_(ch) {}
  size_t from(size_t pos) {
    if (known_ && (found_ == npos ? searchedFrom_ <= pos : found_ >= pos)) return found_;
    known_ = true;
    searchedFrom_ = pos;
    found_ = pos < text_.size() ? text_.find(ch_, pos) : npos;
    return found_;
  }

 private:
  std::string_view text_;
  char ch_;
  bool known_ = false;
  size_t searchedFrom_ = 0;
  size_t found_ = npos;
};

// The colour of a tag value, read as atoi reads it from at most the first
// kMaxValueBytes bytes (an empty value is 0). Out-of-range values wrap to
// 32 bits instead of being undefined.
int32_t colourValue(std::string_view value) {
  char digits[CUbbAnalyser::kMaxValueBytes + 1];
  size_t n = std::min(value.size(), static_cast<size_t>(CUbbAnalyser::kMaxValueBytes));
  if (n > 0) std::memcpy(digits, value.data(), n);  // an empty value may have no data at all
  digits[n] = '\0';
  long v = std::strtol(digits, nullptr, 10);
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long>(v)));
}

}  // namespace

CUbbAnalyser::CUbbAnalyser(int32_t defaultColour) : m_defaultColour(defaultColour) {}

ColorString* CUbbAnalyser::GetString(int i) {
  return i >= 0 && i < m_count ? &m_segments[i] : nullptr;
}

const ColorString* CUbbAnalyser::GetString(int i) const {
  return i >= 0 && i < m_count ? &m_segments[i] : nullptr;
}

void CUbbAnalyser::addSegment(const char* bytes, size_t length, int32_t colour) {
  if (m_count >= kMaxSegments) return;  // runs beyond the 64th are dropped
  ColorString& seg = m_segments[m_count++];
  size_t n = std::min(length, static_cast<size_t>(ColorString::kTextSize - 1));
  if (n > 0) std::memcpy(seg.text, bytes, n);
  seg.text[n] = '\0';
  seg.colour = colour;
}

int CUbbAnalyser::Analyse(const char* text) {
  if (!text) return 0;
  trestle::log("CUbbAnalyser::Analyse %s", text);
  const std::string_view s(text, std::strlen(text));
  m_count = 0;
  m_colours.assign(1, m_defaultColour);

  NextOf openAt(s, '['), closeAt(s, ']'), equalsAt(s, '=');
  size_t shownTo = 0;  // end of the bytes put into runs so far

  // Text before the first tag, in the default colour.
  size_t open = openAt.from(0);
  if (open != 0) {
    shownTo = open == npos ? s.size() : open;
    addSegment(s.data(), shownTo, m_defaultColour);
  }

  bool passedClose = false;
  size_t lastClose = 0;
  while (open != npos) {
    size_t close = closeAt.from(open + 1);
    size_t equals = equalsAt.from(open + 1);
    size_t nextOpen = openAt.from(open + 1);
    // "[[c=255]": the first "[" and whatever lies before the second one
    // are skipped.
    if (nextOpen != npos && equals != npos && nextOpen < equals && nextOpen < close) {
      open = nextOpen;
      continue;
    }
    if (close == npos) break;  // a "[" without "]": nothing more to read
    size_t nameEnd = (equals != npos && equals < close) ? equals : close;
    if (nameEnd - open > static_cast<size_t>(kMaxNameBytes)) break;  // name + "=" or "]"
    passedClose = true;
    lastClose = close;

    nextOpen = openAt.from(close + 1);
    bool makeRun = true;
    if (s[open + 1] == '/') {
      if (m_colours.size() == 1) {
        makeRun = false;  // nothing to close: the text up to the next tag is hidden
      } else {
        m_colours.pop_back();
        if (nextOpen == close + 1) makeRun = false;
      }
    } else {
      std::string_view value =
          nameEnd == equals ? s.substr(equals + 1, close - equals - 1) : std::string_view();
      m_colours.push_back(colourValue(value));
    }
    // The text between this tag and the next one (possibly empty). With no
    // next tag the rest is the trailing text below.
    if (makeRun && nextOpen != npos) {
      addSegment(s.data() + close + 1, nextOpen - close - 1, m_colours.back());
      shownTo = nextOpen;
    }
    open = nextOpen;
  }

  // Trailing text after the last tag read. When the parse stopped early
  // the bytes up to the stopping "[" were shown already; they are not
  // shown twice.
  if (passedClose) {
    size_t from = std::max(lastClose + 1, shownTo);
    if (from < s.size()) addSegment(s.data() + from, s.size() - from, m_colours.back());
  }
  return m_count;
}
