#pragma once
// A list row for an arena or cross-server ranking entry: the captain's card,
// rank, the player's name in its colour, battle power, title, points, an
// optional caption (the cross-server lists show the player's zone) and the
// challenge button.
//
// The challenge button is a sprite of the row, or the item tagged 100 of a
// menu the panel hands over; that menu is disabled so that the row's touch
// test, not the menu, handles the item. The arena panels test both the card
// and the button on every tap of a row, so the button bounces on any tap.
//
// Points: the arena points of a RankInfo; the cross-server points live only
// in the longer cross-server record, so the alternate-points flag takes
// effect only when the row is given that record.
#include <string>

#include "control/BtnWithSel.h"
#include "trestle/nodes/TextLabel.h"

class CardUI;
struct CrossRankInfo;
struct RankInfo;
namespace trestle {
class Menu;
}

class BtnAthletics : public BtnWithSel {
 public:
  static constexpr const char* kChallengeButton = "ui/challengeBtn.png";
  static constexpr int kMenuButtonTag = 100;

  // `caption` may be null (no caption).
  BtnAthletics(const char* tickImage, const char* rowImage, BtnSelfFn callback, bool selected,
               const char* caption);

  // Records are borrowed and must outlive the row. `menu` may be null.
  void setUserCard(RankInfo* record, bool showChallenge, trestle::Menu* menu, bool alternatePoints);
  void setUserCard(CrossRankInfo* record, bool showChallenge, trestle::Menu* menu, bool alternatePoints);

  // Touch locations in view coordinates, as the paged table reports them.
  bool isTouchCard(trestle::Point viewPoint) const;
  // False at once without a button; otherwise the button bounces, hit or not.
  bool isTouchAttackBtn(trestle::Point viewPoint);

  RankInfo* record() const { return m_record; }
  CardUI* cardPicture() const { return m_cardPicture; }
  trestle::Node* challengeButton() const { return m_challengeButton; }
  trestle::Menu* menu() const { return m_menu; }
  // The points shown: cross-server points with the flag and the longer
  // record, else the arena points.
  int shownPoints() const;

 private:
  void createStru();

  RankInfo* m_record = nullptr;
  CardUI* m_cardPicture = nullptr;
  trestle::Node* m_challengeButton = nullptr;  // sprite or menu item; null when none
  bool m_showChallenge = false;
  trestle::Menu* m_menu = nullptr;
  std::string m_caption;
  bool m_alternatePoints = false;
  CrossRankInfo* m_crossRecord = nullptr;  // the same record, when it is a cross-server one
};
