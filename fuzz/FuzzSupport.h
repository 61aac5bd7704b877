#pragma once
// What the fuzz targets share: a failed check aborts (libFuzzer keeps the
// input), the game's log stays off the terminal, and files go to a
// directory of the run's own, in memory where the machine has /dev/shm
// (the writes sync, and a disk would make every run slow), removed at exit.
#include <string>

namespace fuzzsupport {

void check(bool ok);
// Quiets the log; call first in every input (cheap after the first).
void quiet();
// The run's writable directory, made on first use and set as the file
// system's writable path; ends with "/".
const std::string& writableDirectory();

}  // namespace fuzzsupport
