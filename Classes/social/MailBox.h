#pragma once
// A row of the mail list, built from one mail header: the envelope (grey
// once read), the sender's name in its colour, the date cut to
// "month/day time", the days left, the text (read within its field, shown
// as received) and the sender icon (player or system). The row keeps no
// pointer to the header: the list rebuilds its rows from the holder.
#include "trestle/nodes/Sprite.h"

struct UserMailInfo;

namespace MailBox {

constexpr const char* kReadImage = "ui/GreyMailBox.png";
constexpr const char* kUnreadImage = "ui/MailBox.png";
constexpr const char* kPlayerIcon = "ui/UserMail.png";
constexpr const char* kSystemIcon = "ui/sysMailIcon.png";
const trestle::Color3 kUnreadTint(166, 166, 166);

// A new autoreleased row (an empty sprite when its envelope is missing, so
// the rows below keep their places).
trestle::Sprite* getMailData(const UserMailInfo& mail);

}  // namespace MailBox
