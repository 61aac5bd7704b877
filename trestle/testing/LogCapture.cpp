/*
 * Adds itself as a log sink on construction, appends each line it is given to a list and removes
 * the sink on destruction. One mutex guards the list for writers and readers alike.
 */
#include "trestle/testing/LogCapture.h"

#include "trestle/base/Log.h"

namespace trestle {

LogCapture::LogCapture() {
  sinkId_ = addLogSink([this](const std::string& line) {
    std::lock_guard<std::mutex> guard(lock_);
    lines_.push_back(line);
  });
}

LogCapture::~LogCapture() { removeLogSink(sinkId_); }

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard<std::mutex> guard(lock_);
  return lines_;
}

// Takes no lock itself, since count() locks the non-recursive mutex.
bool LogCapture::contains(const std::string& text) const { return count(text) > 0; }

size_t LogCapture::count(const std::string& text) const {
  std::lock_guard<std::mutex> guard(lock_);
  size_t n = 0;
  for (const auto& line : lines_)
    if (line.find(text) != std::string::npos) ++n;
  return n;
}

void LogCapture::clear() {
  std::lock_guard<std::mutex> guard(lock_);
  lines_.clear();
}

}  // namespace trestle
