/*
 * Makes a button picture from one image or from layered card art, and turns a press followed by a
 * release into one callback. The press flag links onSelect to onCheck. The hit rectangle is filled
 * in only when the picture is complete, and an empty one refuses each press, so an incomplete
 * button can be shown but never fires.
 */
#include "control/BtnSelf.h"

#include <cstdio>

#include "core/CardLooks.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"

using trestle::Point;
using trestle::Rect;
using trestle::Size;
using trestle::Sprite;

namespace {

std::string portraitFile(int imageId) {
  // The longest int takes 11 characters, so the name needs at most 26 bytes with its terminator.
  // Image id 17 gives "card/ka_4_17.png".
  char name[32];
  std::snprintf(name, sizeof name, "card/ka_4_%d.png", imageId);
  return name;
}

}  // namespace

BtnSelf::BtnSelf(const char* file, BtnSelfFn callback) : m_callback(callback) {
  if (file && initWithFile(file)) {
    m_hitRect = Rect(Point(), contentSize());
  } else {
    init();
    trestle::log("BtnSelf: no image %s", file ? file : "(null)");
  }
}

BtnSelf::BtnSelf(int cardId, BtnSelfFn callback, bool grey) : m_callback(callback) {
  buildCard(cardId, grey);
}

// The frame is loaded first because its size places the layers above it. A missing card uses the
// Q1 frame and portrait 0.
void BtnSelf::buildCard(int cardId, bool grey) {
  LMCard* card = LMMemData::GetInstance()->findBaseCardById(cardId);
  std::string frame = card ? cardQualityFrame(card->star) : "card/Q1.png";
  if (!initWithFile(frame)) {
    init();
    trestle::log("BtnSelf: no frame %s", frame.c_str());
    return;
  }
  Size size = contentSize();
  Sprite* portrait = Sprite::create(portraitFile(card ? card->ImageId : 0));
  if (!card || !portrait) {
    if (portrait) {
      portrait->setPosition(size.width / 2 + 7, portrait->contentSize().height / 2 - 18);
      addChild(portrait);
    } else if (card) {
      trestle::log("error in cardData->ImageId=%d", card->ImageId);
    }
    return;  // no hit rectangle: the button never reacts
  }
  portrait->setPosition(size.width / 2 + 7, portrait->contentSize().height / 2 - 18);
  if (grey) portrait->setColor(trestle::Color3(166, 166, 166));
  addChild(portrait);
  if (const char* badge = cardEliteBadge(card->star)) {
    if (Sprite* elite = Sprite::create(badge)) {
      elite->setPosition(size.width / 2, size.height / 2);
      addChild(elite);
    }
  }
  if (const char* icon = attackTypeIcon(card->attackType, false)) {
    if (Sprite* cls = Sprite::create(icon)) {
      cls->setPosition(size.width * 0.79f + 5, size.height * 0.183f - 8);
      addChild(cls);
    }
  }
  // Set last, so the early returns above leave it empty. A missing badge or class icon does not
  // stop the button from reacting.
  m_hitRect = Rect(Point(), size);
}

bool BtnSelf::hits(Point point) const {
  // An empty rectangle (no picture) would still contain its own corner.
  if (m_hitRect.size.width <= 0 || m_hitRect.size.height <= 0) return false;
  // The rectangle starts at the button's own origin, so the window point is converted first; the
  // test then follows the button when its page moves.
  return m_hitRect.containsPoint(convertToNodeSpace(point));
}

bool BtnSelf::onSelect(Point point) {
  // A button already pressed refuses another touch until onCheck or cancelPress clears the flag.
  if (m_pressed || !hits(point)) return false;
  m_pressed = true;
  return true;
}

bool BtnSelf::onCheck(Point point) {
  bool fired = false;
  if (m_pressed && hits(point)) {
    // The callback may rebuild the page and drop this button.
    trestle::RefPtr<BtnSelf> keep(this);
    // Cleared before the call, so a release that reaches this button from inside the callback
    // cannot fire it again.
    m_pressed = false;
    // A missing callback or target skips only the call. The release still counts as fired, and
    // BtnWithSel relies on that to flip its mark.
    if (m_callback && m_target) (m_target->*m_callback)(m_userData);
    fired = true;
  }
  m_pressed = false;
  return fired;
}
