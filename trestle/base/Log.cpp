/*
 * Formats each message on the calling thread, then takes one lock to write it to stderr and pass
 * it to the sinks in the order they were added. The same lock guards the sink list, so a sink must
 * not call log() or add or remove sinks: the mutex is not recursive and the thread would wait for
 * itself.
 */
#include "trestle/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace trestle {
namespace {

struct LogState {
  std::mutex lock;
  std::vector<std::pair<int, LogSink>> sinks;
  int nextId = 1;
  bool toStderr = true;
};

LogState& state() {
  static LogState* s = new LogState;  // never destroyed: worker threads may log late
  return *s;
}

}  // namespace

void log(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list copy;
  // The first pass just measures, on a copy, because vsnprintf uses up its va_list. A text of 3
  // characters needs 4 bytes for the terminator, which the last resize cuts off.
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string line;
  if (n > 0) {
    line.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(&line[0], line.size(), fmt, args);
    line.resize(static_cast<size_t>(n));
  }
  va_end(args);
  while (!line.empty() && line.back() == '\n') line.pop_back();

  LogState& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  if (s.toStderr) std::fprintf(stderr, "%s\n", line.c_str());
  for (auto& entry : s.sinks) entry.second(line);
}

int addLogSink(LogSink sink) {
  LogState& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  int id = s.nextId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void removeLogSink(int id) {
  LogState& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  for (auto it = s.sinks.begin(); it != s.sinks.end(); ++it) {
    if (it->first == id) {
      s.sinks.erase(it);
      return;
    }
  }
}

void setLogToStderr(bool on) {
  LogState& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  s.toStderr = on;
}

}  // namespace trestle
