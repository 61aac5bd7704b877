/*
 * Draws one mail and carries out the taps on it. The transition hook stores the mail id first,
 * then onEnter builds paper, texts and menu from the records held under that id, and applyLayout
 * decides which of the three buttons can be used. Replies come in through setTouch, getGift and
 * AnalysisDown, which change the layout, draw the attachment, or end in deleteAndLeave. A full bag
 * starts a chain of prompts in m_toast, whose buttons call the answer methods here: bagFull,
 * bagAnswer, offerCapacity, then a purchase or a switch to another panel.
 */
#include "social/detailMail.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "control/BagExpandOffer.h"
#include "control/CMenuUi.h"
#include "control/CardUI.h"
#include "control/ClipLayer.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/SendMailSeam.h"
#include "control/ToastLayer.h"
#include "control/TransitionRecord.h"
#include "control/WeaponSprite.h"
#include "core/CapacityInfo.h"
#include "core/GlobalUserData.h"
#include "core/ItemNames.h"
#include "core/ItemRecords.h"
#include "core/LMMemData.h"
#include "core/LabelHelpers.h"
#include "core/MailRecords.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "core/UserMailInfoData.h"
#include "core/WireField.h"
#include "net/commands/ShopCommands.h"
#include "social/MailPaper.h"
#include "trestle/assets/TextMetrics.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;
using trestle::TextLabel;

namespace {

// Answers of the three-button bag prompt (the toast numbers its buttons 1 to 3).
constexpr int kBagListButton = 1;
constexpr int kBagExpandButton = 2;
constexpr int kBagSellButton = 3;
// Purchase kinds of 11004.
constexpr uint8_t kBuyCardBag = 1;
constexpr uint8_t kBuyWeaponBag = 2;
// Price indices of the capacity record.

constexpr const char* kFont = "Arial";
constexpr float kNameFontSize = 30;
constexpr float kLineFontSize = 22;
constexpr float kCaptionFontSize = 30;
// The wrap size of the mail text. Its height is an upper limit, since addMailText shortens the
// visible part when the attachment line would be reached.
const Size kTextBox(580, 200);
constexpr float kTextInset = 20;   // from the frame's left and top edges
constexpr float kCaptionY = 0.3f;  // the attachment's line, of the frame's height
constexpr float kCardScale = 0.4f;

const char* const kTakenText = "已经领取过附件";
const char* const kDoneText = "操作成功";
const char* const kWaitText = "请求数据中.";
const char* const kConfirmDeleteText = "邮件中还有东西没领取呢，你确定要删除邮件吗？";
const char* const kDaysFormat = "%d%s";
const char* const kDayUnit = "天";

const char* const kGoodsFormat = "Goods/good_1_%d.%s";
const char* const kGoodsFrame = "ui/materal.png";
const char* const kGoldFormat = "taskIcon/taskIcon2.%s";
const char* const kSilverImage = "ui/gold.png";
const char* const kStaminaImage = "ui/triedIcon.png";

// The fixed images of the panel are listed here. The goods picture is not, because its path is
// formed from the item id of the mail. The last path is what kGoldFormat gives for "png", so the
// two must change together.
const PanelRegistration kRegistration(
    {PanelId::detailMail,
     "detailMail",
     makePanel<detailMail>,
     false,
     "returnBtnStr",
     "mailBtnStr",
     nullptr,
     {MailPaper::kBackground, MailPaper::kContentFrame, detailMail::kButtonImage, kGoodsFrame, kSilverImage,
      kStaminaImage, "taskIcon/taskIcon2.png"},
     {detailMail::kClaimCaption, detailMail::kReplyCaption, detailMail::kDeleteCaption}});

// Can be null, so callers test the result before they use it.
UserMailInfoData* mailHolder() {
  return GlobalUserData::getInstance()->userMailInfoData;
}

// Hangs the toast on the running scene and not on this panel. The callers leave the panel right
// afterwards, and onExit would drop a toast that was its child.
void toastOnScene(const char* text) {
  if (ToastLayer* toast = ToastLayer::selfClosing(text)) toast->addToRunningScene(detailMail::kSceneToastZ);
}

TextLabel* line(const std::string& text, float size) {
  return CreateText(text, kFont, size);
}

// Reads the number of the tapped prompt button from its tag, so the sender must be a Node. A null
// sender gives 0, which matches no button constant, and bagAnswer then just closes the prompt.
int buttonOf(trestle::Ref* sender) {
  return sender ? static_cast<trestle::Node*>(sender)->tag() : 0;
}

// The attachment's picture by item type; null for an unknown type.
trestle::Node* attachmentPicture(const MailDetail& d) {
  LMMemData* tables = LMMemData::GetInstance();
  const int id = d.nItemID.get();
  char file[96];
  // Objects made with `new` are autoreleased in their branch, so the caller must add the picture
  // to a parent to keep it and must not release it.
  switch (d.cbItemType) {
    case kItemCard: {  // card: the placeholder portrait for an id the tables lack
      auto* card = new CardUI;
      card->createCardUI(tables->findBaseCardById(id) ? id : 0);
      card->setScaleCard(kCardScale);
      card->autorelease();
      return card;
    }
    case kItemGoods: {  // goods on the material frame
      Sprite* frame = Sprite::create(kGoodsFrame);
      if (!frame) return nullptr;
      std::snprintf(file, sizeof file, kGoodsFormat, id, "png");
      // Both the table and the image file must know the id; if either does not, the frame is
      // returned empty and still marks the place of the attachment.
      if (tables->findGoodById(id)) {
        if (Sprite* goods = Sprite::create(file)) {
          goods->setPosition(frame->contentSize().width / 2, frame->contentSize().height / 2);
          frame->addChild(goods);
        }
      }
      return frame;
    }
    case kItemCardFrag: {  // card fragment: an id the tables lack shows nothing
      auto* card = new CardUI;
      card->autorelease();
      // The mail carries the id of the fragment, not of the card. The table maps it to targetId,
      // that card is drawn, and addFrag marks it as a fragment. Passing the mail's id straight to
      // createCardUI would look up the wrong table.
      if (const Frag* frag = tables->findGCardFragById(id)) {
        card->createCardUI(frag->targetId);
        card->addFrag();
        card->setScaleCard(kCardScale);
      }
      return card;
    }
    case kItemWeapon: {  // weapon (the empty frame for an id the tables lack)
      auto* weapon = new WeaponSprite;
      weapon->autorelease();
      weapon->createWeapon(id);
      return weapon;
    }
    case kItemWeaponFrag: {  // weapon fragment: an id the tables lack shows nothing
      auto* weapon = new WeaponSprite;
      weapon->autorelease();
      // The same detour through targetId as for card fragments: the weapon drawn is the one the
      // fragment belongs to.
      if (const Frag* frag = tables->findGWeaponFragById(id)) {
        weapon->createWeapon(frag->targetId);
        weapon->setFrag();
      }
      return weapon;
    }
    case kItemGold:
      std::snprintf(file, sizeof file, kGoldFormat, "png");
      return Sprite::create(file);
    case kItemSilver:
      return Sprite::create(kSilverImage);
    case kItemStamina:
      return Sprite::create(kStaminaImage);
    default:
      return nullptr;
  }
}

}  // namespace

// A virtual call made in a constructor runs this class's own init, not the override of a class
// derived from it.
detailMail::detailMail() : MainUi(PanelId::detailMail) {
  init();
}

bool detailMail::init() {
  if (!MainUi::init()) return false;
  // Taps on the panel's head come to menuCallBack too. Tag 0 means return there, so the panel's
  // own buttons must keep other tags (3 to 5).
  m_headDelegate = this;
  return true;
}

// Null when there is no holder or the mail is no longer held, for example after deleteAndLeave.
// Look the record up again after anything that may change the holder instead of keeping the
// pointer.
UserMailInfo* detailMail::header() const {
  UserMailInfoData* holder = mailHolder();
  return holder ? holder->getUserMailById(m_mailId) : nullptr;
}

MailDetail* detailMail::attachment() const {
  UserMailInfoData* holder = mailHolder();
  return holder ? holder->getMailDetailById(m_mailId) : nullptr;
}

// --- entering and leaving -------------------------------------------------------

void detailMail::onEnterTransitionStart(void* data) {
  if (TransitionRecord* record = transitionRecordOf(data)) {
    if (record->id == PanelId::mailLayer || record->id == PanelId::sendMail) {
      // The payload has to be copied before the base call at the end, which frees the record.
      m_mailId = static_cast<int>(record->payload);
      if (UserMailInfo* mail = header()) {
        // The test must come before the mark: an unread player's mail asks for details because
        // cbRead is still 0. The mark is written into the held record, where the mail list looks
        // when it decides whether to clear its news flag.
        if (mailWantsDetails(*mail)) {
          getMailDetailUp(m_mailId);
          mail->cbRead = 1;
        }
      }
    }
  }
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void detailMail::onEnter() {
  MainUi::onEnter();
  // The flag belongs to one visit. A value left from an earlier visit would let the delete rule
  // believe that this mail's reply had come.
  m_giftArrived = false;
  // Without a background nothing is built and m_menu stays null; applyLayout and showAttachment
  // accept that.
  if (!m_bg) return;
  const Size panel = m_bg->contentSize();
  const MailPaper paper = addMailPaper(m_bg, Point(panel.width / 2, 0.6f * panel.height), 0);
  m_mailBg = paper.background;
  m_frame = paper.content;
  if (!m_mailBg) return;
  const Size s = m_mailBg->contentSize();

  const UserMailInfo* mail = header();
  if (mail) {
    TextLabel* name = line(std::string(wire::textOf(mail->szName)), kNameFontSize);
    name->setColor(GlobalUserData::ColorTransformTo3B(mail->nNameColor.get()));
    name->setPosition(0.25f * s.width, 0.9f * s.height);
    m_mailBg->addChild(name);
    TextLabel* date = line(std::string(wire::textOf(mail->szDate)), kLineFontSize);
    date->setPosition(0.6f * s.width, 0.9f * s.height);
    m_mailBg->addChild(date);
    char days[32];
    // With 7 days left the label reads "7天".
    std::snprintf(days, sizeof days, kDaysFormat, mail->nLeftDay.get(), kDayUnit);
    TextLabel* left = line(days, kLineFontSize);
    left->setPosition(0.85f * s.width, 0.9f * s.height);
    m_mailBg->addChild(left);
    if (m_frame) addMailText(*mail);
  }

  auto* menu = new CMenuUi();
  const char* images[3] = {kButtonImage, kButtonImage, kButtonImage};
  menu->createByName(images, 3);
  // The three items are numbered upwards from kClaimTag, giving 3, 4 and 5. These must equal
  // kClaimTag, kReplyTag and kDeleteTag, and the order of the captions below must follow them.
  menu->setItemTag(kClaimTag);
  menu->setDeleGate(this);
  m_mailBg->addChild(menu);
  // The mail background holds the menu after addChild, so the reference from `new` is given up
  // here. m_menu is a plain pointer that is good until onExit drops the children.
  menu->release();
  m_menu = menu;
  const char* captions[3] = {kClaimCaption, kReplyCaption, kDeleteCaption};
  for (int i = 0; i < 3; ++i)
    if (Sprite* caption = Sprite::createWithFrameName(captions[i])) menu->AddSprite(kClaimTag + i, caption);

  const MailDetail* known = attachment();
  // A mail that is not held offers only the way back (delete in the middle).
  applyLayout(mail ? mailLayout(isSystemMail(*mail), known != nullptr) : MailLayout::kWaiting);
  // An attachment already in the holder is drawn at once. Otherwise getGift draws it when the
  // reply has come.
  if (mail && known) showAttachment(*known);
}

void detailMail::onExit() {
  MainUi::onExit();  // drops every child
  // The children are gone, so these pointers must not stay set. A reply that arrives after this
  // finds null and getGift draws nothing.
  m_mailBg = m_frame = nullptr;
  m_menu = nullptr;
  m_toast.forget();
}

// Records the layout even when there is no menu to arrange. On a background 600 wide with buttons
// 120 wide, the left button stands at 150, delete at 400 + 60 = 460, and delete alone at 300.
// Claim and reply share the left place, so at most one of them may be shown.
void detailMail::applyLayout(MailLayout layout) {
  m_layout = layout;
  if (!m_menu || !m_mailBg) return;
  const float w = m_mailBg->contentSize().width;
  trestle::MenuItem* claim = m_menu->getItemByTag(kClaimTag);
  trestle::MenuItem* reply = m_menu->getItemByTag(kReplyTag);
  trestle::MenuItem* remove = m_menu->getItemByTag(kDeleteTag);
  auto place = [](trestle::MenuItem* item, bool shown, float x) {
    if (!item) return;
    item->setVisible(shown);
    // Hidden buttons are disabled as well, so that an unseen button does not take a tap meant for
    // the one in the same place.
    item->setEnabled(shown);
    item->setPosition(x, 0.9f * item->contentSize().height);
  };
  const float itemW = remove ? remove->contentSize().width : 0;
  const float replyX = w / 4;
  const float sideX = 2 * w / 3 + itemW / 2;
  switch (layout) {
    case MailLayout::kPlayer:
      place(claim, false, replyX);
      place(reply, true, replyX);
      place(remove, true, sideX);
      break;
    case MailLayout::kWaiting:
      place(claim, false, replyX);
      place(reply, false, replyX);
      place(remove, true, w / 2);
      break;
    case MailLayout::kAttachment:
      place(claim, true, replyX);
      place(reply, false, replyX);
      place(remove, true, sideX);
      break;
  }
}

// The text comes as the sender's bytes, unchecked: bytes that are not
// UTF-8 show as wide replacement characters, so a full field runs far past
// its box. It is clipped to its box, and the box ends above the line where
// the attachment's caption stands.
void detailMail::addMailText(const UserMailInfo& mail) {
  const Size f = m_frame->contentSize();
  const float top = f.height - kTextInset;
  const float captionTop =
      kCaptionY * f.height + trestle::TextMetrics::current().lineHeight(kCaptionFontSize) / 2;
  // The higher of two limits wins. Suppose the caption's half line is 18. In a frame 400 high, top
  // is 380 and captionTop 138, so the box keeps its full 200 and ends at 180. In a frame 300 high,
  // top is 280 and captionTop 108, so the box ends at 108 instead of 80 and is 172 high. In a very
  // low frame the height would turn negative, hence the floor of 0 below.
  const float bottom = std::max(top - kTextBox.height, captionTop);
  ClipLayer* clip = ClipLayer::create(Size(kTextBox.width, std::max(0.0f, top - bottom)));
  if (!clip) return;
  clip->setAnchorPoint(Point(0, 0));
  clip->setPosition(kTextInset, bottom);
  TextLabel* text = TextLabel::create(std::string(wire::textOf(mail.szContent)), kFont, kLineFontSize,
                                      kTextBox, trestle::TextAlignH::Left);
  // Anchored by its top left corner at the top of the clip, so that text too long for the box
  // loses its end and not its beginning.
  text->setAnchorPoint(Point(0, 1));
  text->setPosition(0, top - bottom);
  clip->addChild(text);
  m_frame->addChild(clip);
}

// --- the attachment -------------------------------------------------------------------

void detailMail::setTouch(bool enabled) {
  // Changes no touch handling; it records that the attachment reply has come, which mailDeleteRule
  // needs to know.
  m_giftArrived = enabled;
}

// The call carries no data, so the attachment must be in the holder before it is made. If the
// holder has none for this mail, layout and frame stay as they are.
void detailMail::getGift() {
  const MailDetail* d = attachment();
  if (!d) return;
  applyLayout(MailLayout::kAttachment);
  showAttachment(*d);
}

void detailMail::showAttachment(const MailDetail& detail) {
  if (!m_frame) return;
  // Both onEnter and getGift can draw the attachment during one visit. Picture and caption hang
  // under one tagged node, so this one removal clears the earlier pair and nothing is drawn twice.
  m_frame->removeChildByTag(kAttachmentTag);
  const Size f = m_frame->contentSize();
  auto* holder = trestle::Node::create();
  holder->setPosition(0, 0);
  // An unknown item type gives no picture, but the caption is still shown.
  if (trestle::Node* picture = attachmentPicture(detail)) {
    picture->setPosition(0.2f * f.width, kCaptionY * f.height);
    holder->addChild(picture);
  }
  TextLabel* caption = line(mailAttachmentCaption(detail), kCaptionFontSize);
  setLabelAliment(caption);
  caption->setPosition(0.4f * f.width, kCaptionY * f.height);
  holder->addChild(caption);
  m_frame->addChild(holder, 1, kAttachmentTag);
}

// --- buttons --------------------------------------------------------------------------

void detailMail::menuCallBack(trestle::Node*, void* tagArg) {
  const int tag = menuTagOf(tagArg);
  if (tag == 0) {
    switchPanel(PanelId::mailLayer);
    return;
  }
  const UserMailInfo* mail = header();
  if (!mail) {
    // Nothing to act on: a mail that is not held is left alone.
    if (tag == kDeleteTag) switchPanel(PanelId::mailLayer);
    return;
  }
  const MailDetail* d = attachment();
  if (tag == kClaimTag) {
    if (d && d->cbAlreadyGet == 0) {
      // Nothing is marked as taken yet. The mail stays until AnalysisDown brings the result.
      getMailGiftToolUp(m_mailId);
      return;
    }
    toastOnScene(kTakenText);
    deleteAndLeave();
  } else if (tag == kReplyTag) {
    trestle::Scene* scene = trestle::Director::instance().runningScene();
    if (trestle::Node* popup = newSendMailUI(PanelId::detailMail, m_mailId); popup && scene)
      scene->addChild(popup);
  } else if (tag == kDeleteTag) {
    // The last two inputs differ: a reply can have come without bringing an attachment. A system
    // mail in that state is deleted at once, while one whose reply is still missing has to wait.
    switch (mailDeleteRule(isSystemMail(*mail), m_giftArrived, d != nullptr)) {
      case MailDelete::kWait:
        m_toast.showToast(kWaitText);
        break;
      case MailDelete::kAtOnce:
        deleteAndLeave();
        break;
      case MailDelete::kConfirm:
        if (ToastLayer* prompt = m_toast.showPrompt(kConfirmDeleteText)) {
          prompt->setClickRemove(false);
          prompt->showTwoBnt(this, trestle::item(&detailMail::confirmDelete), "affirmBtnStr.png", nullptr,
                             nullptr, "取消");
        }
        break;
    }
  }
}

void detailMail::confirmDelete(trestle::Ref*) {
  // The prompt ignores taps beside its buttons, so the answer has to close it itself.
  m_toast.closePrompt();
  deleteAndLeave();
}

void detailMail::closePrompt(trestle::Ref*) {
  m_toast.closePrompt();
}

// Does not wait for the server: the request goes out, the held mail is removed, and the list that
// opens next no longer finds it. The switch comes last because it takes this panel down.
void detailMail::deleteAndLeave() {
  const int id = m_mailId;
  deleteMailUp(id);
  if (UserMailInfoData* holder = mailHolder()) holder->deleteUserMailById(id);
  switchPanel(PanelId::mailLayer);
}

// --- the claim reply -------------------------------------------------------------------

void detailMail::AnalysisDown(uint8_t result) {
  switch (result) {
    case 1:
      toastOnScene(kDoneText);
      deleteAndLeave();
      break;
    case 11:
      toastOnScene(kTakenText);
      deleteAndLeave();
      break;
    case 12:
      // The mail is kept when a bag is full, so the player can claim again after making room.
      bagFull(true);
      break;
    case 13:
      bagFull(false);
      break;
    // Other results change nothing; the panel stays as it is and the claim button can be used
    // again.
    default:
      break;
  }
}

// Fills the prompt with slots used and slots available, taken from the card or the weapon side.
// Missing user data or a missing collection counts as 0.
void detailMail::bagFull(bool cards) {
  const GlobalUserData* g = GlobalUserData::getInstance();
  const tagUserInfo* user = g->userData;
  const int owned = cards ? (g->ownCardData ? g->ownCardData->count() : 0)
                          : (g->ownWeaponData ? g->ownWeaponData->count() : 0);
  const int capacity = user ? (cards ? user->nMaxCard.get() : user->nMaxWeapon.get()) : 0;
  ToastLayer* prompt = m_toast.showPrompt(mailBagFullText(cards, owned, capacity).c_str());
  if (!prompt) return;
  prompt->setClickRemove(false);
  // One method answers all three buttons, which it tells apart by tag. The sender does not say
  // which bag was full, so that is fixed here by the choice of method.
  const trestle::ItemFn answer =
      cards ? trestle::item(&detailMail::cardBagAnswer) : trestle::item(&detailMail::weaponBagAnswer);
  prompt->showThreeBnt(this, answer, "upGradeBtnStr.png", answer, "augmentBtnStr.png", answer,
                       "sellBtnStr.png");
}

void detailMail::cardBagAnswer(trestle::Ref* sender) {
  bagAnswer(sender, true);
}

void detailMail::weaponBagAnswer(trestle::Ref* sender) {
  bagAnswer(sender, false);
}

void detailMail::bagAnswer(trestle::Ref* sender, bool cards) {
  // Read the tag before closing: the sender is a button of the prompt that the next line closes.
  // The middle button, for instance, has tag 2 and leads to offerCapacity.
  const int button = buttonOf(sender);
  m_toast.closePrompt();
  if (button == kBagListButton) {
    leaveTo(cards ? PanelId::GodsLayer : PanelId::WeaponLayer);
  } else if (button == kBagSellButton) {
    leaveTo(cards ? PanelId::SellGodsLayer : PanelId::SelWeaponLayer);
  } else if (button == kBagExpandButton) {
    offerCapacity(cards);
  }
}

void detailMail::leaveTo(int panelId) {
  clearTransitionRecord(this);  // the next panel must not read a stale record
  switchPanel(panelId);
}

void detailMail::offerCapacity(bool cards) {
  const GlobalUserData* g = GlobalUserData::getInstance();
  if (!g->capacityInfo) {
    // No price known yet: ask for the price record and offer nothing.
    getBuyMaxUp();
    return;
  }
  const int price = bagExpandPrice(g->capacityInfo, cards);
  const int gold = g->userData ? g->userData->nGold.get() : 0;
  // Gold equal to the price is enough: at a price of 20, 20 gold gets the purchase prompt and 19
  // the way to recharge. Missing user data counts as 0 gold. Nothing is bought here; the request
  // goes out when the player confirms.
  if (gold >= price) {
    if (ToastLayer* prompt = m_toast.showPrompt(mailExpandText(cards, price).c_str())) {
      prompt->setClickRemove(false);
      prompt->showTwoBnt(
          this,
          cards ? trestle::item(&detailMail::buyCardCapacity) : trestle::item(&detailMail::buyWeaponCapacity),
          "affirmBtnStr.png", this, trestle::item(&detailMail::closePrompt), "cancelBtnStr.png");
    }
    return;
  }
  if (ToastLayer* prompt = m_toast.showPrompt(mailNoGoldText(cards))) {
    prompt->setClickRemove(false);
    prompt->showTwoBnt(this, trestle::item(&detailMail::recharge), "ChargeStr.png", this,
                       trestle::item(&detailMail::closePrompt), "cancelBtnStr.png");
  }
}

// Sends the purchase and stays on the mail, so the claim can be tried again from the same place.
void detailMail::buyCardCapacity(trestle::Ref*) {
  m_toast.closePrompt();
  getCapBuyUp(kBuyCardBag, 0);
}

void detailMail::buyWeaponCapacity(trestle::Ref*) {
  m_toast.closePrompt();
  getCapBuyUp(kBuyWeaponBag, 0);
}

void detailMail::recharge(trestle::Ref*) {
  m_toast.closePrompt();
  leaveTo(PanelId::MaketLayer);
}
