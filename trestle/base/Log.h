#pragma once
// printf-style diagnostics without levels. Each call writes one line to
// stderr and to the installed sinks (the test kit's LogCapture). Safe from
// any thread.
#include <functional>
#include <string>

namespace trestle {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
// Returns an id for removeLogSink. Sinks are called under the log lock.
int addLogSink(LogSink sink);
void removeLogSink(int id);
// Tests silence stderr so that expected failures do not flood the output.
void setLogToStderr(bool on);

}  // namespace trestle
