/*
 * Builds the rows of an icon menu and turns a tapped icon's tag into an action. iconRows asks for
 * the charge type on each call and returns one of two row sets, so nothing about the choice is
 * stored here. onIcon takes the tag and switches panel, puts a popup on the running scene or sends
 * the sign-in request. hasBadge reads the extra user record at the moment it is called.
 */
#include "hub/SystemLayer.h"

#include "control/AccountPopupSeams.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/ChargeType.h"
#include "core/GlobalUserData.h"
#include "core/UserInfoRecords.h"
#include "net/commands/SignInCommands.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

namespace {

// The leading number is the tag of the row's left icon; the right one takes the next number. Here
// Friend.png is 3 and Mail.png 4, which hasBadge and onIcon rely on.
const IconMenuPanel::IconRow kFriendRow = {3, {"menuIcon/Friend.png", "menuIcon/Mail.png"}, 2};
const IconMenuPanel::IconRow kServiceRow = {5, {"menuIcon/GMMessage.png", "menuIcon/GameNotice.png"}, 2};
const IconMenuPanel::IconRow kPlayerRow = {7, {"menuIcon/ReName.png", "menuIcon/SysSetting.png"}, 2};
const IconMenuPanel::IconRow kAccountRow = {9, {"menuIcon/Banding.png", "menuIcon/ModifyPW.png"}, 2};
const IconMenuPanel::IconRow kLastRow = {11, {"menuIcon/everyArri.png", "menuIcon/ReturnLogon.png"}, 2};
// Starts at 11 like kLastRow, so the sign-in icon keeps its meaning in onIcon when the account row
// is gone.
const IconMenuPanel::IconRow kSignInAlone = {11, {"menuIcon/everyArri.png", nullptr}, 1};

const PanelRegistration kRegistration(
    {PanelId::SystemLayer,
     "SystemLayer",
     makePanel<SystemLayer>,
     false,
     nullptr,
     "systemBtnStr",
     nullptr,
     {"menuIcon/Friend.png", "menuIcon/Mail.png", "menuIcon/GMMessage.png", "menuIcon/GameNotice.png",
      "menuIcon/ReName.png", "menuIcon/SysSetting.png", "menuIcon/Banding.png", "menuIcon/ModifyPW.png",
      "menuIcon/everyArri.png", "menuIcon/ReturnLogon.png", PageTableView::kBadgeImage,
      MainUi::kNewInfoImage},
     {}});

// Adds an autoreleased popup to the running scene.
void openPopup(trestle::Node* popup) {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  // Without a running scene the popup gets no parent here and is left to its autorelease.
  if (scene && popup) scene->addChild(popup, SystemLayer::kPopupZ);
}

}  // namespace

SystemLayer::SystemLayer() : IconMenuPanel(PanelId::SystemLayer) {
  // Runs in this constructor's body, where virtual calls already reach this class's overrides.
  init();
}

bool SystemLayer::hidesAccountRow(int chargeType) {
  switch (chargeType) {
    case 4:
    case 5:
    case 7:
    case 8:
    case 10:
      return true;
    default:
      return false;
  }
}

std::vector<IconMenuPanel::IconRow> SystemLayer::iconRows() const {
  // Four rows or five: either set fits one page of kRowsPerPage (6).
  if (hidesAccountRow(getChargeType())) return {kFriendRow, kServiceRow, kPlayerRow, kSignInAlone};
  return {kFriendRow, kServiceRow, kPlayerRow, kAccountRow, kLastRow};
}

bool SystemLayer::hasBadge(int tag) const {
  const tagUserExtraInfo* extra = GlobalUserData::getInstance()->userExtraInfo;
  if (!extra) return false;
  // Any non-zero value marks new friends, but mail needs exactly 1: a cbNewMail of 2 shows no
  // badge.
  if (tag == 3) return extra->cbNewFriend != 0;
  if (tag == 4) return extra->cbNewMail == 1;
  return false;
}

void SystemLayer::onIcon(int tag) {
  switch (tag) {
    case 3:
      switchPanel(PanelId::FriendLayer);
      break;
    case 4:
      switchPanel(PanelId::mailLayer);
      break;
    case 5:
      switchPanel(PanelId::GMLayer);
      break;
    case 6:
      switchPanel(PanelId::GameNotice);
      break;
    case 7:
      switchPanel(PanelId::renameLayer);
      break;
    case 8:
    case 12:
      switchPanel(PanelId::sysSetting);
      break;
    case 9:
      openPopup(newBandNameLayer(false));
      break;
    case 10:
      openPopup(newModifyPWLayer());
      break;
    case 11:
      getSignInfoUp();
      break;
    default:
      break;
  }
}
