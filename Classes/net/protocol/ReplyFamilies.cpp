// Every command family's reply table. A new family adds one line.
#include "net/commands/ArenaCommands.h"
#include "net/commands/CampaignRoutes.h"
#include "net/commands/CardRoutes.h"
#include "net/commands/ChatCommands.h"
#include "net/commands/CrossArenaCommands.h"
#include "net/commands/FriendCommands.h"
#include "net/commands/GrowthCommands.h"
#include "net/commands/LotteryCommands.h"
#include "net/commands/MailCommands.h"
#include "net/protocol/ReplyIndex.h"
#include "net/commands/SessionRoutes.h"
#include "net/commands/ShopCommands.h"
#include "net/commands/SignInCommands.h"
#include "net/commands/TaskCommands.h"
#include "net/commands/WareHouseCommands.h"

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
