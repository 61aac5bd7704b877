#pragma once
// Panel 3, the shop menu: the lottery (31), capacity purchases (34), the
// top-up categories (66) and the gift-code popup, added to the running
// scene at z 1.
//
// At tutorial step 4 (tutorial not done) building the rows also puts the
// tutorial pointer over the lottery icon on the running scene (tag 1), and
// pressing that icon during the step takes it away before the lottery opens.
#include "hub/IconMenuPanel.h"

class ShopLayer : public IconMenuPanel {
 public:
  static constexpr int kGiftZ = 1;
  static constexpr int kGuideStep = 4;
  static constexpr int kGuideTag = 1;
  static constexpr const char* kBanner = "menuIcon/ADShop1.jpg";

  ShopLayer();

  std::vector<IconRow> iconRows() const override;

 protected:
  const char* bannerImage() const override { return kBanner; }
  void onIcon(int tag) override;
  void rowsBuilt() override;

 private:
  static bool atGuideStep();
};
