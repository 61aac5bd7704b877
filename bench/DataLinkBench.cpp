// Throughput of the packet link beside the work no codec of this protocol
// can skip, measured in the same run: one table substitution (with its
// running offset) and one XOR per payload byte, without checksum, framing or
// key rolling. Each benchmark reports link_ns and reference_ns (per
// iteration) and link/reference, the headline (goal <= 3).
//
//   send:    frame + checksum + substitution + rolling XOR of one payload
//   receive: decode of a 256 KiB stream of server packets fed in 2,048-byte
//            reads, as the response thread does; the reference runs over
//            the same payload bytes
// The "4 KiB" cases use 4,084 bytes, the largest payload a packet takes
// (the receive stream is encoded by a second link, which has that limit).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "net/link/DataLink.h"
#include "net/link/IDataLinkSink.h"
#include "net/link/LinkConfig.h"

namespace {

using Clock = std::chrono::steady_clock;

LinkConfig benchConfig() {
  uint8_t map[256];
  for (int i = 0; i < 256; ++i) map[i] = static_cast<uint8_t>(i * 167 + 13);
  LinkConfig config;
  LinkConfig::fromSendMap(map, 0x2C9277B5u, 0xAC564B05u, 0x5A3C96E1u, config);
  return config;
}

struct CountingSink : IDataLinkSink {
  size_t sent = 0;
  size_t received = 0;
  std::vector<std::vector<char>>* keep = nullptr;
  void onDataLinkSendData(const char* p, int n) override {
    sent += static_cast<size_t>(n);
    if (keep) keep->emplace_back(p, p + n);
  }
  void onDataLinkRecvData(const char* p, int n) override {
    received += static_cast<size_t>(n);
    benchmark::DoNotOptimize(p);
  }
  void onDataLinkError() override {}
};

double nanosSince(Clock::time_point start) {
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
}

// The reference: `pieces` payloads of `piece` bytes each through one
// substitution and one XOR per byte, `iterations` times; ns per iteration.
double referenceNanos(const uint8_t map[256], const std::vector<char>& from, size_t piece, size_t pieces,
                      int64_t iterations) {
  constexpr uint8_t kKey0 = 0xE1, kKey1 = 0x96, kKey2 = 0x3C, kKey3 = 0x5A;
  std::vector<uint8_t> to(piece);
  uint8_t* out = to.data();  // locals: byte stores may alias the vector's own pointer
  const uint8_t* in = reinterpret_cast<const uint8_t*>(from.data());
  uint8_t offset = 0;
  const Clock::time_point start = Clock::now();
  for (int64_t i = 0; i < iterations; ++i) {
    for (size_t k = 0; k < pieces; ++k) {
      const uint8_t* src = in + k * piece;
      size_t b = 0;
      for (; b + 4 <= piece; b += 4) {  // four at a time, so that each key byte is a constant
        out[b] = map[static_cast<uint8_t>(src[b] + offset)] ^ kKey0;
        out[b + 1] = map[static_cast<uint8_t>(src[b + 1] + offset + 3)] ^ kKey1;
        out[b + 2] = map[static_cast<uint8_t>(src[b + 2] + offset + 6)] ^ kKey2;
        out[b + 3] = map[static_cast<uint8_t>(src[b + 3] + offset + 9)] ^ kKey3;
        offset = static_cast<uint8_t>(offset + 12);
      }
      for (; b < piece; ++b) {
        out[b] = map[static_cast<uint8_t>(src[b] + offset)] ^ kKey0;
        offset = static_cast<uint8_t>(offset + 3);
      }
      benchmark::DoNotOptimize(out);
      benchmark::ClobberMemory();
    }
  }
  return nanosSince(start) / static_cast<double>(iterations);
}

void report(benchmark::State& state, double linkNs, double referenceNs, size_t bytesPerIteration) {
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytesPerIteration));
  state.counters["link_ns"] = linkNs;
  state.counters["reference_ns"] = referenceNs;
  state.counters["link/reference"] = referenceNs > 0 ? linkNs / referenceNs : 0;
}

void BM_LinkSend(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  const LinkConfig config = benchConfig();
  CDataLink link(config);
  CountingSink sink;
  link.clear(&sink);
  std::vector<char> payload(n);
  for (size_t i = 0; i < n; ++i) payload[i] = static_cast<char>(i * 7);
  link.sendData(payload.data(), static_cast<int>(n));  // the first packet (key bytes) is not measured
  const Clock::time_point start = Clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(link.sendData(payload.data(), static_cast<int>(n)));
  const double linkNs = nanosSince(start) / static_cast<double>(state.iterations());
  report(state, linkNs, referenceNanos(config.sendMap, payload, n, 1, state.iterations()), n);
}

// A stream of server packets (no key bytes) that a link decodes after its
// own first send: encoded by a second link, whose first packet loses its
// key bytes (body positions 1, 3, 6, 8), which is exactly what the server's
// first packet is.
std::vector<char> serverStream(const LinkConfig& config, size_t payload, size_t packets) {
  CDataLink encoder(config);
  std::vector<std::vector<char>> out;
  CountingSink sink;
  sink.keep = &out;
  encoder.clear(&sink);
  std::vector<char> p(payload);
  for (size_t i = 0; i < packets; ++i) {
    for (size_t k = 0; k < payload; ++k) p[k] = static_cast<char>(i + k);
    encoder.sendData(p.data(), static_cast<int>(payload));
  }
  std::vector<char>& first = out[0];
  std::vector<char> stripped;
  for (size_t i = 0; i < first.size(); ++i)
    if (i != 4 && i != 6 && i != 9 && i != 11) stripped.push_back(first[i]);  // 3 + body position
  const size_t body = stripped.size() - 3;
  stripped[1] = static_cast<char>(body & 0xFF);
  stripped[2] = static_cast<char>(body >> 8);
  std::vector<char> stream(stripped);
  for (size_t i = 1; i < out.size(); ++i) stream.insert(stream.end(), out[i].begin(), out[i].end());
  return stream;
}

void BM_LinkReceive(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  const size_t packets = (256 * 1024) / n;
  const LinkConfig config = benchConfig();
  const std::vector<char> stream = serverStream(config, n, packets);
  CDataLink link(config);
  CountingSink sink;
  const char hello[4] = {1, 2, 3, 4};
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    link.clear(&sink);
    link.sendData(hello, 4);  // makes the first key the receive key
    sink.received = 0;
    for (size_t at = 0; at < stream.size(); at += 2048) {
      const size_t take = stream.size() - at < 2048 ? stream.size() - at : 2048;
      link.onDataArrive(stream.data() + at, static_cast<int>(take));
    }
    if (sink.received != packets * n) {
      state.SkipWithError("the stream did not decode");
      break;
    }
  }
  const double linkNs = nanosSince(start) / static_cast<double>(state.iterations());
  std::vector<char> payloads(packets * n);
  for (size_t i = 0; i < payloads.size(); ++i) payloads[i] = static_cast<char>(i * 7);
  report(state, linkNs, referenceNanos(config.recvMap, payloads, n, packets, state.iterations()), packets * n);
}

}  // namespace

BENCHMARK(BM_LinkSend)->Arg(64)->Arg(1024)->Arg(4084);
BENCHMARK(BM_LinkReceive)->Arg(64)->Arg(1024)->Arg(4084);
