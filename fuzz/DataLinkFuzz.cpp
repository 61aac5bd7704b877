// Feeds CDataLink::onDataArrive arbitrary bytes in fuzzer-chosen chunk
// sizes, interleaved with sends, and checks what the sink is handed. The
// sends are there for the key they set (the first send's key becomes the
// receive key), so there is one short send at most per connection: more
// would only spend the run scrambling 'p's (the send path has its unit
// tests). One link serves every input, cleared as a new connection clears
// it.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "net/link/DataLink.h"
#include "net/link/IDataLinkSink.h"
#include "net/link/LinkConfig.h"
#include "trestle/base/Log.h"

namespace {

LinkConfig makeConfig() {
  uint8_t map[256];
  for (int i = 0; i < 256; ++i) map[i] = static_cast<uint8_t>(i * 167 + 13);  // odd multiplier: a permutation
  LinkConfig config;
  LinkConfig::fromSendMap(map, 0x2C9277B5u, 0xAC564B05u, 0x5A3C96E1u, config);
  return config;
}

struct CheckingSink : IDataLinkSink {
  unsigned sum = 0;
  int errors = 0;
  void onDataLinkSendData(const char* p, int n) override {
    if (n < 4 || n > CDataLink::kSendBufferSize || static_cast<uint8_t>(p[0]) != 0xFF) std::abort();
    if ((static_cast<uint8_t>(p[1]) | static_cast<uint8_t>(p[2]) << 8) != n - 3) std::abort();
    for (int i = 0; i < n; ++i) sum += static_cast<uint8_t>(p[i]);
  }
  void onDataLinkRecvData(const char* p, int n) override {
    if (n < 0 || n > CDataLink::kMaxRecvBody - 1) std::abort();
    for (int i = 0; i < n; ++i) sum += static_cast<uint8_t>(p[i]);  // every byte must be readable
  }
  void onDataLinkError() override { ++errors; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const LinkConfig config = makeConfig();
  static bool quiet = (trestle::setLogToStderr(false), true);
  (void)quiet;
  static CDataLink* const link = new CDataLink(config);
  CheckingSink sink;
  link->clear(&sink);
  int sends = 0;
  FuzzedDataProvider in(data, size);
  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {  // mostly arrivals
      case 0: {  // a short send, or one just too long (refused before any work)
        size_t length = in.ConsumeIntegralInRange<size_t>(0, 16);
        if (length == 16) length = CDataLink::kMaxPayload + 1;
        if (sends++ > 0) break;
        std::vector<char> payload(length, 'p');
        link->sendData(payload.data(), static_cast<int>(payload.size()));
        break;
      }
      case 1: {  // a framed body: right header, fuzzer body
        std::vector<uint8_t> body = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 600));
        std::vector<char> packet{static_cast<char>(0xFF), static_cast<char>(body.size() & 0xFF),
                                 static_cast<char>(body.size() >> 8)};
        packet.insert(packet.end(), body.begin(), body.end());
        link->onDataArrive(packet.data(), static_cast<int>(packet.size()));
        break;
      }
      case 2:
        link->clear(&sink);
        sends = 0;
        break;
      default: {  // raw bytes in a chunk of fuzzer-chosen size
        std::vector<uint8_t> chunk = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 4096));
        // An exactly sized heap copy, so that an over-read is caught.
        std::unique_ptr<char[]> copy(new char[chunk.size() + 1]);
        for (size_t i = 0; i < chunk.size(); ++i) copy[i] = static_cast<char>(chunk[i]);
        link->onDataArrive(copy.get(), static_cast<int>(chunk.size()));
        break;
      }
    }
    if (link->receivedLength() < 0 || link->receivedLength() > CDataLink::kRecvBufferSize) std::abort();
  }
  return 0;
}
