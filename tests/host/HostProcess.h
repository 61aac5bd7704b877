#pragma once
// The desktop host run as a process of its own by the host's tests.
#include <string>
#include <vector>

namespace hosttest {

std::string readFile(const std::string& path);
// Runs `args` with stdout and stderr into `output`; the exit status, or -1
// when it had to be killed after `seconds`.
int runProcess(const std::vector<std::string>& args, const std::string& output, double seconds);

}  // namespace hosttest
