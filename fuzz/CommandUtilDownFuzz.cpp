// Drives CommandUtilDown with fuzzer-chosen reads over a fuzzer-chosen
// payload held in an exactly sized heap buffer: no read may leave it, a
// failed read must yield zeros, and failure must stay.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "net/protocol/CommandUtilDown.h"

namespace {

#pragma pack(push, 1)
// Packed to exactly 13 bytes, so n * 13 below is the payload n records take.
struct Record13 {
  uint8_t bytes[13];
};
#pragma pack(pop)

// Reads every byte, so that a sanitizer build reports a range that leaves the heap buffer. A zero
// or negative n reads nothing.
void touch(const char* p, int n, unsigned& sum) {
  for (int i = 0; i < n; ++i) sum += static_cast<uint8_t>(p[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  // FuzzedDataProvider takes the count from the end of the input and the operation bytes from its
  // front; what remains is the payload.
  std::vector<uint8_t> ops = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 64));
  std::vector<uint8_t> rest = in.ConsumeRemainingBytes<uint8_t>();
  std::unique_ptr<char[]> payload(new char[rest.size() ? rest.size() : 1]);
  if (!rest.empty()) std::memcpy(payload.get(), rest.data(), rest.size());

  CommandUtilDown r(payload.get(), static_cast<int>(rest.size()));
  unsigned sum = 0;
  bool failed = false;
  for (size_t i = 0; i < ops.size(); ++i) {
    // The next operation's byte doubles as this one's argument, signed and tripled: 0x10 gives 48,
    // 0xFF gives -3. The last operation gets 5.
    const int arg = i + 1 < ops.size() ? static_cast<int8_t>(ops[i + 1]) * 3 : 5;
    const int before = r.remaining();
    switch (ops[i] % 9) {
      case 0:
        // A nonzero value with fewer than four bytes left cannot come from a complete read. The
        // next two cases apply the same rule to their widths.
        if (r.analGetInt() != 0 && before < 4) std::abort();
        break;
      case 1:
        if (r.analGetUshort() != 0 && before < 2) std::abort();
        break;
      case 2:
        if (r.analGetUint8() != 0 && before < 1) std::abort();
        break;
      case 3: {
        const char* p = r.analGetBytes(arg);
        if (arg >= 0 && p) touch(p, arg, sum);
        if (arg > before && p) {
          for (int k = 0; k < arg; ++k)
            if (p[k] != 0) std::abort();
        }
        break;
      }
      case 4: {
        // The largest magnitude of arg is 128 * 3 = 384, so 400 bytes hold any n.
        char buffer[400];
        const int n = arg < 0 ? -arg : arg;
        const bool ok = r.analGetBytesInto(buffer, n);
        if (!ok)
          for (int k = 0; k < n; ++k)
            if (buffer[k] != 0) std::abort();
        break;
      }
      case 5: {
        std::vector<Record13> out;
        const int n = r.analGetRecords(out, arg);
        if (n != static_cast<int>(out.size()) || n * 13 > before) std::abort();
        break;
      }
      case 6: {
        // Sizes run from 1 to 64: arg = -3 gives 61 + 1 = 62. The requested count may be negative
        // or far too large, and capCount must bring it into what the payload holds.
        const int size = (arg & 0x3F) + 1;
        const int count = r.capCount(arg * 7, size);
        if (count < 0 || count * size > before) std::abort();
        r.forEachRecord(
            size, [&](const char* p, int) { touch(p, size, sum); }, count);
        break;
      }
      case 7: {
        Record13 one;
        if (!r.analGetRecord(one))
          for (uint8_t b : one.bytes)
            if (b != 0) std::abort();
        break;
      }
      default:
        // The pointer goes unchecked into touch, so a true fits must mean the read succeeds.
        if (r.fits(arg)) touch(r.analGetBytes(arg), arg, sum);
        break;
    }
    if (r.analGetLen() < 0 || r.analGetLen() > r.length() || r.remaining() < 0) std::abort();
    if (failed && !r.failed()) std::abort();  // sticky
    failed = r.failed();
  }
  // Always 0, which libFuzzer expects, while sum still counts as used.
  return static_cast<int>(sum & 0);
}
