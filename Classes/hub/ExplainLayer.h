#pragma once
// Panel 47, a help page: one topic of "data/explain.xml" as a scrolling page
// of titles and wrapped paragraphs on the background "ui/explain.png".
//
// It is opened with the record {sender panel, topic id} — from the help
// topics (46) and from screens with a help button of their own (the arena
// ranking 38 with topic 10, the cross-server ranking 62 with 9, ...) — and
// the back button returns to that sender. Topic and sender survive between
// visits: entering without a record shows the last topic again. Until some
// record named a sender the back button does nothing. A topic the table
// lacks shows the background alone.
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"

namespace trestle {
class ScrollPane;
}

class ExplainLayer : public MainUi, public MenuDeleGate {
 public:
  static constexpr int kNoSender = -1;
  static constexpr int kTouchPriority = 1;
  static constexpr float kGap = 30;
  static constexpr float kTitleSize = 35;
  static constexpr float kTextSize = 22;
  static constexpr const char* kBackground = "ui/explain.png";

  ExplainLayer();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  void menuCallBack(trestle::Node* item, void* tag) override;
  // While a topic shows every touch on the page is claimed and swallowed.
  bool touchBegan(trestle::Touch*) override { return true; }

  // Left-aligned, hanging from its top-left corner.
  static void setLabelAli(trestle::TextLabel* label);

  int topicId() const { return m_topicId; }
  int senderId() const { return m_senderId; }
  trestle::Sprite* page() const { return m_page; }
  // Null when no topic shows.
  trestle::ScrollPane* scrollView() const { return m_scroll; }
  trestle::Node* content() const { return m_content; }

 private:
  int m_topicId = 0;
  int m_senderId = kNoSender;
  trestle::Sprite* m_page = nullptr;  // children while the panel shows
  trestle::ScrollPane* m_scroll = nullptr;
  trestle::Node* m_content = nullptr;
};
