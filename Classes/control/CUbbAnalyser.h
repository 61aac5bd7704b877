#pragma once
// Splits a server text with colour markup into coloured runs.
//
// The markup is [x=N]text[/x]: an opening tag pushes the decimal colour N
// (0x00BBGGRR) onto a stack whose bottom is the default colour, a tag whose
// name starts with "/" pops it; the tag name itself is never looked at, so
// [c=255], [color=255] and [x=255] all mean the same. Runs take the colour
// on top of the stack. Quirks the servers' texts rely on:
//   - "[[c=255]" shows nothing of the first "[" (a "[" followed by another
//     "[" before its "=" and "]" is skipped together with the bytes up to
//     the second one);
//   - a tag without "=" pushes 0 (black);
//   - a close with nothing to pop is ignored and hides the text after it
//     up to the next tag;
//   - an opening tag followed at once by another tag yields an empty run.
// A tag name of 31 bytes or more, or a "[" without a "]" after it, ends
// the parse; bytes after the last tag read are shown in the colour on top,
// none of them twice.
//
// Sans-I/O and bounded: reads the text up to its closing 0 and nothing
// beyond; at most 64 runs of at most 255 bytes each are kept. The runs are
// held inline (about 16 KB), so make one per use (on the stack), not per
// character. Main thread only (it logs each text it parses).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "control/ColorString.h"

class CUbbAnalyser {
 public:
  static constexpr int kMaxSegments = 64;
  // A tag name with its closing "=" or "]" may take at most this many bytes.
  static constexpr int kMaxNameBytes = 31;
  // Only the first bytes of a colour value are read.
  static constexpr int kMaxValueBytes = 31;
  static constexpr int32_t kWhite = 0xFFFFFF;

  explicit CUbbAnalyser(int32_t defaultColour);
  virtual ~CUbbAnalyser() = default;
  CUbbAnalyser(const CUbbAnalyser&) = delete;
  CUbbAnalyser& operator=(const CUbbAnalyser&) = delete;

  // Parses `text` into runs and answers their number; a null text answers
  // 0 and changes nothing.
  int Analyse(const char* text);
  // Run i of the last parse; null when i is not below the count.
  ColorString* GetString(int i);
  const ColorString* GetString(int i) const;
  int count() const { return m_count; }

 private:
  void addSegment(const char* bytes, size_t length, int32_t colour);

  int32_t m_count = 0;
  ColorString m_segments[kMaxSegments];
  std::vector<int32_t> m_colours;  // the default colour at the bottom
  int32_t m_defaultColour;
};
