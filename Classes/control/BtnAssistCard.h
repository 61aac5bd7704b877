#pragma once
// A list row for a helper candidate before a campaign fight: the candidate's
// card, the owner's name in the owner's colour, the friendship points the
// choice earns, the card's stats and level, and "好友" or "推荐".
#include "control/BtnWithSel.h"
#include "trestle/nodes/TextLabel.h"

class CardUI;
struct AssistFriendData;

class BtnAssistCard : public BtnWithSel {
 public:
  static constexpr const char* kFriendBadge = "ui/assistFriendIcon.png";

  BtnAssistCard(const char* tickImage, const char* rowImage, BtnSelfFn callback, bool selected);
  ~BtnAssistCard() override;

  // Stores the record (borrowed from the choice panel) and builds the row.
  void setUserCard(AssistFriendData* record);
  // Whether a touch location in view coordinates falls on the card picture.
  bool isTouchCard(trestle::Point viewPoint) const;
  // Anchors a label at its left middle with left-aligned text.
  static void setLabelAlignment(trestle::TextLabel* label);

  // The points a choice earns: a friend not yet helped today 10, a friend
  // who already helped 0, a stranger 5.
  static int friendPoints(const AssistFriendData& record);

  AssistFriendData* record() const { return m_record; }
  CardUI* cardPicture() const { return m_cardPicture; }

 private:
  void createStru();

  AssistFriendData* m_record = nullptr;
  CardUI* m_cardPicture = nullptr;  // child of the row and held by it
};
