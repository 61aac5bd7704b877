// Feeds the colour markup parser arbitrary texts and checks its runs: at
// most 64, each closed within its 256 bytes, no byte of the text shown
// twice, nothing answered beyond the count.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "control/CUbbAnalyser.h"
#include "trestle/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (trestle::setLogToStderr(false), true);
  (void)quiet;
  // An exactly sized heap copy with its closing 0, so that a read past the
  // text is caught. The text ends at the first 0 byte, as a C text does.
  std::unique_ptr<char[]> text(new char[size + 1]);
  std::memcpy(text.get(), data, size);
  text[size] = '\0';
  const size_t length = std::strlen(text.get());

  static CUbbAnalyser ubb(CUbbAnalyser::kWhite);  // 16 KB of runs: made once
  int n = ubb.Analyse(text.get());
  if (n < 0 || n > CUbbAnalyser::kMaxSegments || n != ubb.count()) std::abort();
  size_t shown = 0;
  for (int i = 0; i < n; ++i) {
    const ColorString* run = ubb.GetString(i);
    if (!run) std::abort();
    size_t len = strnlen(run->text, ColorString::kTextSize);
    if (len >= static_cast<size_t>(ColorString::kTextSize)) std::abort();
    shown += len;
  }
  if (shown > length) std::abort();
  if (ubb.GetString(n) != nullptr || ubb.GetString(-1) != nullptr) std::abort();
  return 0;
}
