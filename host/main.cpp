// The desktop host: boots the game library the way the phone's platform
// does (the library-load hook with a Java bridge, native-init with the
// frame size, then the frame loop at 60 frames a second with real time, or
// unpaced with a clock of its own),
// with the packaged assets, the settings and writable files in a per-user
// data directory, the edition's configuration from a file, and progress on
// the terminal. --demo adds a local web service and game server and a
// scripted player; --outside plays the same player against the servers the
// edition file names.
#include <memory>
#include <cstdio>
#include <string>

#include "AssetManifest.h"
#include "DataDirectory.h"
#include "DemoPlayer.h"
#include "DemoWorld.h"
#include "EditionConfig.h"
#include "FramePacer.h"
#include "HostJavaBridge.h"
#include "HostOptions.h"
#include "ProgressReporter.h"
#include "RoadLog.h"
#include "SceneSnapshots.h"
#include "UnsizedPictureReport.h"
#include "roads/RoadBook.h"
#include "core/ChargeType.h"
#include "core/GlobalUserData.h"
#include "core/NativeEntry.h"
#include "core/OwnCardData.h"
#include "core/SettingsKeys.h"
#include "core/LoginConfig.h"
#include "net/protocol/AnalyPackange.h"
#include "net/commands/ChannelId.h"
#include "net/link/LinkConfig.h"
#include "net/link/TcpClient.h"
#include "net/web/WebServiceConfig.h"
#include "trestle/assets/AssetCatalog.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"
#include "trestle/base/MainQueue.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/CurlTransport.h"
#include "trestle/services/HttpService.h"
#include "trestle/services/KeyValueStore.h"

namespace {

void say(const std::string& line) {
  std::printf("[host] %s\n", line.c_str());
  std::fflush(stdout);
}

// The image sizes of the asset directory, as a manifest in a folder of the
// data directory that is searched after the assets (or, where nothing can
// be written, declared to the catalog directly).
void declareImages(const std::string& assets, const std::string& dataDir, bool writable) {
  trestle::AssetCatalog& catalog = trestle::AssetCatalog::instance();
  catalog.setLenient();
  int count = 0;
  const std::string text = generateAssetManifest(assets, &count);
  const std::string dir = dataDir + "asset-manifest/";
  trestle::FileSystem& files = trestle::FileSystem::instance();
  if (writable && files.writeText(dir + trestle::AssetCatalog::kManifestName, text)) {
    files.setAssetRoots({assets, dir});
    catalog.reloadManifests();
  } else {
    for (const auto& [name, size] : trestle::AssetCatalog::parseManifest(text, assets)) catalog.addImage(name, size);
  }
  say("images: " + std::to_string(count) + " sized from " + assets + ", any other at the default size");
}

// Nothing is on its way to the game: no web request in transfer, and the
// game server's link has a reply for the pump or owes nothing (the demo's
// own server is asked directly; an outside one is judged by the client's
// side: every request written, no reply owed to the last write nor to any
// request kept for resending).
bool linkSettled(const DemoWorld& demo, bool demoServers) {
  if (trestle::MainQueue::instance().pending() > 0) return true;
  if (trestle::HttpService::instance().inFlight() > 0) return false;
  if (demoServers) return demo.linkSettled();
  const CCTcpClient* client = CCTcpClient::getInstance();
  return client->hasResponse() ||
         (client->idle() && !AnalyPackange::s_waitingReply && client->keptCount() == 0);
}

// The roads named on the command line ("all": every one; none: the
// first); false (and `error`) for an unknown name.
bool chooseRoads(const std::vector<std::string>& names, std::vector<Road>* roads, std::string* error) {
  std::vector<std::string> chosen;
  for (const std::string& name : names) {
    if (name == "all")
      chosen.insert(chosen.end(), roadNames().begin(), roadNames().end());
    else
      chosen.push_back(name);
  }
  if (chosen.empty()) chosen.push_back(roadNames().front());
  for (const std::string& name : chosen) {
    Road road;
    if (!findRoad(name, &road)) {
      *error = "no road " + name + " (roads:";
      for (const std::string& known : roadNames()) *error += " " + known;
      *error += ", all)";
      return false;
    }
    roads->push_back(std::move(road));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  HostOptions options;
  std::string error;
  if (!options.parse(argc, argv, &error) || options.help) {
    if (!options.help) std::fprintf(stderr, "game_host: %s\n", error.c_str());
    std::fputs(HostOptions::usage(), options.help ? stdout : stderr);
    return options.help ? 0 : 2;
  }
  trestle::setLogToStderr(options.verbose);
  std::vector<Road> roads;
  if (!chooseRoads(options.roads, &roads, &error)) {
    std::fprintf(stderr, "game_host: %s\n", error.c_str());
    return 2;
  }
  // A scripted run ends by itself: a minute of frames a road at most.
  constexpr long kFramesPerRoad = 3600;
  if (options.frames < 0 && options.scripted()) options.frames = kFramesPerRoad * static_cast<long>(roads.size());

  EditionConfig edition;
  if (!edition.load(options.config, &error)) {
    std::fprintf(stderr, "game_host: %s\n", error.c_str());
    return 2;
  }

  // Files: the packaged assets, and the per-user directory for the rest.
  const std::string dataDir = chooseDataDirectory(options.dataDir);
  if (options.fresh && !emptyDirectory(dataDir)) {
    std::fprintf(stderr, "game_host: cannot empty %s\n", dataDir.c_str());
    return 2;
  }
  trestle::FileSystem& files = trestle::FileSystem::instance();
  files.setWritablePath(dataDir);
  files.setAssetRoots({options.assets});
  say("assets from " + options.assets + ", settings and files in " + dataDir);
  // Said once, here: every later write into it fails quietly (in the log).
  const std::string unwritable = files.writableProblem();
  if (!unwritable.empty())
    std::fprintf(stderr, "game_host: cannot write into %s (%s): settings and progress will not be kept\n",
                 dataDir.c_str(), unwritable.c_str());
  declareImages(options.assets, dataDir, unwritable.empty());

  // The edition: web services, channel, payment channel.
  WebServiceConfig& web = WebServiceConfig::shared();
  web.setBase(WebServiceConfig::kWebService, edition.get("webservice"));
  web.setBase(LoginConfig::kSessionCheckService, edition.get("sessioncheck"));
  LoginConfig::shared().partnerId = edition.get("partnerid");
  setChannelId(edition.getInt("channel", kDefaultChannelId));
  setChargeType(edition.getInt("chargetype", kDefaultChargeType));
  // The scrambler settings shared with the game server: the TCP client
  // reads the same asset when the first connection starts.
  LinkConfig link;
  if (!LinkConfig::loadAsset(LinkConfig::kAssetName, link, &error)) {
    std::fprintf(stderr, "game_host: no game-server settings: %s\n", error.c_str());
    return 2;
  }

  RoadLog roadLog(options.roadLogDir);
  ProgressReporter progress(say);
  progress.setEventListener([&roadLog](const std::string& line) { roadLog.note(line); });
  progress.installLogFilter(options.verbose);
  std::unique_ptr<SceneSnapshots> snapshots;
  if (!options.snapshotDir.empty()) {
    snapshots = std::make_unique<SceneSnapshots>(options.snapshotDir, say, options.snapshotOpaque);
    if (!snapshots->open(&error)) {
      std::fprintf(stderr, "game_host: %s\n", error.c_str());
      return 2;
    }
  }
  UnsizedPictureReport unsized(say);
  auto screenShown = [&snapshots, &unsized](unsigned long frameNumber, const std::string& shownClass) {
    unsized.screenShown(shownClass);
    if (snapshots) snapshots->screenShown(frameNumber, shownClass);
  };
  progress.setScreenListener(screenShown);

  DemoWorld demo(link, edition.get("imei"), say);
  if (options.demo) {
    if (!demo.start(&error)) {
      std::fprintf(stderr, "game_host: %s\n", error.c_str());
      return 2;
    }
    web.setBase(WebServiceConfig::kWebService, demo.webBase());
    web.setBase(LoginConfig::kSessionCheckService, demo.webBase());
    // A zone chosen on an earlier run names that run's log-in server; the
    // demo's servers take new ports each time, so point it at this one.
    trestle::KeyValueStore& store = trestle::KeyValueStore::instance();
    if (store.has(settings::kIPAddress)) {
      store.setString(settings::kIPAddress, "127.0.0.1");
      store.setInt(settings::kPort, demo.loginPort());
      store.flush();
    }
  } else if (options.outside) {
    say("outside: web service at " + web.base(WebServiceConfig::kWebService) + ", session check at " +
        web.base(LoginConfig::kSessionCheckService) + "; the zones its list names");
  }
  // A screen a road finds outside the panels is logged and pictured like them.
  unsigned long frame = 0;
  DemoPlayer player(
      say,
      [&](const std::string& shownClass) {
        roadLog.note("screen " + shownClass);
        screenShown(frame, shownClass);
      },
      &roadLog);
  player.setRoads(std::move(roads));
  player.setRevive(!options.noRevive);

  trestle::CurlTransport transport;
  trestle::HttpService::instance().setTransport(&transport);

  // Unpaced, the game's wall clock is the pacer's from the start.
  FramePacer pacer(options.unpaced, [&demo, &options] {
    const CCTcpClient* client = CCTcpClient::getInstance();
    return FramePacer::Link{linkSettled(demo, options.demo), client->isConnected(), !client->idle()};
  });

  // The platform's way in: the library-load hook, then native-init.
  HostJavaBridge java(edition.get("imei"), edition.get("model"), "desktop-session", say);
  onLibraryLoad(&java);
  say("native-init with a frame of " + std::to_string(options.width) + " x " +
      std::to_string(options.height));
  nativeInit(options.width, options.height);

  // The frame loop: 60 frames a second, paced to real time or unpaced.
  trestle::Director& director = trestle::Director::instance();
  int exitCode = 0;
  long goalFramesLeft = -1;
  bool enteredGame = false;
  while (!director.hasEnded()) {
    if (options.frames >= 0 && static_cast<long>(frame) >= options.frames) {
      say("stopping after " + std::to_string(frame) + " frames");
      if (options.scripted()) exitCode = 1;
      break;
    }
    director.tick(pacer.beforeFrame());
    ++frame;
    progress.frame(frame);
    unsized.frame();
    if (snapshots) snapshots->frame(frame);
    if (options.scripted()) {
      if (options.demo) demo.frame();
      player.frame(frame);
      const GlobalUserData* user = GlobalUserData::getInstance();
      if (!enteredGame && user->userData && user->ownCardData && user->ownCardData->count() > 0) {
        say("entered the game server: admitted, user record and " +
            std::to_string(user->ownCardData->count()) + " cards received (frame " + std::to_string(frame) +
            ")");
        enteredGame = true;
      }
      // The scripted player's roads end on the hub, against the demo's
      // servers or outside ones alike.
      if (goalFramesLeft < 0 && player.done()) goalFramesLeft = 30;  // half a second more for the last lines
      if (goalFramesLeft > 0 && --goalFramesLeft == 0) {
        say(options.demo ? "demo done" : "scripted player done");
        break;
      }
    }
    if (options.untilPanel >= 0 && progress.currentPanel() == options.untilPanel) {
      say("panel " + std::to_string(options.untilPanel) + " reached");
      break;
    }
    pacer.afterFrame();
  }
  if (director.hasEnded()) say("the game quit");
  if (snapshots) snapshots->finish(frame);
  if (options.scripted() && !progress.loginScreenSeen()) exitCode = 1;

  // Leave as the platform would: the link closed, the servers stopped.
  AnalyPackange::destroyInstance();
  CCTcpClient::destroyInstance();
  demo.stop();
  trestle::HttpService::instance().setTransport(nullptr);
  say(exitCode == 0 ? "finished" : "finished without reaching the goal");
  return exitCode;
}
