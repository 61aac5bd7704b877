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
//   BM_CardPropertiesTinyXml  the card-property load as the game does it
//                             (TinyXML parse, rows filled, index built)
//   BM_CardPropertiesPugixml  the same rows filled from pugixml's parse by
//                             the same positional rules (checked equal to
//                             the game's table once)
//   BM_StartScreenLoading     the start screen's loading, frame by frame
//                             through the director: the slowest frame
//                             (worst_loading_frame_ms) beside one frame at
//                             60 per second (frame_ms); goal: at most that
//
// After the benchmarks it prints, from its own best-of-5 timings:
//   load pass / TinyXML parse   the headline: the loader's own overhead on
//                               top of the parse (goal <= 1.5)
//   card-property load          through TinyXML (the game's) and through
//                               pugixml, the same rows
//   the longest single step     its ms and its count of 16.7 ms frames
//                               (what the start screen spreads over frames)
//   the start screen's loading  its slowest frame and the frames it takes
#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/LMMemData.h"
#include "core/TableLoadOrder.h"
#include "core/TiXmlExtras.h"
#include "entry/LogoLayer.h"
#include "tests/support/TableDataGenerator.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DisplaySurface.h"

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

// The card-property load as the game makes it.
void BM_CardPropertiesTinyXml(benchmark::State& state) {
  dataSet();
  LMMemData* d = LMMemData::GetInstance();
  for (auto _ : state) d->setCardPropertymVtl();
  state.counters["rows"] = static_cast<double>(d->cardPropertyTable().size());
}
BENCHMARK(BM_CardPropertiesTinyXml)->Unit(benchmark::kMillisecond);

#ifdef TABLES_BENCH_PUGIXML
// The card-property rows from pugixml's tree by the positional rules of the
// game's reader: keys the first, second, second-to-last and last
// attributes, values the child elements in order, each the text of its
// first child node, integers by the game's atoi rule.
struct PugiProperties {
  using Key = std::array<int, 4>;
  struct KeyHash {
    size_t operator()(const Key& k) const {
      size_t h = 0;
      for (int v : k) h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
      return h;
    }
  };
  std::vector<std::pair<Key, CardProperty*>> rows;
  std::unordered_map<Key, CardProperty*, KeyHash> index;

  ~PugiProperties() { clear(); }
  void clear() {
    for (auto& r : rows) delete r.second;
    rows.clear();
    index.clear();
  }
  static int attribute(const pugi::xml_node& row, int pos) {
    int i = 0;
    for (pugi::xml_attribute a = row.first_attribute(); a; a = a.next_attribute(), ++i)
      if (i == pos) return IntValue(a.value());
    return 0;
  }
  void load(const std::string& path) {
    clear();
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) return;
    for (pugi::xml_node row = doc.document_element().first_child(); row; row = row.next_sibling()) {
      if (row.type() != pugi::node_element) continue;
      int attributes = 0;
      for (pugi::xml_attribute a = row.first_attribute(); a; a = a.next_attribute()) ++attributes;
      auto* p = new CardProperty();
      p->star = attribute(row, 0);
      p->level = attribute(row, 1);
      p->upgrade = attribute(row, attributes - 2);
      p->attackType = attribute(row, attributes - 1);
      int* values[] = {&p->evolveValue, &p->hp,     &p->attack, &p->power, &p->value5,
                       &p->value6,      &p->value7, &p->value8, &p->speed, &p->maxLevel};
      pugi::xml_node value = row.first_child();
      for (int* field : values) {
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        const pugi::xml_node text = value ? value.first_child() : pugi::xml_node();
        *field = IntValue(text.type() == pugi::node_pcdata ? text.value() : "");
        if (value) value = value.next_sibling();
      }
      const Key key{p->star, p->level, p->upgrade, p->attackType};
      rows.emplace_back(key, p);
    }
    index.reserve(rows.size());
    for (const auto& r : rows) index.emplace(r.first, r.second);
  }
};

void BM_CardPropertiesPugixml(benchmark::State& state) {
  dataSet();
  auto& fs = trestle::FileSystem::instance();
  const std::string path = fs.fullPath("data/CardProperty.xml");
  PugiProperties table;
  // Faithful on this data: the very rows of the game's table.
  LMMemData::GetInstance()->setCardPropertymVtl();
  table.load(path);
  const auto& game = LMMemData::GetInstance()->cardPropertyTable().rows();
  if (game.size() != table.rows.size()) std::abort();
  for (size_t i = 0; i < game.size(); ++i)
    if (game[i].first != table.rows[i].first ||
        std::memcmp(game[i].second, table.rows[i].second, sizeof(CardProperty)) != 0)
      std::abort();
  for (auto _ : state) table.load(path);
  state.counters["rows"] = static_cast<double>(table.rows.size());
}
BENCHMARK(BM_CardPropertiesPugixml)->Unit(benchmark::kMillisecond);
#endif

// The start screen from its first frame until its tables are read, a
// director frame at 60 per second at a time; returns the slowest frame in
// seconds and the frames the tables took.
double startScreenLoading(int* tableFrames) {
  trestle::Director& director = trestle::Director::instance();
  director.purge();
  trestle::AutoreleasePool::current().drain();
  trestle::DisplaySurface& surface = trestle::DisplaySurface::shared();
  surface.setFrameSize(720, 1280);
  surface.setDesignResolutionSize(720, 1280, trestle::ResolutionPolicy::ExactFit);
  director.setSurface(&surface);
  LMMemData::destroyInstance();
  trestle::Scene* scene = trestle::Scene::create();
  auto* logo = new LogoLayer();
  scene->addChild(logo, 0, LogoLayer::kTag);
  logo->release();
  director.runWithScene(scene);
  double slowest = 0;
  int frames = 0;
  for (int i = 0; i < 100000; ++i) {
    const bool started = logo->totalCount() > 0;
    if (started && !logo->tablesLoading()) break;
    const auto t0 = std::chrono::steady_clock::now();
    director.tick(kFrameMs / 1000);
    slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    if (logo->totalCount() > 0) ++frames;
  }
  if (logo->tablesLoading() || logo->totalCount() == 0) std::abort();
  *tableFrames = frames;
  director.purge();
  trestle::AutoreleasePool::current().drain();
  return slowest;
}

void BM_StartScreenLoading(benchmark::State& state) {
  dataSet();
  double spent = 0;
  long runs = 0;
  int frames = 0;
  for (auto _ : state) {
    const double s = startScreenLoading(&frames);
    state.SetIterationTime(s);
    spent += s;
    ++runs;
  }
  state.counters["worst_loading_frame_ms"] = runs ? spent / static_cast<double>(runs) * 1e3 : 0;
  state.counters["frame_ms"] = kFrameMs;
  state.counters["table_frames"] = frames;
}
BENCHMARK(BM_StartScreenLoading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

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
  std::printf("%-44s %8.2f ms  (what another parser reaches)\n",
              "pugixml parse of the same files (best of 5)", pugi * 1e3);
  const double tinyRows = bestOf(5, [] { LMMemData::GetInstance()->setCardPropertymVtl(); });
  const double pugiRows = bestOf(5, [] {
    PugiProperties table;
    table.load(trestle::FileSystem::instance().fullPath("data/CardProperty.xml"));
  });
  std::printf("%-44s %8.2f ms  TinyXML, %.2f ms pugixml (the same rows)\n", "card-property load (best of 5)",
              tinyRows * 1e3, pugiRows * 1e3);
#else
  std::printf("pugixml not available: no second-parser reference\n");
#endif
  int step = 0;
  const double longest = longestStep(5, step);
  std::printf("%-44s %8.2f ms  = %.2f frames of 16.7 ms (step %d)\n", "longest single load step (best of 5)",
              longest * 1e3, longest * 1e3 / kFrameMs, step);
  // The start screen spreads the steps over frames; its slowest frame is
  // what the player sees as a stop.
  double worst = 1e30;
  int frames = 0;
  for (int i = 0; i < 5; ++i) worst = std::min(worst, startScreenLoading(&frames));
  std::printf("%-44s %8.2f ms  beside 16.7 ms, over %d frames\n", "slowest start-screen frame (best of 5)",
              worst * 1e3, frames);
  LMMemData::destroyInstance();
  return 0;
}
