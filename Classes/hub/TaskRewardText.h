#pragma once
// The toast text of a task reward claim (reply 70007).
//
// Success: "领取成功,获得" and the reward: a card, goods, card fragment,
// weapon or weapon fragment is named from its static table, then "X" and
// the amount; gold, silver, points and friendship points are the amount
// and the unit; stamina replaces the whole text. A reward id that its
// table lacks, or an unknown reward type, leaves the prefix alone. Gold of
// task 1002 and silver of task 1003 add a recharge hint unless the user
// record's last four bytes (the name colour) hold kNoRechargeHintMark.
// Refusals: 11 "任务不存在", 12 "任务没有完成", any other "领取任务失败".
#include <string>

#include "core/ItemNames.h"

struct TaskReward {
  int result = 0;
  int taskId = 0;  // of the claimed instance, from the task holder
  int rewardType = 0;
  int rewardId = 0;
  int amount = 0;
  int userMark = 0;  // the user record's 32-bit value at bytes 81 to 84
};

constexpr int kNoRechargeHintMark = 1452241;

// Reward types of the claim reply and the task list: the item kinds
// (core/ItemNames.h), then points and friendship points.
enum TaskRewardType {
  kRewardCard = kItemCard,
  kRewardGoods = kItemGoods,
  kRewardCardFrag = kItemCardFrag,
  kRewardWeapon = kItemWeapon,
  kRewardWeaponFrag = kItemWeaponFrag,
  kRewardGold = kItemGold,
  kRewardSilver = kItemSilver,
  kRewardStamina = kItemStamina,
  kRewardPoints = 9,
  kRewardFriendPoints = 10,
};

// Names come from the static tables (LMMemData).
std::string taskRewardText(const TaskReward& reward);
