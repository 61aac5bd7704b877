// Every command family's reply table. A new family adds one line.
#include "net/CampaignRoutes.h"
#include "net/CardRoutes.h"
#include "net/ReplyIndex.h"
#include "net/SessionRoutes.h"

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
  };
  return families;
}
