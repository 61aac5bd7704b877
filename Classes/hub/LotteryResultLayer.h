#pragma once
// The lottery's result: an overlay that shakes the cauldron, opens it and
// lays out the drops of a draw. It swallows every touch (-128); a touch on
// a dropped card (a CardUIClick, asked before the overlay) opens the card's
// detail once the last drop has landed; after that any other touch closes
// the overlay.
//
// Times: the shake 1.08 s (5, 4 and three times 3 degrees each way), the
// lid and flash 0.2 s, the glow 0.2 s, then the drops: one grows where it
// lies (0.1 s), several fly in 1 s to two rows of five. Drops without a
// view (an id missing from the tables, a kind that is not shown) leave
// their place empty; a draw with nothing to show is "finished" at once, so
// the next touch closes the overlay and the screen is never blocked.
#include <vector>

#include "control/ActionListener.h"
#include "core/AttackResult.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Layer.h"

namespace trestle {
class Sprite;
}

class LotteryResultLayer : public trestle::Layer, public ActionListener {
 public:
  static constexpr int kGuideTag = 1;  // the tutorial's step-4 pointer on the running scene
  static constexpr int kDropCard = 1;
  static constexpr int kDropCardFrag = 3;
  static constexpr int kDropWeapon = 4;
  static constexpr int kDropWeaponFrag = 5;
  static constexpr int kRowLength = 5;
  static constexpr float kCardGrowth = 1.3f;
  static constexpr float kWeaponGrowth = 2.5f;
  static constexpr float kFlySeconds = 1;
  static constexpr const char* kBodyImage = "lotteryAnim/din1.png";
  static constexpr const char* kLidImage = "lotteryAnim/din2.png";
  static constexpr const char* kGlowImage = "lotteryAnim/din3.png";
  static constexpr const char* kFlashImage = "lotteryAnim/din4.png";
  static constexpr const char* kShineImage = "lotteryAnim/din5.png";
  static constexpr const char* kOpenSound = "music/effect_Lotus.OGG";
  static constexpr const char* kDropSound = "music/effect_LotteryCard.OGG";

  // The overlay of one draw reply: its kind byte and its drops.
  static LotteryResultLayer* create(int kind, const std::vector<DropItem>& drops);

  // Hidden while the overlay shows (the lottery's draw buttons).
  void setCoveredNode(trestle::Node* node) { m_covered = node; }

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;
  // A dropped card was touched.
  void action(trestle::Node* sender) override;

  // The view of one drop, autoreleased, or null: a card portrait (a
  // CardUIClick reporting here) for cards and card fragments, the small
  // weapon icon for weapons and weapon fragments.
  trestle::Node* getImageName(int type, int id);
  // Lays the drops out.
  void resultAnim(int kind, const std::vector<DropItem>& drops);

  int kind() const { return m_kind; }
  bool isFinished() const { return m_finished; }
  // The drops' views in drop order (null where a drop has none); filled
  // when the cauldron has opened.
  const std::vector<trestle::Node*>& views() const { return m_views; }

 private:
  LotteryResultLayer() = default;
  void buildCauldron();
  void openLid();
  void showGlow();
  void layDrops();
  void finish();
  void playEffect(const char* file);

  int m_kind = 0;
  std::vector<DropItem> m_drops;
  trestle::RefPtr<trestle::Node> m_covered;
  trestle::Sprite* m_body = nullptr;  // the cauldron's parts, children while shown
  trestle::Sprite* m_lid = nullptr;
  trestle::Sprite* m_flash = nullptr;
  trestle::Sprite* m_glow = nullptr;
  trestle::Sprite* m_shine = nullptr;
  std::vector<trestle::Node*> m_views;  // children of the overlay
  bool m_finished = false;
  bool m_laidOut = false;
};
