// Throughput of the packet link beside memcpy of the same bytes, measured in
// the same run. Each benchmark reports link_ns and memcpy_ns (per iteration)
// and ratio = link_ns / memcpy_ns: how many memcpys of the payload one trip
// through the link costs.
//
//   send:    frame + checksum + substitution + rolling XOR of one payload
//   receive: decode of a 256 KiB stream of server packets fed in 2,048-byte
//            reads, as the response thread does
// The "4 KiB" cases use 4,084 bytes, the largest payload a packet takes
// (the receive stream is encoded by a second link, which has that limit).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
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

// memcpy of `bytes` in `pieces` copies, `iterations` times; ns per iteration.
double memcpyNanos(const std::vector<char>& from, size_t piece, size_t pieces, int64_t iterations) {
  std::vector<char> to(piece);
  const Clock::time_point start = Clock::now();
  for (int64_t i = 0; i < iterations; ++i) {
    for (size_t k = 0; k < pieces; ++k) {
      std::memcpy(to.data(), from.data() + (k * piece) % (from.size() - piece + 1), piece);
      benchmark::DoNotOptimize(to.data());
      benchmark::ClobberMemory();
    }
  }
  return nanosSince(start) / static_cast<double>(iterations);
}

void report(benchmark::State& state, double linkNs, double copyNs, size_t bytesPerIteration) {
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytesPerIteration));
  state.counters["link_ns"] = linkNs;
  state.counters["memcpy_ns"] = copyNs;
  state.counters["ratio"] = copyNs > 0 ? linkNs / copyNs : 0;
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
  report(state, linkNs, memcpyNanos(payload, n, 1, state.iterations()), n);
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
  std::vector<char> payloads(packets * n, 'x');
  report(state, linkNs, memcpyNanos(payloads, n, packets, state.iterations()), packets * n);
}

}  // namespace

BENCHMARK(BM_LinkSend)->Arg(64)->Arg(1024)->Arg(4084);
BENCHMARK(BM_LinkReceive)->Arg(64)->Arg(1024)->Arg(4084);
