// The mail road: from the system menu the mail list; the system mail read
// and its silver taken (which deletes it); the friend's mail read,
// answered from the compose popup, and deleted, leaving the list empty.
#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "core/GlobalUserData.h"
#include "core/MailRecords.h"
#include "core/UserMailInfoData.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"
#include "social/MailRules.h"
#include "social/detailMail.h"
#include "social/mailLayer.h"
#include "social/sendMailUI.h"

namespace {

constexpr int kMailIcon = 4;
constexpr int kSystemMail = 301;  // the demo server's mail with silver attached
constexpr int kFriendMail = 302;  // and its friend's mail

// On the list, every answer in: the row of mail `id`.
RoadStep openMail(int id, const char* says) {
  return {[id, says](RoadPlay& p) {
    auto* list = p.panel<mailLayer>(PanelId::mailLayer);
    const UserMailInfoData* mail = GlobalUserData::getInstance()->userMailInfoData;
    if (!list || !mail || !RoadPlay::answered()) return false;
    std::vector<int32_t> ids;
    for (int i = 0; i < mail->mailCount(); ++i) ids.push_back(mail->mailAt(i)->nMailID.get());
    trestle::Node* row = roadsteps::rowOf(list->table(), ids, id);
    if (!row) return false;
    p.tap(row, says);
    return true;
  }};
}

// On the reader of mail `id`, every answer in, laid out as `layout`: its
// button `tag`.
RoadStep readerButton(int id, MailLayout layout, int tag, const char* says) {
  return {[id, layout, tag, says](RoadPlay& p) {
    auto* reader = p.panel<detailMail>(PanelId::detailMail);
    if (!reader || reader->mailId() != id || !RoadPlay::answered() || reader->layout() != layout) return false;
    return p.tapItem(reader->menu(), tag, says);
  }};
}

}  // namespace

Road mailRoad() {
  Road road;
  road.steps = roadsteps::systemMenu();
  road.steps.insert(road.steps.end(), {
      roadsteps::menuIcon(PanelId::SystemLayer, kMailIcon, "opens the mail"),
      openMail(kSystemMail, "opens the system mail"),
      readerButton(kSystemMail, MailLayout::kAttachment, detailMail::kClaimTag, "takes the attached silver"),
      openMail(kFriendMail, "opens the friend's mail"),
      readerButton(kFriendMail, MailLayout::kPlayer, detailMail::kReplyTag, "answers it"),
      {[](RoadPlay& p) {
         auto* compose = p.find<sendMailUI>();
         if (!compose || !compose->menu()) return false;
         p.screenShown("sendMailUI");
         return p.typeInto(compose->textField(), "Thanks, see you there", "types the answer");
       }},
      {[](RoadPlay& p) {
         auto* compose = p.find<sendMailUI>();
         return compose && p.tapItem(compose->menu(), sendMailUI::kSendTag, "sends it");
       }},
      readerButton(kFriendMail, MailLayout::kPlayer, detailMail::kDeleteTag, "deletes the friend's mail"),
      {[](RoadPlay& p) {
         auto* list = p.panel<mailLayer>(PanelId::mailLayer);
         if (!list || !RoadPlay::answered() || !list->noMailLabel() || !list->noMailLabel()->isVisible()) return false;
         p.say("no mail is left");
         return true;
       }},
  });
  return road;
}
