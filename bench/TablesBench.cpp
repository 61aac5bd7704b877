// The static tables: the start screen's whole load pass over a full-size
// data set (about 500 cards and 20,000 card-property rows, the other tables
// in proportion, generated into a temporary directory), 1,000 card-property
// lookups, and, where pugixml is at hand, parsing the same files with it as
// the reference for the XML layer. Run by hand:
//   build/dev/bench/TablesBench
// After the benchmarks it prints the load pass against the reference parse.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/LMMemData.h"
#include "core/TableLoadOrder.h"
#include "tests/support/TableDataGenerator.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"

#ifdef TABLES_BENCH_PUGIXML
#include <pugixml.hpp>
#endif

namespace {

struct DataSet {
  std::string root;
  std::vector<std::string> files;

  DataSet() {
    char dir[] = "/tmp/tables-bench-XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    root = std::string(dir) + "/";
    files = tablegen::writeFullSizeTables(root);
    trestle::FileSystem::instance().setAssetRoots({root});
    trestle::setLogToStderr(false);
  }
  ~DataSet() { std::system(("rm -rf '" + root + "'").c_str()); }
};

DataSet& dataSet() {
  static DataSet set;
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

#ifdef TABLES_BENCH_PUGIXML
void pugiParseAll() {
  auto& fs = trestle::FileSystem::instance();
  for (const std::string& name : dataSet().files) {
    auto bytes = fs.read(fs.fullPath(name));
    pugi::xml_document doc;
    doc.load_buffer(bytes->data(), bytes->size());
    size_t rows = 0;
    for (pugi::xml_node row : doc.document_element().children()) rows += row.type() == pugi::node_element;
    benchmark::DoNotOptimize(rows);
  }
}

void BM_PugixmlParseSameFiles(benchmark::State& state) {
  dataSet();
  for (auto _ : state) pugiParseAll();
}
BENCHMARK(BM_PugixmlParseSameFiles)->Unit(benchmark::kMillisecond);
#endif

template <class F>
double bestOf(int runs, F f) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (s < best) best = s;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const double load = bestOf(5, loadPass);
  std::printf("\nload pass (19 steps, best of 5): %.2f ms\n", load * 1e3);
#ifdef TABLES_BENCH_PUGIXML
  const double pugi = bestOf(5, pugiParseAll);
  std::printf("pugixml parse of the same files (best of 5): %.2f ms\n", pugi * 1e3);
  std::printf("ratio load pass / pugixml parse: %.1f\n", load / pugi);
#else
  std::printf("pugixml not available: no reference ratio\n");
#endif
  LMMemData::destroyInstance();
  return 0;
}
