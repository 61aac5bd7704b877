/*
 * Builds the toast text of a claim in two steps: taskRewardText chooses the sentence from the
 * result code, and on success rewardPart adds what was won. It keeps no state, and only item names
 * are looked up elsewhere.
 */
#include "hub/TaskRewardText.h"

#include <cstdio>

#include "core/ItemNames.h"

namespace {

constexpr int kGoldHintTask = 1002;
constexpr int kSilverHintTask = 1003;

std::string amountText(int amount) {
  // Room for the longest int: -2147483648 is 11 characters plus the closing 0.
  char text[16];
  std::snprintf(text, sizeof text, "%d", amount);
  return text;
}

std::string rewardPart(const TaskReward& r) {
  const bool hint = r.userMark != kNoRechargeHintMark;
  switch (r.rewardType) {
    case kRewardCard:
    case kRewardGoods:
    case kRewardCardFrag:
    case kRewardWeapon:
    case kRewardWeaponFrag: {
      const char* name = tableItemName(r.rewardType, r.rewardId);
      // A std::string must not be built from null, so an unknown item gives an empty part.
      if (!name) return "";
      return std::string(name) + "X" + amountText(r.amount);
    }
    case kRewardGold:
      return amountText(r.amount) + "元宝" +
             (r.taskId == kGoldHintTask && hint ? "\n(更多充值可领取更多元宝)" : "");
    case kRewardSilver:
      return amountText(r.amount) + "银两" +
             (r.taskId == kSilverHintTask && hint ? "\n(更多充值可领取更多银两)" : "");
    case kRewardPoints:
      return amountText(r.amount) + "积分";
    case kRewardFriendPoints:
      return amountText(r.amount) + "友情点";
    default:
      return "";
  }
}

}  // namespace

std::string taskRewardText(const TaskReward& reward) {
  switch (reward.result) {
    case 1:
      // Tested before the prefix is used, because rewardPart has no stamina case and would return
      // nothing.
      if (reward.rewardType == kRewardStamina) return "领取体力成功,您的体力已经恢复";
      return "领取成功,获得" + rewardPart(reward);
    case 11:
      return "任务不存在";
    case 12:
      return "任务没有完成";
    default:
      return "领取任务失败";
  }
}
