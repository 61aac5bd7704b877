#pragma once
// Panel 23, the stage list: the stages of the current chapter (the player
// state's selCopy), a campaign chapter or an activity chapter, and the
// entry checks of a tapped stage (stageentry::check) with their purchase
// offers. A stage that passes goes to the helper choice (24) with the
// record {23, scene id}.
//
// Entry: {2, ChapterChoice} from the chapter list makes its chapter the
// current one and asks for its stages (campaign 40002; activity 40018 and
// 40024); {29 | 36 | 24, .} (back from a fight, the befriending panel or
// the helper choice) asks for the current chapter's stages again. The list
// is built once the stages are there, checked every frame.
//
// A tap on a campaign stage first shows the stage's dialogue and runs the
// checks when it ends; an elite stage that surely gives an orange card asks
// first. A tap on an activity stage runs the activity checks at once.
// Purchases go out as 11004; their result (11005) comes to showMessageBox.
//
// The rows keep scene ids, never stage records: a stages reply frees the
// records, so every tap, the dialogue's end and the orange confirmation
// look the stage up again by its scene id, and a stage no longer listed
// ends the tap quietly. The player state owns an activity chapter made
// here (setSelCopy), so it outlives this panel and every fight.
#include <cstdint>
#include <string>
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "net/commands/ShopCommands.h"
#include "trestle/base/RefPtr.h"

class GameCopy;
class GameActivitySceneInfo;
class ToastLayer;
namespace stageentry {
struct Step;
}

class GameLevelLayer : public MainUi, public MenuDeleGate, public GameLevelLayerReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kToastZ = 100;
  static constexpr float kRowGrowth = 1.07f;
  static constexpr float kHeightLess = 90;
  static constexpr float kTableY = 10;
  static constexpr int kKindRecordFrom = 67;
  static constexpr const char* kCellBackground = "ui/Comm/MenuBtn.png";
  static constexpr const char* kEliteBackground = "ui/elite_Bg.png";
  static constexpr const char* kHellBackground = "ui/hell_Bg.png";
  static constexpr const char* kOrangeAsk = "本次通关必定会获得橙卡，您确定要挑战该关卡吗？";

  GameLevelLayer();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;

  // The table's data source and delegate.
  unsigned cellCount(trestle::TablePane* table) override;
  trestle::Size cellSize(trestle::TablePane* table, unsigned index) override;
  trestle::TableCell* cellAt(trestle::TablePane* table, unsigned index) override;
  void cellTouched(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point viewPoint) override;

  // The campaign checks of a stage (the dialogue's end), and of the stage
  // kept for the orange confirmation (its "affirm").
  void callBackData(int sceneId);
  void callBackLeveldata(trestle::Ref* sender);
  // The activity checks of a stage of the current chapter.
  void enterLevel(int sceneId);

  void showMessageBox(int result) override;

  // Prompt buttons.
  void callBackSell(trestle::Ref* sender);
  void buymenuCallBnt(trestle::Ref* sender);
  void callBackSellSenceTimes(trestle::Ref* sender);
  void callBackBuyFBCount(trestle::Ref* sender);
  void callBackSkip(trestle::Ref* sender);
  void buymenuCallBntChongZhi(trestle::Ref* sender);
  void callBackCardCapacity(trestle::Ref* sender);
  void callBackWeaponCapacity(trestle::Ref* sender);
  void callBackBuyCardCapacity(trestle::Ref* sender);
  void callBackBuyWeaponCapacity(trestle::Ref* sender);

  const std::string& caption() const { return m_caption; }
  // Scene id of each row, top first (0 for the chapter's description).
  const std::vector<int>& rowScenes() const { return m_rowScenes; }
  trestle::TablePane* table() const { return m_table; }
  int pendingScene() const { return m_pendingScene; }
  int pendingPurchaseScene() const { return m_pendingPurchaseScene; }
  // The toast or prompt shown last while it is on the screen; else null.
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  static GameCopy* currentCampaignChapter();
  static GameActivitySceneInfo* currentActivityChapter();
  static std::string currentChapterName();
  void takeChoice(intptr_t payload);
  void reload();
  void waitCheck(float);
  bool stagesReady() const;
  void buildList();
  void addCampaignCells();
  void addActivityCells();
  void runCampaignChecks(int sceneId);
  void act(const stageentry::Step& step, int sceneId, bool activity);
  void pass(int sceneId);
  void bagOffer(const std::string& text, bool expandable, trestle::ItemFn handler);
  void capacityChoice(trestle::Ref* sender, bool cards);
  void buy(int kind, int sceneId);
  ToastLayer* showPrompt(const std::string& text) { return m_toast.showPrompt(text.c_str()); }

  std::string m_caption;
  std::vector<trestle::RefPtr<trestle::Node>> m_cells;
  std::vector<int> m_rowScenes;
  trestle::TablePane* m_table = nullptr;  // child of the background
  int m_pendingScene = 0;                 // waiting for the orange confirmation
  int m_pendingPurchaseScene = 0;         // whose tries are being bought
  PanelToast m_toast{this, kToastZ};
};
