#pragma once
// A table's load in parts, so that a reader may hand it a file's rows a
// piece at a time: begin() empties the table, rows(parent) reads the rows
// under `parent` (numbered on from the rows before), end() does what
// follows the last row (a table's indexes). Main thread only.
#include <tinyxml.h>

#include <functional>

struct TableFeed {
  const char* file = nullptr;
  std::function<void()> begin;
  std::function<void(const TiXmlElement* parent)> rows;
  std::function<void()> end;  // may be empty
};

// What a loader does: the whole file through a short-lived reader, then
// begin(), every row of its root (none when it has no root), end().
void readWhole(const TableFeed& feed);
