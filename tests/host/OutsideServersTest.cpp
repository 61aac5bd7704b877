// The desktop host as a process of its own, pointed by its edition file at
// a web service and game server that this test starts on their own (the
// test kit's servers the demo uses): with --outside the host starts no
// server of its own, and its scripted player logs in against these.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DemoWorld.h"
#include "net/link/LinkConfig.h"
#include "trestle/testing/TempDir.h"

namespace {

constexpr const char* kImei = "000000000000001";

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs `args` with stdout and stderr into `output`; the exit status, or -1
// when it had to be killed after `seconds`.
int runProcess(const std::vector<std::string>& args, const std::string& output, double seconds) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return -1;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= until) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(OutsideServers, TheScriptedPlayerLogsInAgainstServersStartedOnTheirOwn) {
  const std::string source = GAME_SOURCE_DIR;
  LinkConfig link;
  std::string error;
  ASSERT_TRUE(LinkConfig::parse(readFile(source + "/assets/config/link.cfg"), link, &error)) << error;
  std::vector<std::string> said;
  DemoWorld servers(link, kImei, [&said](const std::string& line) { said.push_back(line); });
  ASSERT_TRUE(servers.start(&error)) << error;

  trestle::TempDir dir("host-outside");
  std::ofstream(dir.file("edition.cfg")) << "webservice = " << servers.webBase() << "\n"
                                         << "sessioncheck = " << servers.webBase() << "\n"
                                         << "partnerid = 1\nchannel = 0\nchargetype = 5\n"
                                         << "imei = " << kImei << "\nmodel = desktop\n";
  const int status =
      runProcess({GAME_HOST_PATH, "--outside", "--fresh", "--unpaced", "--frames", "3600", "--data-dir", dir.file("data"),
                  "--assets", source + "/assets", "--config", dir.file("edition.cfg")},
                 dir.file("output.txt"), 100);
  const std::string output = readFile(dir.file("output.txt"));
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("outside: web service at " + servers.webBase()), std::string::npos) << output;
  EXPECT_EQ(output.find("demo: web service at"), std::string::npos) << "the host started servers of its own";
  EXPECT_NE(output.find("entered the game server: admitted, user record and 3 cards received"),
            std::string::npos)
      << output;
  EXPECT_TRUE(servers.scriptDone()) << "the game server saw the log-in and the game log-in";
  servers.stop();
}

}  // namespace
