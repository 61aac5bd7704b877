// The hero leaderboards: entry asks the silver board and turns the status
// bar's touch off (leaving turns it on), the tabs ask their boards and
// move the highlight, board replies fill the rows and name the title, and
// a tap on a row's portrait asks that player's captain, whose reply opens
// the card popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CrossWorld.h"
#include "control/CCButton.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "net/link/TcpClient.h"
#include "social/RankHeroLayer.h"
#include "social/RankHeroListHeadLayer.h"
#include "social/RankHeroListTearLayer.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/testing/NodeQuery.h"

namespace crosstest {
namespace {

using trestle::NodeQuery;

struct Row {
  int kind;
  int place;
  int userId;
  std::string name;  // GBK on the wire
  int value;
};

constexpr int kTitleIdOnRow = 5;  // byte 47: the title worn; not what the title board shows

// 18001: 76-byte rows.
Bytes board(const std::vector<Row>& rows) {
  PayloadWriter w(18001);
  for (const Row& r : rows) {
    w.u8(r.kind).u8(r.place).i32(r.userId).raw(field(r.name, 28)).i32(0x0000FF).i32(r.value);
    w.i32(0).u8(2).u8(kTitleIdOnRow).zeros(28);
  }
  return w;
}

Bytes boardRequest(int kind) {
  return PayloadWriter(18000).u8(kind);
}

class RankHeroLayerTest : public CrossWorld {
 protected:
  RankHeroLayer* boards() const { return panelAs<RankHeroLayer>(PanelId::RankHeroLayer); }
  RankHeroListTearLayer* list() const { return boards()->list(); }
  RankHeroListHeadLayer* tabs() const { return boards()->tabs(); }

  void open() {
    show(PanelId::RankHeroLayer);
    ASSERT_NE(list(), nullptr);
    ASSERT_NE(tabs(), nullptr);
  }
  std::vector<trestle::Node*> rows() const { return rowsOf(list()->table()); }
  CCButton* tabButton(int i) const {
    for (CCButton* b : NodeQuery::findAll<CCButton>(tabs()))
      if (b->tag() == i) return b;
    return nullptr;
  }
  bool highlighted(int i) const {
    CCButton* b = tabButton(i);
    trestle::Node* light = b ? b->getChildByTag(RankHeroListHeadLayer::kHighlightTag) : nullptr;
    return light && light->isVisible();
  }
  // The frame the header's middle shows.
  std::string middleFrame() const {
    std::vector<trestle::Sprite*> captions;
    for (trestle::Sprite* s : NodeQuery::findAll<trestle::Sprite>(list()->background()))
      if (s->displayFrameName().find("RankStr") != std::string::npos) captions.push_back(s);
    return captions.size() == 1 ? captions.front()->displayFrameName() : "(" + std::to_string(captions.size()) + ")";
  }
};

TEST_F(RankHeroLayerTest, EnteringAsksTheSilverBoardWithTheStatusBarTouchOffUntilLeaving) {
  open();
  EXPECT_EQ(sent(), std::vector<Bytes>{boardRequest(1)});
  EXPECT_EQ(CCTcpClient::getInstance()->keptCommands().back(), 18000);
  EXPECT_EQ(scene->barTouch, std::vector<bool>{false});
  EXPECT_EQ(tabs()->currentTab(), 0);
  EXPECT_TRUE(highlighted(0));
  EXPECT_FALSE(highlighted(1));
  EXPECT_FALSE(highlighted(2));
  EXPECT_EQ(list()->title(), "yinLiangRankStr");
  EXPECT_EQ(middleFrame(), "yinLiangRankStr.png");

  list()->menuCallBack(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(0)));
  frames.step();
  EXPECT_EQ(current(), PanelId::ListVisitLayer);
  EXPECT_EQ(scene->barTouch, (std::vector<bool>{false, true}));
  EXPECT_EQ(boards()->childCount(), 0u);
}

TEST_F(RankHeroLayerTest, ATabAsksItsBoardAndTakesTheHighlight) {
  open();
  sent();
  ASSERT_NE(tabButton(2), nullptr);
  touch.tapNode(tabButton(2));
  frames.advance(0.5);  // the button fires after its pulse
  EXPECT_EQ(sent(), std::vector<Bytes>{boardRequest(3)});
  EXPECT_EQ(tabs()->currentTab(), 2);
  EXPECT_TRUE(highlighted(2));
  EXPECT_FALSE(highlighted(0));
  touch.tapNode(tabButton(1));
  frames.advance(0.5);
  EXPECT_EQ(sent(), std::vector<Bytes>{boardRequest(2)});
  EXPECT_TRUE(highlighted(1));
  EXPECT_FALSE(highlighted(2));
}

TEST_F(RankHeroLayerTest, RowsShowTheBoardAndTheTitleFollowsTheFirstRowsKind) {
  open();
  const Bytes gbk = {0xD5, 0xC5, 0xC8, 0xFD};  // 张三
  ASSERT_TRUE(deliver(board({{1, 1, 501, std::string(gbk.begin(), gbk.end()), 88000}, {1, 2, 502, "bob", 700}})));
  ASSERT_EQ(rows().size(), 2u);
  EXPECT_EQ(textsOf(rows()[0]), (std::vector<std::string>{"张三", "银两排名: 1", "拥有银两: 88000"}));
  EXPECT_EQ(list()->title(), "yinLiangRankStr");

  ASSERT_TRUE(deliver(board({{3, 1, 501, "bob", kTitleId}, {3, 2, 502, "eve", 99}})));
  ASSERT_EQ(rows().size(), 2u);
  EXPECT_EQ(textsOf(rows()[0]), (std::vector<std::string>{"bob", "称号排名: 1", "当前称号:小有名气"}));
  EXPECT_EQ(textsOf(rows()[1]), (std::vector<std::string>{"eve", "称号排名: 2", "当前称号:"}));
  EXPECT_EQ(list()->title(), "chengHaoRankStr");
  EXPECT_EQ(middleFrame(), "chengHaoRankStr.png");

  // A name filling its 28 bytes is read no further.
  ASSERT_TRUE(deliver(board({{2, 1, 503, std::string(40, 'n'), 12}})));
  EXPECT_EQ(textsOf(rows()[0]), (std::vector<std::string>{std::string(28, 'n'), "图鉴收集排名: 1", "图鉴收集数量: 12"}));
  EXPECT_EQ(list()->title(), "picRankStr");

  // An empty board: no rows, the title stays.
  ASSERT_TRUE(deliver(board({})));
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(list()->title(), "picRankStr");
}

TEST_F(RankHeroLayerTest, APortraitTapAsksTheCaptainWhoseReplyOpensTheCard) {
  open();
  ASSERT_TRUE(deliver(board({{1, 1, 501, "bob", 10}})));
  sent();
  trestle::TablePane* pane = list()->table()->table();
  ASSERT_NE(pane, nullptr);
  trestle::TableCell* cell = pane->cellAtIndex(0);
  ASSERT_NE(cell, nullptr);

  list()->tableCellTouchedCallBack(pane, cell, trestle::Point(400, 20), 1);  // right of the portrait
  EXPECT_EQ(sent(), std::vector<Bytes>{});
  list()->tableCellTouchedCallBack(pane, cell, trestle::Point(60, 20), 2);  // a page past the rows
  EXPECT_EQ(sent(), std::vector<Bytes>{});
  cell->setIndex(1);  // at the row count
  list()->tableCellTouchedCallBack(pane, cell, trestle::Point(60, 20), 1);
  EXPECT_EQ(sent(), std::vector<Bytes>{});
  cell->setIndex(0);
  list()->tableCellTouchedCallBack(pane, cell, trestle::Point(60, 20), 1);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(80016).i32(501).bytes()});

  PayloadWriter card(80017);
  card.i32(77).i32(1001).zeros(73);
  ASSERT_TRUE(deliver(card));
  EXPECT_EQ(cardDetails.cardDetails, 1);
}

}  // namespace
}  // namespace crosstest
