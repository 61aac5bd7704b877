#pragma once
// Panel 46, the help topics: six large buttons (tags 3 to 8), each opening
// the help page (47) on its topic with the record {46, tag}. Back goes to
// the strategy menu.
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"

class CMenuUi;

class gameExplainLayer : public MainUi, public MenuDeleGate {
 public:
  static constexpr int kFirstTag = 3;
  static constexpr int kTopicCount = 6;
  static constexpr const char* kButtonImage = "ui/Comm/MenuBtn.png";

  gameExplainLayer();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  CMenuUi* topicMenu() const { return m_menu; }

 private:
  CMenuUi* m_menu = nullptr;  // a child while the panel shows
};
