#include "PanelScene.h"

#include <memory>

#include "core/GlobalUserData.h"
#include "net/seams/FightFlag.h"
#include "net/protocol/ReplyIndex.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "net/link/TcpResponse.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

namespace paneltest {

trestle::LayerMultiplexer* addPanels(trestle::Scene* scene, int tag,
                                     const std::function<trestle::Layer*(int)>& make) {
  trestle::LayerMultiplexer* multiplexer = trestle::LayerMultiplexer::create(make(0));
  for (int id = 1; id < kPanels; ++id) multiplexer->addLayer(make(id));
  scene->addChild(multiplexer, 0, tag);
  return multiplexer;
}

void PanelSceneTest::SetUp() {
  HeadlessTest::SetUp();
  NetDialogs::install(&dialogs);
  FightScreens::install(&fights);
  isFight = false;
  trestle::Scene* scene = trestle::Scene::create();
  panels = addPanels(scene, 0, [this](int id) { return makePanel(id); });
  trestle::Director::instance().runWithScene(scene);
  g = GlobalUserData::getInstance();
}

void PanelSceneTest::TearDown() {
  isFight = false;
  NetDialogs::install(nullptr);
  FightScreens::install(nullptr);
  GlobalUserData::distroyInstance();
  CCTcpClient::destroyInstance();  // requests queued by handlers
  HeadlessTest::TearDown();
}

void PanelSceneTest::show(int id) {
  panels->switchTo(static_cast<unsigned>(id));
}

bool PanelSceneTest::deliver(const Bytes& payload) {
  std::unique_ptr<CCTcpResponse> response(CCTcpResponse::makeRecv(
      reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size())));
  return replies().dispatch(*response);
}

std::vector<Bytes> PanelSceneTest::sent() {
  std::vector<Bytes> out;
  CCTcpClient* client = CCTcpClient::getInstance();
  while (std::unique_ptr<CCTcpRequest> r{client->takeRequest()})
    if (r->data && r->size > 0) out.emplace_back(r->data, r->data + r->size);
  return out;
}

std::vector<std::string> PanelSceneTest::toasts() const {
  std::vector<std::string> texts;
  for (const auto& shown : dialogs.shown())
    if (shown.kind == RecordingNetDialogs::Kind::Toast) texts.push_back(shown.text);
  return texts;
}

void PanelSceneTest::expectASamplePerRoute(const std::map<int, Bytes>& samples) const {
  for (int command : replies().commands()) EXPECT_TRUE(samples.count(command)) << command;
  EXPECT_EQ(samples.size(), replies().size());
}

void PanelSceneTest::deliverEveryCut(const std::map<int, Bytes>& samples, const std::vector<int>& shown) {
  const size_t panelCount = shown.size();
  for (const auto& [command, whole] : samples) {
    const ReplyRoute* route = replies().find(command);
    ASSERT_NE(route, nullptr) << command;
    for (size_t n = 4; n < whole.size() + panelCount; ++n) {
      const size_t length = n < whole.size() ? n : whole.size();
      show(shown[n % panelCount]);
      const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(length));
      EXPECT_EQ(deliver(cut), static_cast<int>(length) - 4 >= route->minBytes) << command << " cut to " << length;
      isFight = true;
      deliver(cut);
      isFight = false;
    }
    sent();
    CCTcpClient::getInstance()->deleteAllNetData();
    calls.clear();
  }
}

}  // namespace paneltest
