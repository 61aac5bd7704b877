#pragma once
// A headless world for the fight screens: a user record (level and user id
// for the gates and the stored keys), the battle slots the formation grids
// need, a battle map, frame lists where a test asks for them, and records
// written byte by byte and read by the client's reader. A fight is started
// either through the installed fight screens (the starters' road, behind
// the fade) or directly as the running scene, so the timeline starts on the
// first frame and its times read straight off the action trace.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleScreens.h"
#include "battle/FightLayer.h"
#include "battle/FightRules.h"
#include "battle/FightScene.h"
#include "battle/FightTables.h"
#include "battle/FightUILayer.h"
#include "control/ToastLayer.h"
#include "core/BattleCardID.h"
#include "core/GlobalUserData.h"
#include "core/UserInfoRecords.h"
#include "support/BattleRecordBytes.h"
#include "net/commands/BattleInfo.h"
#include "net/link/TcpResponse.h"
#include "net/protocol/ReplyIndex.h"
#include "support/GameWorldReset.h"
#include "support/PeerBytes.h"
#include "trestle/actions/FrameAnimation.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/ActionTrace.h"
#include "trestle/testing/CaseName.h"
#include "trestle/testing/HeadlessTest.h"

namespace fighttest {

using battletest::put32;
using battletest::put8;
using testsupport::Bytes;

constexpr int kUserId = 4711;
constexpr float kW = 720, kH = 1280;

// One target: code = side x 100 + slot x 10 + crit x 2 + miss.
struct T {
  T(int code, int hp, int anger = 0, int weapon = 0, int extraKind = 0, int extra = 0)
      : code(code), hp(hp), anger(anger), weapon(weapon), extraKind(extraKind), extra(extra) {}
  int code;
  int hp;
  int anger;
  int weapon;
  int extraKind;
  int extra;
};

// One action with every byte the playback reads.
struct A {
  A(int actor, std::vector<T> targets = {}, int skill = 0, int selfEffect = 0, int statusKind = 0,
    int statusValue = 0, int hpAfter = 0, int anger = 0, std::vector<int> statuses = {})
      : actor(actor),
        targets(std::move(targets)),
        skill(skill),
        selfEffect(selfEffect),
        statusKind(statusKind),
        statusValue(statusValue),
        hpAfter(hpAfter),
        anger(anger),
        statuses(std::move(statuses)) {}
  int actor;
  std::vector<T> targets;
  int skill;
  int selfEffect;
  int statusKind;
  int statusValue;
  int hpAfter;
  int anger;
  std::vector<int> statuses;
};

// Names a parameterised case after its table row.
template <class Case>
std::string named(const ::testing::TestParamInfo<Case>& info) {
  return trestle::caseName(info.param.name);
}

inline Bytes actionBytes(const A& a) {
  Bytes b;
  put8(b, a.actor);
  put8(b, a.anger);
  put8(b, a.selfEffect);
  put8(b, a.skill);
  put8(b, a.statusKind);
  put32(b, a.statusValue);
  put32(b, a.hpAfter);
  put8(b, static_cast<int>(a.targets.size()));
  for (const T& t : a.targets) {
    put8(b, t.code);
    put32(b, t.hp);
    put8(b, t.anger);
    put8(b, t.weapon);
    put8(b, 0);
    put8(b, t.extraKind);
    put32(b, t.extra);
  }
  put8(b, static_cast<int>(a.statuses.size()));
  for (int s : a.statuses) {
    put8(b, s);
    put8(b, 0);
  }
  return b;
}

// A record of `rounds` (each a list of actions); cards and tables as given.
struct RecordSpec {
  int wave = 1;
  int waves = 3;
  int revives = 0;  // cbReviveCount
  // Cards in record order: item id, base card id, HP at wave start, attack type.
  struct Card {
    int itemId;
    int baseId;
    int hp;
    int attackType = 1;
  };
  std::vector<Card> cards = {{901, 60101, 3000}, {902, 40101, 2000}, {0, 10101, 1000}};
  battletest::Tables tables;  // own slots 0, 1 hold cards 0, 1; enemy slot 0 holds card 2
  std::vector<std::vector<A>> rounds;
  int dropMarkers[6] = {-1, -1, -1, -1, -1, -1};
};

inline Bytes recordBytes(const RecordSpec& spec) {
  Bytes b;
  put8(b, spec.wave);
  put8(b, spec.waves);
  put8(b, spec.revives);
  put8(b, static_cast<int>(spec.cards.size()));
  for (const auto& c : spec.cards) battletest::append(b, battletest::card(c.itemId, c.baseId, c.hp, c.attackType));
  for (const uint8_t* t :
       {spec.tables.myFormation, spec.tables.enemyFormation, spec.tables.myAnger, spec.tables.enemyAnger})
    b.insert(b.end(), t, t + 6);
  put8(b, static_cast<int>(spec.rounds.size()));
  for (const auto& round : spec.rounds) {
    put8(b, static_cast<int>(round.size()));
    for (const A& a : round) battletest::append(b, actionBytes(a));
  }
  for (int m : spec.dropMarkers) put32(b, m);
  put32(b, 120);
  put32(b, 450);
  return b;
}

inline std::unique_ptr<BattleInfo> read(const Bytes& bytes) {
  auto record = std::make_unique<BattleInfo>();
  const int used = record->Deserialize(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
  EXPECT_EQ(used, static_cast<int>(bytes.size()));
  return record;
}

class FightWorld : public trestle::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g = GlobalUserData::getInstance();
    g->battleCardId = new BattleCardID();
    auto* u = new tagUserInfo();
    u->nUserID = kUserId;
    u->cbLevel = 50;
    g->userData = u;
    g->musicOn = false;
    assets().map("map/tiledMap22.tmx", kW, 2 * kH);
    assets().image(FightLayer::kGridBackground, 600, 400);
    // The number fonts: eleven glyphs from '/' (the sign) to '9', ten from '0'.
    for (const char* font : {fight::kBleedFont, fight::kCritFont, fight::kHealFont, FightLayer::kWaveFont})
      assets().image(font, 11 * 43, 58);
    assets().image(FightLayer::kSpeedFont, 10 * 45, 55);
    assets().image(ToastLayer::kBackground, 500, 300);
  }
  void TearDown() override {
    trace.reset();
    testsupport::resetGameWorld();
    HeadlessTest::TearDown();
  }

  // Frame lists for every attack, defend and effect animation.
  void withFrames() {
    std::vector<std::string> names;
    auto add = [&](const char* name, int count) {
      if (!name) return;
      for (int n = 1; n <= count; ++n) names.push_back(std::string("animation/") + name + std::to_string(n) + ".png");
    };
    for (int type = 1; type <= 3; ++type) {
      add(fight::attackFrames(type).name, fight::attackFrames(type).frames);
      add(fight::defendFrames(type).name, fight::defendFrames(type).frames);
    }
    for (int id = 1; id <= fight::kEffectCount; ++id) add(fight::effectInfo(id)->name, fight::effectInfo(id)->frames);
    for (const std::string& name : names) assets().frame(name, 10, 10);
  }

  // The scene, running at once with its timeline started (mode and map as given).
  FightLayer* play(const RecordSpec& spec, int mode = 0, int map = 22) {
    g->fightMode = mode;
    std::unique_ptr<BattleInfo> record = read(recordBytes(spec));
    if (!trace) trace = std::make_unique<trestle::ActionTrace>();
    auto* scene = new FightScene(*record);
    scene->setMapImgID(map);
    trestle::Director::instance().runWithScene(scene);
    scene->release();
    return layer();
  }

  FightScene* scene() const { return FightScene::current(); }
  FightLayer* layer() const { return scene() ? scene()->getFightLayer() : nullptr; }
  FightUILayer* title() const { return scene() ? scene()->getFightUIlayer() : nullptr; }

  std::vector<FightMark> marksOf(FightMark::Kind kind) const {
    std::vector<FightMark> out;
    for (const FightMark& m : layer()->marks())
      if (m.kind == kind) out.push_back(m);
    return out;
  }
  const FightMark* firstMark(FightMark::Kind kind) const {
    for (const FightMark& m : layer()->marks())
      if (m.kind == kind) return &m;
    return nullptr;
  }
  double startOf(const FightMark& m) const { return trace->startOf(m.action).value_or(-1); }

  // Delivers a reply payload (command id first) through the game's index.
  bool deliver(const Bytes& payload) {
    std::unique_ptr<CCTcpResponse> response(
        CCTcpResponse::makeRecv(reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size())));
    return ReplyIndex::game().dispatch(*response);
  }

  GlobalUserData* g = nullptr;
  std::unique_ptr<trestle::ActionTrace> trace;
};

}  // namespace fighttest
