#pragma once
// Panel 59, random replacement: two five-star cards (or two five-star
// weapons) go into the two slots, a gold draw shows a random card or
// weapon in the result frame, and the confirm takes it in exchange for the
// two. The server draws and decides.
//
// Opened from the activities hub with {54, cards?}; the slots are filled
// by the replacement picker, which hands back {60, ReplacePicks*} (freed
// here). A slot tap opens the picker when at least two candidates are
// owned, else says why not. Draw (tag 3) sends 20052 / 20056 after the gold
// check against the price (buy-limit value 12 cards, 13 weapons; without
// the buy limits they are asked for with 11002 and nothing else happens,
// and the price is read again at the next tap); too little gold asks
// whether to recharge (panel 35). Its reply (20053 / 20057) with 1 plays the
// draw animation, after which the result drops into the frame and the price
// is read again. Confirm (tag 4) sends 20054 / 20058 only after a drawn
// result and not during the animation; its reply (20055 / 20059) empties
// the slots and leaves the result in the frame. The right header button
// switches the kind and starts over.
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "net/commands/CardCommands.h"

class CMenuUi;
class ClipLayer;
class ToastLayer;

class ReplayceLayer : public MainUi, public MenuDeleGate, public ReplayceLayerReplies {
 public:
  static constexpr int kDrawTag = 3;
  static constexpr int kConfirmTag = 4;
  static constexpr int kToastZ = 3;
  static constexpr int kFrameZ = 2;
  static constexpr float kHeaderBand = 200;
  static constexpr float kFrameDelay = 0.2f;
  static constexpr int kDrawFrames = 5;
  static constexpr unsigned kDrawLoops = 2;
  static constexpr float kDropTime = 0.4f;
  static constexpr float kJumpTime = 0.2f;
  static constexpr int kEffectFrames = 20;
  static constexpr float kEffectDelay = 0.042f;
  static constexpr const char* kSlotImage = "ui/Replace.png";
  static constexpr const char* kPlateImage = "ui/ResultCard1.png";
  static constexpr const char* kFrameImage = "ui/ResultCard.png";
  static constexpr const char* kFrameEdgeImage = "ui/ResultCardBG.png";
  static constexpr const char* kDrawImage = "ui/button2.png";
  static constexpr const char* kConfirmImage = "ui/button.png";
  static constexpr const char* kDrawCaption = "randReplace.png";
  static constexpr const char* kConfirmCaption = "affirmBtnStr.png";
  static constexpr const char* kPricePlate = "ui/SellNumBG.png";
  static constexpr const char* kDrawSound = "music/Replace.OGG";
  static constexpr const char* kEffectSound = "music/effect_pofa.OGG";

  ReplayceLayer();
  bool init() override;
  const char* getMidStr() override;
  const char* getRight() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;
  void touchEnded(trestle::Touch* touch) override;

  void menuCallBack(trestle::Node* item, void* tag) override;

  void resultDown(int8_t result, int newId) override;
  void destroySelCard() override;

  // The recharge question's "充值".
  void goRecharge(trestle::Ref* sender);

  bool cards() const { return m_cards; }
  int pick(int slot) const { return slot == 0 ? m_picks[0] : slot == 1 ? m_picks[1] : -1; }
  bool havePicks() const { return m_havePicks; }
  int resultId() const { return m_resultId; }
  int menuState() const { return m_menuState; }
  bool busy() const { return m_busy; }
  trestle::Sprite* slot(int i) const { return i == 0 || i == 1 ? m_slots[i] : nullptr; }
  trestle::Sprite* slotPicture(int i) const { return i == 0 || i == 1 ? m_slotPictures[i] : nullptr; }
  trestle::Sprite* resultFrame() const { return m_frame; }
  trestle::Sprite* resultPicture() const { return m_result; }
  trestle::TextLabel* priceLabel() const { return m_priceLabel; }
  CMenuUi* buttons() const { return m_buttons; }
  // The toast or question shown last, while it is on the screen; else null.
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  void build();
  void buildSlots();
  void buildFrame();
  void buildButtons();
  void showPrice();
  void paintButtons();
  void askDraw();
  void runAnimation();
  void dropResult();
  void playEffect(const char* file) const;
  void reset();

  bool m_cards = true;
  int m_picks[2] = {-1, -1};
  bool m_havePicks = false;
  int m_resultId = -1;
  int m_menuState = 0;
  bool m_busy = false;
  // Children of the background or the frame; null while not showing.
  trestle::Sprite* m_slots[2] = {};
  trestle::Sprite* m_slotPictures[2] = {};
  trestle::Sprite* m_frame = nullptr;
  ClipLayer* m_clip = nullptr;
  trestle::Sprite* m_spin = nullptr;
  trestle::Sprite* m_result = nullptr;
  trestle::TextLabel* m_priceLabel = nullptr;
  CMenuUi* m_buttons = nullptr;
  PanelToast m_toast{this, kToastZ};
};
