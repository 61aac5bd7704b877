#include "trestle/testing/ExitedProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace trestle {

int exitedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  if (child < 0) std::abort();
  int status = 0;
  ::waitpid(child, &status, 0);
  return static_cast<int>(child);
}

}  // namespace trestle
