/*
 * Turns one mail header into a row sprite: the envelope picture is the parent, and the labels and
 * the icon are placed on it by fractions of its size. The date text comes from mailRowDate and the
 * choice of icon from isSystemMail. No state is kept between calls.
 */
#include "social/MailBox.h"

#include <cstdio>
#include <string>

#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/MailRecords.h"
#include "core/WireField.h"
#include "social/MailRules.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;
using trestle::TextLabel;

namespace {

constexpr const char* kFont = "Arial";
constexpr float kLineFontSize = 26;
constexpr float kTextFontSize = 22;
const Size kTextBox(470, 70);
const char* const kDaysFormat = "%d%s";
const char* const kDayUnit = "天";

}  // namespace

namespace MailBox {

Sprite* getMailData(const UserMailInfo& mail) {
  // Read means exactly 1, while the tint at the end tests for exactly 0, so a value of 2 would
  // give the unread envelope without the tint.
  const bool read = mail.cbRead == 1;
  Sprite* row = Sprite::create(read ? kReadImage : kUnreadImage);
  if (!row) {
    trestle::log("MailBox: no envelope %s", read ? kReadImage : kUnreadImage);
    return Sprite::createEmpty();
  }
  const Size s = row->contentSize();

  TextLabel* name = CreateText(std::string(wire::textOf(mail.szName)), kFont, kLineFontSize);
  name->setColor(GlobalUserData::ColorTransformTo3B(mail.nNameColor.get()));
  setLabelAliment(name);
  name->setPosition(0.1f * s.width, s.height - name->contentSize().height / 2);
  row->addChild(name);

  TextLabel* date = CreateText(mailRowDate(wire::textOf(mail.szDate)), kFont, kLineFontSize);
  date->setPosition(s.width / 2, s.height - 0.6f * date->contentSize().height);
  row->addChild(date);

  char days[32];
  // At most 11 characters of number, three bytes of unit and the closing 0 make 15 bytes, well
  // within the buffer.
  std::snprintf(days, sizeof days, kDaysFormat, mail.nLeftDay.get(), kDayUnit);
  TextLabel* left = CreateText(days, kFont, kLineFontSize);
  left->setPosition(4 * s.width / 5, s.height - 0.6f * left->contentSize().height);
  row->addChild(left);

  // Unlike the other labels this one has a fixed box, which does not grow with the envelope.
  TextLabel* text = TextLabel::create(std::string(wire::textOf(mail.szContent)), kFont, kTextFontSize,
                                      kTextBox, trestle::TextAlignH::Left);
  setLabelAliment(text);  // the box starts at its point, as the name does
  text->setPosition(0.2f * s.width, 0.2f * s.height + 16);
  row->addChild(text);

  // A missing icon picture costs the row its icon only.
  if (Sprite* icon = Sprite::create(isSystemMail(mail) ? kSystemIcon : kPlayerIcon)) {
    icon->setPosition(icon->contentSize().width, s.height / 2);
    row->addChild(icon);
  }
  if (mail.cbRead == 0) row->setColor(kUnreadTint);
  return row;
}

}  // namespace MailBox
