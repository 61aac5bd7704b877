#pragma once
// The start screen's table load spread over frames: the steps of the load
// order (TableLoadOrder.h) in the same order, each table's file read a
// piece at a time (TablePieceReader), so that a frame reads about a fixed
// amount of table text and a large table takes several frames. The
// amount is counted in bytes, not time, so the frames a load takes are
// the same on every run. The tables come out as a one-pass load leaves
// them. Main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/TableFeed.h"
#include "core/TableLoadOrder.h"

class TablePieceReader;

class TableLoading {
 public:
  // The loads of a step, in order (tableStepFeeds for the game's tables).
  using StepFeeds = std::function<std::vector<TableFeed>(int step)>;

  explicit TableLoading(StepFeeds feeds);
  TableLoading(LMMemData& data, DialogueSink dialogues);
  ~TableLoading();
  TableLoading(const TableLoading&) = delete;
  TableLoading& operator=(const TableLoading&) = delete;

  // Reads on for about `budget` bytes of table text (at least one piece
  // when a table is left), from table to table and step to step, calling
  // stepDone(step) as each of the 19 steps ends. True once all are done.
  bool advance(size_t budget, const std::function<void(int step)>& stepDone);
  bool done() const { return step_ > kTableLoadSteps; }

 private:
  StepFeeds feeds_;
  int step_ = 1;
  bool stepOpen_ = false;
  std::vector<TableFeed> stepFeeds_;
  size_t feed_ = 0;
  std::unique_ptr<TablePieceReader> reader_;
};
