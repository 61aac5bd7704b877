/*
 * Builds a card portrait from a frame image with child sprites on top. The create operations
 * choose the frame, remember the picture child and reset the recorded scale; decorations, tints
 * and scaling come afterwards and work on what was created. The picture pointer stays null when no
 * picture could be loaded, so the methods that touch it check it first. The scale is recorded
 * separately so that callers can lay out by the size the card takes on screen.
 */
#include "control/CardUI.h"

#include <cstdio>
#include <string>

#include "control/UpGradeLabel.h"
#include "core/CardLooks.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/LocalCard.h"
#include "trestle/actions/Action.h"
#include "trestle/base/Log.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

const trestle::Color3 kGrey(166, 166, 166);

std::string portraitFile(int imageId) {
  char name[32];
  std::snprintf(name, sizeof name, "card/ka_4_%d.png", imageId);
  return name;
}

// The kind icon falls back to the first family for kinds outside 1..6.
const char* kindIcon(int attackType) {
  const char* icon = attackTypeIcon(attackType, false);
  return icon ? icon : "card/li.png";
}

}  // namespace

CardUI::CardUI() {
  init();
}

void CardUI::addChildSprite(const char* file, Point at) {
  if (Sprite* s = Sprite::create(file)) {
    s->setPosition(at);
    addChild(s);
  }
}

void CardUI::createCardUI(int cardId) {
  m_scale = 1;
  // Ids below 1 never reach the card table: -1 is the slot with the add icon, the others show
  // picture 0.
  if (cardId < 1) {
    initWithFile("card/Q1.png");
    Size size = contentSize();
    if (cardId == -1) {
      addChildSprite(kAddIcon, Point(size.width * 0.8f, size.height * 0.8f));
      return;
    }
    std::string file = portraitFile(0);
    Sprite* portrait = Sprite::create(file);
    if (!portrait) {
      trestle::log("no card %s", file.c_str());
      return;
    }
    portrait->setPosition(size.width / 2 + 7, portrait->contentSize().height / 2 - 18);
    addChild(portrait);
    m_portrait = portrait;
    return;
  }

  const LMCard* card = LMMemData::GetInstance()->findBaseCardById(cardId);
  if (!card) return;  // an unknown card stays empty
  GlobalUserData* user = GlobalUserData::getInstance();
  // Marked as soon as the card is found, so a card whose picture file is missing still counts as
  // seen; an unknown id has returned above.
  if (user->localCard) user->localCard->setCardOK(cardId);

  initWithFile(cardQualityFrame(card->star));
  Size size = contentSize();
  std::string file = portraitFile(card->ImageId);
  Sprite* portrait = Sprite::create(file);
  if (!portrait) {
    trestle::log("no card %s", file.c_str());
    return;
  }
  // Offsets fit the picture into the frame: a frame 200 wide and a picture 180 high give (107,
  // 72).
  portrait->setPosition(size.width / 2 + 7, portrait->contentSize().height / 2 - 18);
  addChild(portrait);
  m_portrait = portrait;

  // A null badge means this star code has none.
  if (const char* badge = cardEliteBadge(card->star))
    addChildSprite(badge, Point(size.width / 2, size.height / 2 - 7));
  addChildSprite(kindIcon(card->attackType), Point(size.width * 0.79f + 5, size.height * 0.183f - 8));
}

void CardUI::createCardUI(int imageId, int starCode) {
  m_scale = 1;
  initWithFile(cardQualityFrame(starCode));
  Size size = contentSize();
  Sprite* portrait = Sprite::create(portraitFile(imageId));
  if (portrait) portrait->setPosition(size.width / 2, size.height / 2 - 20);
  if (imageId < 1) {
    // Only the frame sprite's own opacity is set here; the add icon is a separate child.
    setOpacity(0);
    addChildSprite(kAddIcon, Point(size.width * 0.8f, size.height * 0.8f));
  }
  // Added after the add icon, and remembered so that later tints, moves and actions reach it.
  if (portrait) {
    addChild(portrait);
    m_portrait = portrait;
  }
}

void CardUI::addUpGrade(int n) {
  // No label comes back for a grade without a mark, and the card is then left as it is.
  trestle::AtlasLabel* label = makeUpGradeLabel(n);
  if (!label) return;
  Size s = label->contentSize();
  label->setPosition(s.width * 0.3f, s.height * 0.5f);
  addChild(label, kUpGradeZ, kUpGradeTag);
}

void CardUI::addFrag() {
  Sprite* frag = Sprite::create(kFragIcon);
  if (!frag) return;
  frag->setScale(1.93f);
  frag->setPosition(contentSize().width / 2, contentSize().height / 2);
  addChild(frag);
}

void CardUI::setGray() {
  setColor(kGrey);
  // The picture needs its own tint, so call this after a create operation.
  if (m_portrait) m_portrait->setColor(kGrey);
}

void CardUI::setLittle() {
  setScaleCard(kLittleScale);
}

void CardUI::setScaleCard(float f) {
  setScale(f);
  // Keeps the recorded scale in step with the node's. Scale after creating, since a create
  // operation puts the record back to 1.
  m_scale = f;
}

Size CardUI::getContentScaleSize() const {
  // A 200 by 300 frame at the little scale of 0.55 gives 110 by 165.
  return Size(contentSize().width * m_scale, contentSize().height * m_scale);
}

void CardUI::setSpritePos(int x, int y) {
  if (m_portrait) m_portrait->setPosition(static_cast<float>(x), static_cast<float>(y));
}

void CardUI::CActionRun(trestle::Action* action) {
  if (m_portrait && action) m_portrait->runAction(action);
}
