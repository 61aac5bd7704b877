// The desktop host as a process of its own, pointed by its edition file at
// a web service and game server that this test starts on their own (the
// test kit's servers the demo uses): with --outside the host starts no
// server of its own, and its scripted player logs in against these.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "DemoWorld.h"
#include "HostProcess.h"
#include "net/link/LinkConfig.h"
#include "roads/RoadBook.h"
#include "support/DemoWorldState.h"
#include "trestle/testing/TempDir.h"

namespace {

using hosttest::readFile;
using hosttest::runProcess;

constexpr const char* kImei = "000000000000001";

// The scripted player against servers started here, with the host's
// arguments `extra`; the host's output, its exit status and what the game
// server received.
struct OutsideRun {
  int status = -1;
  std::string output;
  std::vector<int> received;
  bool loggedIn = false;
  std::string webBase;
};

OutsideRun runOutside(const std::vector<std::string>& extra) {
  OutsideRun run;
  const std::string source = GAME_SOURCE_DIR;
  LinkConfig link;
  std::string error;
  EXPECT_TRUE(LinkConfig::parse(readFile(source + "/assets/config/link.cfg"), link, &error)) << error;
  std::vector<std::string> said;
  DemoWorld servers(link, kImei, [&said](const std::string& line) { said.push_back(line); });
  if (!servers.start(&error)) {
    ADD_FAILURE() << error;
    return run;
  }
  run.webBase = servers.webBase();

  trestle::TempDir dir("host-outside");
  std::ofstream(dir.file("edition.cfg")) << "webservice = " << servers.webBase() << "\n"
                                         << "sessioncheck = " << servers.webBase() << "\n"
                                         << "partnerid = 1\nchannel = 0\nchargetype = 5\n"
                                         << "imei = " << kImei << "\nmodel = desktop\n";
  std::vector<std::string> args = {GAME_HOST_PATH, "--outside",  "--fresh", "--unpaced",
                                   "--data-dir",   dir.file("data"), "--assets", source + "/assets",
                                   "--config",     dir.file("edition.cfg")};
  args.insert(args.end(), extra.begin(), extra.end());
  run.status = runProcess(args, dir.file("output.txt"), 100);
  run.output = readFile(dir.file("output.txt"));
  run.loggedIn = servers.scriptDone();
  run.received = servers.receivedCommands();
  servers.stop();
  return run;
}

bool has(const std::vector<int>& commands, int command) {
  return std::find(commands.begin(), commands.end(), command) != commands.end();
}

TEST(OutsideServers, TheScriptedPlayerLogsInAgainstServersStartedOnTheirOwn) {
  const OutsideRun run = runOutside({});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("outside: web service at " + run.webBase), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("demo: web service at"), std::string::npos) << "the host started servers of its own";
  const std::string cards = std::to_string(testsupport::DemoWorldState().cards.size());
  EXPECT_NE(run.output.find("entered the game server: admitted, user record and " + cards + " cards received"),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(run.loggedIn) << "the game server saw the log-in and the game log-in";
}

// The stage's fight is played to its result with the revive between the
// waves and, told so, without it.
TEST(OutsideServers, TheFightIsPlayedThroughWithOrWithoutTheRevive) {
  for (const bool revive : {true, false}) {
    SCOPED_TRACE(revive ? "with the revive" : "--no-revive");
    const OutsideRun run = runOutside(revive ? std::vector<std::string>{} : std::vector<std::string>{"--no-revive"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("scripted player done"), std::string::npos) << run.output;
    EXPECT_EQ(has(run.received, 40012), revive) << run.output;
    EXPECT_TRUE(has(run.received, 40008) && has(run.received, 40010)) << run.output;
    EXPECT_EQ(run.output.find("without reviving") != std::string::npos, !revive) << run.output;
  }
}

// Every road against servers the host did not start: the roads need
// nothing of the demo but the answers.
TEST(OutsideServers, EveryRoadIsWalkedAgainstServersStartedOnTheirOwn) {
  const OutsideRun run = runOutside({"--road", "all"});
  EXPECT_EQ(run.status, 0) << run.output;
  for (const std::string& road : roadNames())
    EXPECT_NE(run.output.find("road " + road + ": done"), std::string::npos) << road << "\n" << run.output;
}

}  // namespace
