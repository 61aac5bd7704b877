/*
 * Hosts the leaderboard panel and hands each board reply to its list. Entering builds the head,
 * the tabs and the list, then requests the first board; leaving removes all children, so the next
 * entry builds them anew. Later requests are sent by the tab strip itself, while the replies still
 * arrive here in NetBoarDown.
 */
#include "social/RankHeroLayer.h"

#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/TitleBarTouch.h"
#include "social/RankHeroListHeadLayer.h"
#include "social/RankHeroListTearLayer.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/ImageItem.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"

using trestle::Size;
using trestle::Sprite;

namespace {

// A namespace-scope object, so the panel is registered during static initialisation. The tab
// pictures are written out by index: a fourth entry in those arrays would not appear here by
// itself.
const PanelRegistration kRegistration(
    {PanelId::RankHeroLayer,
     "RankHeroLayer",
     makePanel<RankHeroLayer>,
     true,
     nullptr,
     nullptr,
     nullptr,
     {RankHeroLayer::kHeadImage, RankHeroLayer::kArrowImage, RankHeroListTearLayer::kRowImage,
      RankHeroListTearLayer::kNameImage, RankHeroListHeadLayer::kButtonImages[0],
      RankHeroListHeadLayer::kButtonImages[1], RankHeroListHeadLayer::kButtonImages[2],
      RankHeroListHeadLayer::kHighlightImages[0], RankHeroListHeadLayer::kHighlightImages[1],
      RankHeroListHeadLayer::kHighlightImages[2], PageTableView::kBadgeImage},
     {"returnBtnStr.png", "yinLiangRankStr.png", "picRankStr.png", "chengHaoRankStr.png"}});

// The flag goes on unchanged, false on entry and true on exit; without a running title bar the
// call does nothing.
void setTitleBarTouch(bool on) {
  if (TitleBarTouch* bar = runningTitleBar()) bar->setHideHeadIcon(on);
}

}  // namespace

RankHeroLayer::RankHeroLayer() {
  init();
}

void RankHeroLayer::onEnter() {
  trestle::Layer::onEnter();
  initUI();
  setTitleBarTouch(false);
}

void RankHeroLayer::onExit() {
  trestle::Layer::onExit();
  setTitleBarTouch(true);
  removeAllChildren(true);
  // The children are gone by now, so the pointers are cleared; NetBoarDown tests m_list and then
  // only stores the rows.
  m_tabs = nullptr;
  m_list = nullptr;
}

void RankHeroLayer::initUI() {
  const Size win = trestle::Director::instance().winSize();
  if (Sprite* head = Sprite::create(kHeadImage)) {
    const Size h = head->contentSize();
    head->setPosition(win.width / 2, win.height - h.height / 2);
    addChild(head);
    trestle::Menu* arrows = trestle::Menu::create();
    arrows->setPosition(0, 0);
    const int tags[2] = {kLeftArrowTag, kRightArrowTag};
    const float shares[2] = {kLeftArrowShare, kRightArrowShare};
    for (int i = 0; i < 2; ++i) {
      Sprite* picture = Sprite::create(kArrowImage);
      if (!picture) continue;
      trestle::ImageItem* arrow =
          trestle::ImageItem::create(picture, nullptr, this, trestle::item(&RankHeroLayer::arrowPressed));
      arrow->setTag(tags[i]);
      arrow->setPosition(shares[i] * h.width, h.height / 2);
      // Both arrows use the same picture, so the right one is turned half round.
      if (tags[i] == kRightArrowTag) arrow->setRotation(180);
      arrows->addChild(arrow);
    }
    head->addChild(arrows);
  } else {
    trestle::log("RankHeroLayer: no head image %s", kHeadImage);
  }

  m_tabs = RankHeroListHeadLayer::create();
  if (m_tabs) addChild(m_tabs);
  m_list = RankHeroListTearLayer::create();
  if (m_list) addChild(m_list);
  // Sent last, when the list is there to take the reply. The 1 matches the new strip's current tab
  // 0, as the strip asks for tag + 1.
  getBoarUp(1);  // the silver board first
}

void RankHeroLayer::NetBoarDown(const std::vector<BoardItem>& rows) {
  // The rows are kept here even without a list, and boarData makes its own copy.
  m_rows = rows;
  if (m_list) m_list->boarData(m_rows);
}
