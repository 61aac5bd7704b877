#pragma once
// Panel 4, the strategy menu: the help topics (46) and the card handbook
// (44), one row.
#include "hub/IconMenuPanel.h"

class SteategyLayer : public IconMenuPanel {
 public:
  static constexpr const char* kBanner = "menuIcon/ADStrategy.jpg";

  SteategyLayer();

  std::vector<IconRow> iconRows() const override;

 protected:
  const char* bannerImage() const override { return kBanner; }
  float bannerY() const override { return 0.3f; }
  void onIcon(int tag) override;
};
