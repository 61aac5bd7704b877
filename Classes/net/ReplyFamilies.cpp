// Every command family's reply table. A new family adds one line.
#include "net/ArenaCommands.h"
#include "net/CampaignRoutes.h"
#include "net/CardRoutes.h"
#include "net/ChatCommands.h"
#include "net/CrossArenaCommands.h"
#include "net/FriendCommands.h"
#include "net/GrowthCommands.h"
#include "net/LotteryCommands.h"
#include "net/MailCommands.h"
#include "net/ReplyIndex.h"
#include "net/SessionRoutes.h"
#include "net/ShopCommands.h"
#include "net/SignInCommands.h"
#include "net/TaskCommands.h"
#include "net/WareHouseCommands.h"

// The list is built on the first call, so it does not depend on the unspecified order in which
// statics of different files are set up. It stores addresses, so each function named here must
// return an object that lives as long as the program, as activityReplies does with its function
// static.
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
