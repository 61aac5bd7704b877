#pragma once
// Panel 5, the system menu: friends (40), mail (6), the message to the game
// masters (9), the game description page (48), renaming (10), settings
// (11), the bind-account and change-password popups (on the running scene
// at z 1), the sign-in gifts (request 14000; its reply opens the calendar)
// and a second way to the settings (tag 12).
//
// The distribution channel's charge type shapes it: for the channels that
// keep their own accounts (4, 5, 7, 8, 10) the account row (tags 9 and 10)
// is left out and the last row holds the sign-in gifts alone. Tags stay
// bound to their icons. The menu has no back button. The friend and mail
// icons carry the "new" badge from the extra-info record.
#include "hub/IconMenuPanel.h"

class SystemLayer : public IconMenuPanel {
 public:
  static constexpr int kPopupZ = 1;
  static constexpr int kRowsPerPage = 6;

  SystemLayer();

  std::vector<IconRow> iconRows() const override;
  // The channels whose menu has no account row.
  static bool hidesAccountRow(int chargeType);

 protected:
  int rowsPerPage() const override { return kRowsPerPage; }
  bool hasBadge(int tag) const override;
  void onIcon(int tag) override;
};
