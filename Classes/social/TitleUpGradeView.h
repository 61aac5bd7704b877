#pragma once
// Panel 39, the arena title ladder: the current title and the next one
// (never above 30) side by side with their bonuses from the title table,
// the daily pay of both, the silver and points the next step costs and the
// points owned, a button to collect the title's daily pay (80012; a title
// that pays nothing says so and sends nothing) and one to raise the title
// (80010). Both are the server's to decide; their replies (80013 as its
// result + 13, 80011) are told in toasts. The screen is built from what
// is held (the user record's title, the ring record of the rival list);
// without a ring record yet it shows zeros, and each ring record (80003)
// that arrives while it shows rebuilds both cards and the values.
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "net/commands/ArenaCommands.h"

class CMenuUi;
class ToastLayer;
namespace trestle {
class TextLabel;
}

class TitleUpGradeView : public MainUi, public MenuDeleGate, public TitleUpGradeViewReplies {
 public:
  static constexpr int kPayTag = 100;
  static constexpr int kRaiseTag = 101;
  static constexpr int kToastZ = 100;
  static constexpr const char* kCardImage = "ui/titleBG.png";
  static constexpr const char* kCurrentHeader = "ui/curTitle.png";
  static constexpr const char* kNextHeader = "ui/nexTitle.png";
  static constexpr const char* kPayBox = "ui/textBox.png";
  static constexpr const char* kCostBox = "ui/textBox2.png";
  static constexpr const char* kPayImage = "ui/button3.png";
  static constexpr const char* kRaiseImage = "ui/button2.png";
  static constexpr const char* kPayCaption = "getSilverBtnStr.png";
  static constexpr const char* kRaiseCaption = "ringUpGradeBtnStr.png";

  TitleUpGradeView();
  bool init() override;

  void onEnter() override;
  void onExit() override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void upDataData() override;
  void showMessageBox(int code) override;

  // One title card: the name and the five bonuses of title `titleId`,
  // values green on the next-title card. `value` is not shown.
  trestle::Sprite* createTitleFect(int titleId, int value, bool next);
  void createTitleUI();

  trestle::Sprite* currentCard() const { return m_current; }
  trestle::Sprite* nextCard() const { return m_next; }
  CMenuUi* buttons() const { return m_buttons; }
  trestle::TextLabel* currentPayLabel() const { return m_currentPay; }
  trestle::TextLabel* silverLabel() const { return m_silver; }
  trestle::TextLabel* nextPayLabel() const { return m_nextPay; }
  trestle::TextLabel* ownedPointsLabel() const { return m_ownedPoints; }
  trestle::TextLabel* neededPointsLabel() const { return m_neededPoints; }
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  // Builds both cards and sets every value from the held data.
  void fillCardsAndValues();
  void placeCard(trestle::Sprite*& slot, trestle::Sprite* card, float xFraction);

  trestle::Sprite* m_current = nullptr;
  trestle::Sprite* m_next = nullptr;
  trestle::TextLabel* m_currentPay = nullptr;
  trestle::TextLabel* m_silver = nullptr;
  trestle::TextLabel* m_nextPay = nullptr;
  trestle::TextLabel* m_ownedPoints = nullptr;
  trestle::TextLabel* m_neededPoints = nullptr;
  CMenuUi* m_buttons = nullptr;
  PanelToast m_toast{this, kToastZ};
};
