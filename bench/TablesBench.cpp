// The static tables: the start screen's whole load pass over a full-size
// data set (about 500 cards and 20,000 card-property rows, the other tables
// in proportion, generated into a temporary directory), against the parse
// the pass cannot do without, and 1,000 card-property lookups.
//
//   BM_LoadAllTables          the 19 steps, every table emptied and read
//   BM_TinyXmlParseSameFiles  TinyXML, which the loader runs on: each file
//                             the pass opens (in its order, the fragment
//                             tables twice) read whole and parsed into a
//                             document, nothing else (not even the line-end
//                             folding the loader does)
//   BM_PugixmlParseSameFiles  the same files through pugixml: what another
//                             parser reaches (only where pugixml is at hand)
//
// After the benchmarks it prints, from its own best-of-5 timings:
//   load pass / TinyXML parse   the headline: the loader's own overhead on
//                               top of the parse (goal <= 1.5)
//   the longest single step     its ms and its count of 16.7 ms frames;
//                               the start screen runs all 19 steps in one
//                               frame, so its worst frame is the whole pass,
//                               printed the same way
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "core/LMMemData.h"
#include "core/TableLoadOrder.h"
#include "tests/support/TableDataGenerator.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"

#ifdef TABLES_BENCH_PUGIXML
#include <pugixml.hpp>
#endif

namespace {

constexpr double kFrameMs = 1000.0 / 60;

// Every table of the pass sees its own file; `opened` lists the files the
// pass opens, in order, as its table reader logs them.
struct DataSet {
  std::string root;
  std::vector<std::string> opened;

  DataSet() {
    char dir[] = "/tmp/tables-bench-XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    root = std::string(dir) + "/";
    tablegen::writeFullSizeTables(root);
    trestle::FileSystem::instance().setAssetRoots({root});
    trestle::setLogToStderr(false);
  }
  ~DataSet() { std::system(("rm -rf '" + root + "'").c_str()); }
};

void loadPass();

DataSet& dataSet() {
  static DataSet set;
  static bool listed = false;
  if (!listed) {
    listed = true;
    static const char kOpen[] = "XML fileName=";
    const int sink = trestle::addLogSink([](const std::string& line) {
      const size_t at = line.find(kOpen);
      if (at != std::string::npos) set.opened.push_back(line.substr(at + sizeof kOpen - 1));
    });
    loadPass();
    trestle::removeLogSink(sink);
    if (set.opened.empty()) std::abort();  // the reference would measure nothing
  }
  return set;
}

void loadPass() {
  LMMemData::destroyInstance();
  std::vector<TalkInfo> talks;
  loadAllTables(
      *LMMemData::GetInstance(), [&](std::vector<TalkInfo>&& t) { talks = std::move(t); }, nullptr);
  benchmark::DoNotOptimize(talks.data());
}

void BM_LoadAllTables(benchmark::State& state) {
  dataSet();
  for (auto _ : state) loadPass();
  state.counters["properties"] = static_cast<double>(LMMemData::GetInstance()->cardPropertyTable().size());
  state.counters["cards"] = static_cast<double>(LMMemData::GetInstance()->getBaseCardMap().size());
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

void tinyXmlParseAll() {
  auto& fs = trestle::FileSystem::instance();
  for (const std::string& name : dataSet().opened) {
    const auto text = fs.readText(fs.fullPath(name));
    TiXmlDocument doc;
    doc.Parse(text ? text->c_str() : "", nullptr, TIXML_ENCODING_UNKNOWN);
    benchmark::DoNotOptimize(doc.RootElement());
  }
}

void BM_TinyXmlParseSameFiles(benchmark::State& state) {
  state.counters["files"] = static_cast<double>(dataSet().opened.size());
  for (auto _ : state) tinyXmlParseAll();
}
BENCHMARK(BM_TinyXmlParseSameFiles)->Unit(benchmark::kMillisecond);

#ifdef TABLES_BENCH_PUGIXML
void pugiParseAll() {
  auto& fs = trestle::FileSystem::instance();
  for (const std::string& name : dataSet().opened) {
    pugi::xml_document doc;
    doc.load_file(fs.fullPath(name).c_str());
    benchmark::DoNotOptimize(doc.document_element().internal_object());
  }
}

void BM_PugixmlParseSameFiles(benchmark::State& state) {
  dataSet();
  for (auto _ : state) pugiParseAll();
}
BENCHMARK(BM_PugixmlParseSameFiles)->Unit(benchmark::kMillisecond);
#endif

// 1,000 lookups spread over the keys (about one in six misses).
void BM_CardPropertyLookups(benchmark::State& state) {
  dataSet();
  loadPass();
  const int stars[] = {10, 20, 30, 31, 40, 41, 50, 51, 60, 75, 99};
  LMMemData* d = LMMemData::GetInstance();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      benchmark::DoNotOptimize(d->findCardProperty(stars[i % 11], i % 85 + 1, i % 4, i % 6 + 1));
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CardPropertyLookups)->Unit(benchmark::kMicrosecond);

// The shortest of `runs` timings of f, in seconds.
double bestOf(int runs, void (*f)()) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (s < best) best = s;
  }
  return best;
}

// The pass step by step from empty tables, each step's best of `runs`
// passes; returns the slowest step and its number.
double longestStep(int runs, int& which) {
  std::vector<double> best(kTableLoadSteps + 1, 1e30);
  for (int r = 0; r < runs; ++r) {
    LMMemData::destroyInstance();
    LMMemData& data = *LMMemData::GetInstance();
    for (int step = 1; step <= kTableLoadSteps; ++step) {
      const auto t0 = std::chrono::steady_clock::now();
      loadTableStep(data, step, [](std::vector<TalkInfo>&& t) { benchmark::DoNotOptimize(t.data()); });
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      if (s < best[static_cast<size_t>(step)]) best[static_cast<size_t>(step)] = s;
    }
  }
  which = 1;
  for (int step = 2; step <= kTableLoadSteps; ++step)
    if (best[static_cast<size_t>(step)] > best[static_cast<size_t>(which)]) which = step;
  return best[static_cast<size_t>(which)];
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  dataSet();
  const double load = bestOf(5, loadPass);
  const double tiny = bestOf(5, tinyXmlParseAll);
  std::printf("\n%-44s %8.2f ms\n", "load pass (19 steps, best of 5)", load * 1e3);
  std::printf("%-44s %8.2f ms  (%zu files)\n", "TinyXML parse of the same files (best of 5)", tiny * 1e3,
              dataSet().opened.size());
  std::printf("%-44s %8.2f     goal <= 1.5\n", "ratio load pass / TinyXML parse", load / tiny);
#ifdef TABLES_BENCH_PUGIXML
  const double pugi = bestOf(5, pugiParseAll);
  std::printf("%-44s %8.2f ms  (what another parser reaches)\n", "pugixml parse of the same files (best of 5)",
              pugi * 1e3);
#else
  std::printf("pugixml not available: no second-parser reference\n");
#endif
  int step = 0;
  const double longest = longestStep(5, step);
  std::printf("%-44s %8.2f ms  = %.2f frames of 16.7 ms (step %d)\n", "longest single load step (best of 5)",
              longest * 1e3, longest * 1e3 / kFrameMs, step);
  // The start screen runs every step inside one frame (their progress
  // advances show on the next), so that frame holds the whole pass.
  std::printf("%-44s %8.2f ms  = %.2f frames of 16.7 ms (all 19 steps)\n", "the start screen's loading frame",
              load * 1e3, load * 1e3 / kFrameMs);
  LMMemData::destroyInstance();
  return 0;
}
