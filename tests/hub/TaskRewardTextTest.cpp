// The toast text of every kind of task reward, the recharge hints of tasks
// 1002 and 1003, rewards missing from their tables and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "HubWorld.h"
#include "core/LMMemData.h"
#include "hub/TaskRewardText.h"
#include "support/SmallItemTables.h"

namespace hubtest {
namespace {

// The what field names the test through caseName, so it has to differ from row to row: GoogleTest
// refuses two instances with the same name.
struct TextCase {
  const char* what;
  TaskReward reward;  // result, task id, type, reward id, amount, user mark
  std::string text;
};

class RewardText : public trestle::HeadlessTest, public ::testing::WithParamInterface<TextCase> {
 protected:
  // The base runs first. The small tables then give each case known rows, such as card 1001 named
  // 哪吒 and weapon 301 named 镜.
  void SetUp() override {
    HeadlessTest::SetUp();
    testsupport::loadSmallItemTables(assets());
  }
  // Undoes SetUp in reverse: the instance goes before the base is torn down, so no case starts
  // with the one before it.
  void TearDown() override {
    LMMemData::destroyInstance();
    HeadlessTest::TearDown();
  }
};

TEST_P(RewardText, ReadsAsTheServerMeansIt) {
  EXPECT_EQ(taskRewardText(GetParam().reward), GetParam().text);
}

// In the user mark field this value takes the hint away. Being nonzero is not enough: the silver
// row with mark 1452240 still hints.
constexpr int kMark = kNoRechargeHintMark;

// The type picks the table in which the reward id is looked up: id 7 names a card fragment as type
// 3 but nothing as type 5, which leaves the bare opening words. A hint needs a matching pair of
// task and type, 1002 with gold or 1003 with silver. The refusal rows carry ordinary rewards,
// which shows that the result decides before the reward is read; 11 and 12 have texts of their
// own, while 0 and 2 share one.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardText,
    ::testing::Values(
        TextCase{"card", {1, 2001, 1, 1001, 2, 0}, "领取成功,获得哪吒X2"},
        TextCase{"goods", {1, 2001, 2, 5, 3, 0}, "领取成功,获得仙丹X3"},
        TextCase{"card fragment", {1, 2001, 3, 7, 4, 0}, "领取成功,获得哪吒碎片X4"},
        TextCase{"weapon", {1, 2001, 4, 301, 1, 0}, "领取成功,获得镜X1"},
        TextCase{"weapon fragment", {1, 2001, 5, 9, 6, 0}, "领取成功,获得镜碎片X6"},
        TextCase{"card missing from its table", {1, 2001, 1, 4242, 2, 0}, "领取成功,获得"},
        TextCase{"weapon fragment missing from its table", {1, 2001, 5, 7, 2, 0}, "领取成功,获得"},
        TextCase{"gold", {1, 2001, 6, 0, 50, 0}, "领取成功,获得50元宝"},
        TextCase{"gold of task 1002 hints", {1, 1002, 6, 0, 50, 0}, "领取成功,获得50元宝\n(更多充值可领取更多元宝)"},
        TextCase{"gold of task 1002 without hint for the mark", {1, 1002, 6, 0, 50, kMark}, "领取成功,获得50元宝"},
        TextCase{"gold of task 1003 gives no hint", {1, 1003, 6, 0, 50, 0}, "领取成功,获得50元宝"},
        TextCase{"silver", {1, 2001, 7, 0, 8000, 0}, "领取成功,获得8000银两"},
        TextCase{"silver of task 1003 hints",
                 {1, 1003, 7, 0, 8000, 1452240},
                 "领取成功,获得8000银两\n(更多充值可领取更多银两)"},
        TextCase{"silver of task 1003 without hint for the mark", {1, 1003, 7, 0, 8000, kMark}, "领取成功,获得8000银两"},
        TextCase{"silver of task 1002 gives no hint", {1, 1002, 7, 0, 8000, 0}, "领取成功,获得8000银两"},
        TextCase{"stamina replaces the whole text", {1, 1009, 8, 0, 50, 0}, "领取体力成功,您的体力已经恢复"},
        TextCase{"points", {1, 2001, 9, 0, 30, 0}, "领取成功,获得30积分"},
        TextCase{"friendship points", {1, 2001, 10, 0, 20, 0}, "领取成功,获得20友情点"},
        TextCase{"negative amount", {1, 2001, 9, 0, -5, 0}, "领取成功,获得-5积分"},
        TextCase{"unknown reward type", {1, 2001, 11, 1001, 2, 0}, "领取成功,获得"},
        TextCase{"type 0", {1, 2001, 0, 1001, 2, 0}, "领取成功,获得"},
        TextCase{"result 11", {11, 2001, 8, 0, 50, 0}, "任务不存在"},
        TextCase{"result 12", {12, 2001, 1, 1001, 2, 0}, "任务没有完成"},
        TextCase{"result 0", {0, 2001, 1, 1001, 2, 0}, "领取任务失败"},
        TextCase{"result 2", {2, 2001, 6, 0, 50, 0}, "领取任务失败"}),
    [](const auto& info) { return caseName(info.param.what); });

}  // namespace
}  // namespace hubtest
