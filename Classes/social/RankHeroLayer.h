#pragma once
// Panel 58, the hero leaderboards: a plain layer with the head image, two
// arrows that do nothing, the tab strip (silver, handbook collection,
// title) and the list. Entry builds them, asks the silver board (18000 with
// 1) and turns the status bar's touch off, since the tab strip lies over
// it; leaving turns it back on. Each board reply (18001) replaces the rows.
// A tap on a row's portrait asks that player's captain (80016); the reply
// (80017) opens the read-only card popup itself while this panel shows.
#include <vector>

#include "core/ArenaRecords.h"
#include "net/commands/ArenaCommands.h"
#include "trestle/nodes/Layer.h"

class RankHeroListHeadLayer;
class RankHeroListTearLayer;
namespace trestle {
class Ref;
}

class RankHeroLayer : public trestle::Layer, public RankHeroLayerReplies {
 public:
  static constexpr int kLeftArrowTag = 1;
  static constexpr int kRightArrowTag = 2;
  static constexpr float kLeftArrowShare = 0.06f;
  static constexpr float kRightArrowShare = 0.93f;
  static constexpr const char* kHeadImage = "ui/headBg.png";
  static constexpr const char* kArrowImage = "ui/chooseRoleDirBnt.png";

  RankHeroLayer();

  void onEnter() override;
  void onExit() override;

  void NetBoarDown(const std::vector<BoardItem>& rows) override;

  RankHeroListHeadLayer* tabs() const { return m_tabs; }
  RankHeroListTearLayer* list() const { return m_list; }
  const std::vector<BoardItem>& rows() const { return m_rows; }

 private:
  void initUI();
  void arrowPressed(trestle::Ref*) {}

  std::vector<BoardItem> m_rows;
  RankHeroListHeadLayer* m_tabs = nullptr;  // children
  RankHeroListTearLayer* m_list = nullptr;
};
