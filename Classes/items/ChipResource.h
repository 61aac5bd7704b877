#pragma once
// Panel 33, where a material drops: the five materials of the chosen
// material's set with the player's counts and a blinking frame on the
// chosen one; below, the player's chapters that drop it (highest first),
// and after a chapter is tapped its stages that drop it with their rates.
// A stage that passes the entry checks goes to the helper choice (24) with
// {33, scene id}, as a campaign stage (fight id -1, fight mode 0).
//
// Records: {26, goods id} from the materials panel; {21, EvolveMaterialChoice*}
// from the evolution panel (the payload is freed here); any other id (the
// helper choice hands back {24, 0}) only replaces the remembered sender.
// Back: stage mode returns to the chapter list; otherwise {33, card} to 21
// when it opened this panel, else 26.
//
// Each listed chapter's stages are asked for (40002) once a visit. Lists
// keep chapter ids, scene ids and rates, and look the records up when
// drawing and on a tap: the stage and chapter replies free and replace
// them.
#include <array>
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelIds.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"
#include "items/ChipRules.h"
#include "items/ChipSourceChecks.h"
#include "net/commands/ShopCommands.h"

class PageTableView;
class ToastLayer;

class ChipResource : public MainUi,
                     public MenuDeleGate,
                     public TableViewDeleGate,
                     public ChipResourceReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kToastZ = 100;
  static constexpr float kTableHeightLess = 280;
  static constexpr float kTableY = 20;
  static constexpr const char* kFrameImage = "ui/goodSel.png";
  static constexpr const char* kRowImage = "ui/Comm/MenuBtn.png";
  static constexpr const char* kNotUnlockedText = "您尚未解锁掉落该素材的副本关卡";

  ChipResource();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }
  void touchEnded(trestle::Touch* touch) override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void showMessageBox(int result) override;

  // Prompt buttons.
  void callBackTeam(trestle::Ref* sender);
  void callBackRecharge(trestle::Ref* sender);
  void callBackBuyStamina(trestle::Ref* sender);
  void callBackCardCapacity(trestle::Ref* sender);
  void callBackWeaponCapacity(trestle::Ref* sender);
  void callBackBuyCardCapacity(trestle::Ref* sender);
  void callBackBuyWeaponCapacity(trestle::Ref* sender);

  int goodsId() const { return m_goodsId; }
  int fromId() const { return m_fromId; }
  int cardItemId() const { return m_cardItemId; }
  bool stageMode() const { return m_stageMode; }
  const std::vector<int>& chapters() const { return m_chapters; }
  const std::vector<chiprules::DropStage>& stages() const { return m_stages; }
  int rowCount() const { return m_rows; }
  PageTableView* table() const { return m_table; }
  trestle::Sprite* frame() const { return m_frame; }
  const std::array<trestle::Sprite*, 5>& icons() const { return m_icons; }
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  void buildList();
  void removeTable();
  void requestStages(int chapterId);
  void moveFrame();
  void tapChapter(int index);
  // The id of the chapter whose stages show, or kNoChapter.
  int chosenChapter() const;
  void tapStage(int index);
  void act(const chipsource::Step& step);
  void capacityChoice(trestle::Ref* sender, bool cards);
  ToastLayer* showPrompt(const std::string& text);

  int m_goodsId = 1;
  int m_fromId = PanelId::CardEvolveChipLayer;
  int m_cardItemId = -1;
  bool m_stageMode = false;
  int m_chapterIndex = -1;
  static constexpr int kNoChapter = -1;
  std::vector<int> m_chapters;                 // chapter ids, highest first
  std::vector<chiprules::DropStage> m_stages;  // the shown chapter's, drop-table order
  std::vector<int> m_requested;                // chapter ids asked for this visit
  int m_rows = 0;
  PageTableView* m_table = nullptr;  // child of the background
  trestle::Sprite* m_frame = nullptr;
  std::array<trestle::Sprite*, 5> m_icons{};
  PanelToast m_toast{this, kToastZ};
};
