// The desktop host as a process of its own against a game server that goes
// silent after the log-in: it accepts, takes every request and answers
// none after the player's cards. The scripted player is left waiting under
// the wait overlay; the client reconnects once by itself, and when that
// goes unanswered too the network dialog shows, within the bound the
// README states. Unpaced, the bound is counted on the game's own clock.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "HostProcess.h"
#include "net/link/LinkConfig.h"
#include "support/ScriptedPeer.h"
#include "support/SessionPayloads.h"
#include "trestle/testing/LoopbackHttpServer.h"
#include "trestle/testing/TempDir.h"

namespace {

using hosttest::readFile;
using hosttest::runProcess;
using testsupport::PayloadWriter;
using testsupport::PeerScript;

constexpr const char* kImei = "000000000000001";
constexpr const char* kDialogText = "网络不稳定,游戏连接失败,您可以尝试重新连接或退出游戏。";
constexpr long kFramesPerSecond = 60;

// The frame a host line starting with `prefix` names ("... (frame N)"), -1
// without such a line.
long frameOf(const std::string& output, const std::string& prefix) {
  const size_t line = output.find("[host] " + prefix);
  if (line == std::string::npos) return -1;
  const size_t mark = output.find("(frame ", line);
  if (mark == std::string::npos || mark > output.find('\n', line)) return -1;
  return std::stol(output.substr(mark + 7));
}

TEST(SilentServer, TheHostShowsTheNetworkDialogWithinAMinuteOfTheSilence) {
  const std::string source = GAME_SOURCE_DIR;
  LinkConfig link;
  std::string error;
  ASSERT_TRUE(LinkConfig::parse(readFile(source + "/assets/config/link.cfg"), link, &error)) << error;
  testsupport::ScriptedPeer peer(link, 2);
  trestle::LoopbackHttpServer web([&peer](const trestle::LoopbackHttpServer::Request& request) {
    if (request.path == "/GetPartnerServerList.aspx")
      return trestle::LoopbackHttpServer::Reply{
          200,
          "<list><notice show=\"0\"/><zone name=\"一区\" ip=\"127.0.0.1\" port=\"" + std::to_string(peer.port(0)) +
              "\" status=\"1\"/></list>",
          "text/xml"};
    if (request.path == "/sidInfo.aspx")
      return trestle::LoopbackHttpServer::Reply{
          200, std::string("<r><result value=\"1\"/><account imei=\"") + kImei + "\" id=\"s-1\" name=\"s\"/></r>",
          "text/xml"};
    return trestle::LoopbackHttpServer::Reply{404, "no such page"};
  });
  ASSERT_TRUE(web.listening());
  peer.run(PeerScript()
               .accept(0).expect(10000).send(testsupport::redirectReply("127.0.0.1", peer.port(1))).waitClientClose()
               .accept(1).expect(10002)
               .send(testsupport::logonReply(1, 255, 2, 0, 1))
               .send(testsupport::userRecordPush(10001, 8, {'S'}))
               .send(PayloadWriter(20049).zeros(16).bytes())
               .send(PayloadWriter(20003).raw(testsupport::cardRecord(1, 40101, true, 12)).bytes())
               .waitClientClose()  // silent: the client gives up on this connection
               .accept(1).expect(10005).waitClientClose(),
           60000);

  trestle::TempDir dir("host-silent");
  std::ofstream(dir.file("edition.cfg")) << "webservice = " << web.url("") << "\n"
                                         << "sessioncheck = " << web.url("") << "\n"
                                         << "partnerid = 1\nchannel = 0\nchargetype = 5\n"
                                         << "imei = " << kImei << "\nmodel = desktop\n";
  // A minute and a half of game time, then the host stops by itself; the
  // real time given is a guard against a hung host only.
  const long frames = 90 * kFramesPerSecond;
  runProcess({GAME_HOST_PATH, "--outside", "--fresh", "--unpaced", "--frames", std::to_string(frames),
              "--data-dir", dir.file("data"), "--assets", source + "/assets", "--config",
              dir.file("edition.cfg")},
             dir.file("output.txt"), 60);
  const std::string output = readFile(dir.file("output.txt"));
  EXPECT_NE(output.find("stopping after " + std::to_string(frames) + " frames"), std::string::npos) << output;

  // From the player's cards (the last reply, in the frame of the first
  // requests left unanswered) to the dialog: two half-minutes of silence
  // counted in whole seconds, and the reconnect between them.
  const long cards = frameOf(output, "entered the game server");
  const long dialog = frameOf(output, std::string("toast: ") + kDialogText);
  ASSERT_GE(cards, 0) << output;
  ASSERT_GE(dialog, 0) << output;
  EXPECT_GE(dialog - cards, 58 * kFramesPerSecond) << output;
  EXPECT_LE(dialog - cards, 61 * kFramesPerSecond) << output;
  EXPECT_EQ(peer.connectionsAccepted(), 3) << "one silent reconnect\n" << output;
  EXPECT_TRUE(peer.waitDone(0)) << output;
}

}  // namespace
