#pragma once
// Collects every log line while it lives.
#include <mutex>
#include <string>
#include <vector>

namespace trestle {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() const;
  // True when some line contains `text`.
  bool contains(const std::string& text) const;
  size_t count(const std::string& text) const;
  void clear();

 private:
  mutable std::mutex lock_;
  std::vector<std::string> lines_;
  int sinkId_;
};

}  // namespace trestle
