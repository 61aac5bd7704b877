#pragma once
// The standard card portrait: the quality frame (the sprite's own image) with
// the card's picture, elite badge and kind icon as children, so moving,
// scaling or removing the portrait carries its parts along. Lists, pickers,
// the formation grid, the lottery result and the detail popups show cards
// through it; the battle's card figure and the lottery's tappable card derive
// from it.
//
// Use: `new CardUI`, one create operation, any decorations, then add it to a
// parent and drop the creation reference (the parent owns it).
//
// Showing a base card counts it as seen for the handbook: the card-flag
// holder of the player state marks it.
#include "trestle/base/Geometry.h"
#include "trestle/nodes/Sprite.h"

namespace trestle {
class Action;
}

class CardUI : public trestle::Sprite {
 public:
  static constexpr float kLittleScale = 0.55f;
  static constexpr const char* kAddIcon = "ui/addIcon.png";
  static constexpr const char* kFragIcon = "ui/Comm/fragmentIcon.png";

  CardUI();

  // The portrait of base card `cardId`:
  //   -1              the empty slot to fill: "card/Q1.png" with the add icon;
  //   other ids < 1   "card/Q1.png" with the picture "card/ka_4_0.png";
  //   an unknown id   nothing at all (no frame, no picture);
  //   a known id      its quality frame, its picture (without the picture
  //                   image only the frame, logged "no card %s"), the elite
  //                   badge for an odd star code and its kind icon.
  void createCardUI(int cardId);
  // A portrait without a base card (the battle's enemies): picture number and
  // star code. A picture number below 1 makes the frame fully transparent and
  // shows the add icon.
  void createCardUI(int imageId, int starCode);

  // The evolve grade n (1 to 9) as "/n" in the lower-left corner, tag 100.
  void addUpGrade(int n);
  // The fragment mark, centred.
  void addFrag();
  // Frame and picture tinted grey (166, 166, 166); the other parts keep
  // their colours (tints do not reach children).
  void setGray();
  void setLittle();
  void setScaleCard(float f);
  // Content size times the scale last set by a create operation (1),
  // setLittle or setScaleCard: what the card takes on screen.
  virtual trestle::Size getContentScaleSize() const;
  // Moves the picture inside the frame; nothing without a picture.
  void setSpritePos(int x, int y);
  // Runs an action on the picture alone; nothing without a picture.
  void CActionRun(trestle::Action* action);

  trestle::Sprite* portrait() const { return m_portrait; }

 protected:
  trestle::Sprite* m_portrait = nullptr;  // child of the card
  float m_scale = 0;                      // 0 until a create operation ran

 private:
  void addChildSprite(const char* file, trestle::Point at);
};
