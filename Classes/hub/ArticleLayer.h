#pragma once
// Panel 1, the bag menu: evolution materials (26), cards out of the
// warehouse (50), and fragment composing (27) on card or weapon fragments.
// The fragment icons carry the "new" badge while a card (a weapon) can be
// composed, and hand panel 27 the record {1, 1} (cards) or {1, 0} (weapons).
#include "hub/IconMenuPanel.h"

class ArticleLayer : public IconMenuPanel {
 public:
  static constexpr const char* kBanner = "menuIcon/ADBad.jpg";

  ArticleLayer();

  std::vector<IconRow> iconRows() const override;
  // Which fragments the last fragment press chose (cards true, weapons false).
  bool cardFragChosen() const { return m_cardFrag; }

 protected:
  const char* bannerImage() const override { return kBanner; }
  bool hasBadge(int tag) const override;
  void onIcon(int tag) override;

 private:
  bool m_cardFrag = true;
};
