#pragma once
// Panel 44, the card handbook: every base card in handbook order, sixteen
// to a page (four rows of four) in a page view. A collected card shows in
// colour, a seen one grey, a never-seen one as an empty slot; a tap on a
// shown card opens its base-card popup at the level of its star grade.
//
// Entry asks for the collection record (20046) and shows the header and
// the page plate; the reply (20047) calls buildList, which makes the page
// view. Left header button: the strategy menu (4); right: the collection
// rewards (45).
#include <vector>

#include "control/BtnTouch.h"
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PageViewDeleGate.h"
#include "net/commands/CardCommands.h"

class PageView;
struct LMCard;

class CardShowLayer : public MainUi,
                      public MenuDeleGate,
                      public PageViewDeleGate,
                      public BtnTouch,
                      public CardShowLayerReplies {
 public:
  static constexpr int kColumns = 4;
  static constexpr int kRows = 4;
  static constexpr int kRowGap = 2;
  static constexpr int kPlateZ = 100;
  static constexpr float kCardScale = 0.55f;
  static constexpr const char* kPagePlate = "ui/PageBG.png";

  CardShowLayer();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void buildList() override;
  void setHeroForPage(trestle::RefArray* items, int page) override;
  // A card button's callback: the base card id in the user data.
  void callBack(void* data);

  const std::vector<const LMCard*>& cards() const { return m_cards; }
  int currentPage() const { return m_page; }
  int pageCount() const { return m_pages; }
  PageView* pageView() const { return m_view; }
  trestle::TextLabel* pageLabel() const { return m_pageLabel; }

 private:
  void UpdatePage();
  void clearCache();

  std::vector<const LMCard*> m_cards;
  int m_page = 0;
  int m_pages = 0;
  // Children of the background; null while not showing.
  PageView* m_view = nullptr;
  trestle::TextLabel* m_pageLabel = nullptr;
};
