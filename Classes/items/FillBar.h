#pragma once
// The fill bar of the weapon bag and the warehouse panels: a caption at
// the panel's lower left and, to its right, "ui/SellNumBG.png" with the
// count and "/limit" side by side inside it; the count is red at or above
// the limit, white below.
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"

class FillBar {
 public:
  static constexpr const char* kBarImage = "ui/SellNumBG.png";

  // The caption on `background` (W x H) at int(0.04 W) + half its width +
  // 15, int(0.05 H) + 3.
  void addCaption(trestle::Node* background, const char* caption);
  // The bar to the caption's right with empty labels; nothing without the
  // caption or the bar's image.
  void addBar();
  // Both labels anew, laid out again from the bar's left edge.
  void show(int count, int limit);
  // Forgets the widgets (the panel dropped its children).
  void forget();

  trestle::TextLabel* caption() const { return m_caption; }
  trestle::Sprite* bar() const { return m_bar; }
  trestle::TextLabel* countLabel() const { return m_count; }
  trestle::TextLabel* limitLabel() const { return m_limit; }

 private:
  trestle::Node* m_background = nullptr;
  trestle::TextLabel* m_caption = nullptr;  // children of the background
  trestle::Sprite* m_bar = nullptr;
  trestle::TextLabel* m_count = nullptr;  // children of the bar
  trestle::TextLabel* m_limit = nullptr;
};
