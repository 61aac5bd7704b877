/*
 * Loads a few cards and card combinations into LMMemData, then checks which combinations a team
 * activates. For a shown card, getAvailbleSkillUnionbyCardID gathers the combinations that list
 * its class. getActivateByTeam then picks those whose slots the team fills, and getUnActiveSkill
 * sets the remaining ones aside, so the three calls run in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetDir.h"
#include "core/LMMemData.h"
#include "core/LMSkillUnion.h"

namespace {

std::string card(int id, int cls) {
  return "<c id='" + std::to_string(id) + "'><n>c</n><i>1</i><k>" + std::to_string(cls) + "</k></c>";
}

// The four numbers are the card classes the combination wants, with 0 for an empty slot.
std::string contact(int id, int a, int b, int c, int d) {
  auto m = [](int v) { return "<m>" + std::to_string(v) + "</m>"; };
  return "<u id='" + std::to_string(id) + "'><n>u</n>" + m(a) + m(b) + m(c) + m(d) + "<d/></u>";
}

class LMSkillUnionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cards 1-3 of class 7, card 4 of class 1, card 5 of class 2, card 6 of class 0.
    assets.put("data/Card.xml",
               "<t>" + card(1, 7) + card(2, 7) + card(4, 1) + card(5, 2) + card(6, 0) + "</t>");
    assets.put("data/CardContact.xml", "<t>" + contact(10, 7, 7, 0, 0) + contact(11, 7, 1, 0, 0) +
                                           contact(12, 1, 2, 7, 0) + contact(13, 0, 0, 0, 0) + "</t>");
    LMMemData::GetInstance()->setBaseCardMap();
    LMMemData::GetInstance()->setCardContactVtl();
  }
  // LMMemData is shared by the whole process, so it is destroyed to keep these tables out of later
  // tests.
  void TearDown() override { LMMemData::destroyInstance(); }

  static std::vector<int> ids(const std::vector<CardContact*>& list) {
    std::vector<int> out;
    for (auto* c : list) out.push_back(c->id);
    return out;
  }

  AssetDir assets;
};

TEST_F(LMSkillUnionTest, ActivationByTeam) {
  // Combination 10 wants class 7 twice, 11 wants 7 and 1, and 12 wants 1, 2 and 7. Cards 2 and 4
  // bring classes 7 and 1, so 10 and 11 are active while 12 still lacks class 2.
  struct Case {
    const char* what;
    int shown;
    std::vector<int> team;
    std::vector<int> active, inactive;
  } cases[] = {
      {"one class-7 card fills both class-7 slots", 1, {1}, {10}, {11, 12}},
      {"class 7 and class 1", 1, {2, 4}, {10, 11}, {12}},
      {"all three classes", 1, {1, 4, 5}, {10, 11, 12}, {}},
      {"unknown ids match nothing", 1, {99, 98}, {}, {10, 11, 12}},
      {"class 0 is listed by every empty slot; four empty slots are active", 6, {}, {13}, {10, 11, 12}},
      {"only the first five ids count", 1, {99, 99, 99, 99, 99, 1}, {}, {10, 11, 12}},
  };
  for (const Case& c : cases) {
    LMSkillUnion u;
    u.getAvailbleSkillUnionbyCardID(c.shown);
    u.getActivateByTeam(c.team.data(), static_cast<int>(c.team.size()));
    u.getUnActiveSkill();
    EXPECT_EQ(ids(u.activeSkill), c.active) << c.what;
    EXPECT_EQ(ids(u.UnActiveSkill), c.inactive) << c.what;
  }
}

TEST_F(LMSkillUnionTest, UnknownCardHasNothingAvailable) {
  LMSkillUnion u;
  u.getAvailbleSkillUnionbyCardID(404);
  EXPECT_TRUE(u.available.empty());
}

}  // namespace
