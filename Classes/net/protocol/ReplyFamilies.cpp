// Every command family's reply table. A new family adds one line.
#include "net/commands/ActivityCommands.h"
#include "net/commands/ArenaCommands.h"
#include "net/commands/BattleCommands.h"
#include "net/commands/CampaignCommands.h"
#include "net/commands/CardCommands.h"
#include "net/commands/ChatCommands.h"
#include "net/commands/CrossArenaCommands.h"
#include "net/commands/FragCommands.h"
#include "net/commands/FriendCommands.h"
#include "net/commands/GoodsCommands.h"
#include "net/commands/GrowthCommands.h"
#include "net/commands/LoginCommands.h"
#include "net/commands/LotteryCommands.h"
#include "net/commands/MailCommands.h"
#include "net/commands/ShopCommands.h"
#include "net/commands/SignInCommands.h"
#include "net/commands/TaskCommands.h"
#include "net/commands/WareHouseCommands.h"
#include "net/commands/WeaponCommands.h"
#include "net/protocol/ReplyIndex.h"

// Builds the list on the first call and hands out the same one from then on, so no static set up
// in another source file has to exist beforehand. The list holds addresses, so each family must be
// an object that outlives it, never a temporary. Order matters when two families route the same
// command id: ReplyIndex adds them from top to bottom and keeps the first route, so the family
// listed higher wins.
const std::vector<const ReplyFamily*>& gameReplyFamilies() {
  static const std::vector<const ReplyFamily*> families = {
      &sessionReplies(),
      &cardReplies(),
      &weaponReplies(),
      &goodsReplies(),
      &fragReplies(),
      &campaignReplies(),
      &activityReplies(),
      &battleReplies(),
      &friendReplies(),
      &mailReplies(),
      &chatReplies(),
      &arenaReplies(),
      &crossArenaReplies(),
      &shopReplies(),
      &lotteryReplies(),
      &signInReplies(),
      &taskReplies(),
      &wareHouseReplies(),
      &growthReplies(),
  };
  return families;
}
