#pragma once
// A story dialogue: pages of speech, each with the speaker's portrait
// sliding in from the right (odd pages) or the left (even pages), a caption
// and a text in a box at the bottom of the screen. A dialogue is found by
// its door id (a stage's scene id, or one of the two story ids).
//
// Stage dialogues are shown once: when the player has paged through one,
// its door id is appended to "taskdata.txt" in the writable directory as
// "%d\n", and from then on the dialogue ends at once when it enters. The
// two dialogues of the scripted first fight are shown every time and never
// written.
//
// When the dialogue ends (paged through, already seen, or no such door),
// the end callback runs on its target with the stage, then the layer
// removes itself. Touches at -228, swallowing: above every shared modal
// layer, so nothing under a dialogue reacts.
#include <string>
#include <vector>

#include "core/StoryRecords.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Layer.h"

struct GameLevel;
namespace trestle {
class Sprite;
class TextLabel;
}  // namespace trestle

class TalkingLayer : public trestle::Layer {
 public:
  static constexpr int kTouchPriority = -228;
  static constexpr int kStoryBeforeFight = 11111111;
  static constexpr int kStoryAfterFight = 22222222;
  static constexpr const char* kRecordFile = "taskdata.txt";
  static constexpr const char* kBackText = "上一页";
  static constexpr const char* kFont = "Thonburi-Bold";
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr int kSlideTag = 7;

  // The end callback: a member of the target taking the stage (null for a
  // story dialogue).
  using Callback = void (trestle::Ref::*)(GameLevel* stage);
  template <class T>
  static Callback talkCall(void (T::*f)(GameLevel*)) {
    return static_cast<Callback>(f);
  }

  // Every dialogue of "data/TalkInfo.xml", filled by the start screen's
  // loading pass; the first one with a door key is the one shown.
  static std::vector<TalkInfo>& veInfo;

  // A recorded stage dialogue whose callback receives `stage`.
  static TalkingLayer* getInstance(int doorId, GameLevel* stage);
  // A dialogue without a stage; `notRecorded` true shows it every time
  // and never writes it to the file.
  static TalkingLayer* getInstance(int doorId, bool notRecorded);

  // The target is retained until the layer goes (it is often the screen
  // that opened the dialogue and removed itself).
  void setMenuDeleGate(trestle::Ref* target, Callback callback);

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;

  // Whether "taskdata.txt" holds a line equal to `doorId` in decimal. A
  // missing file is created empty.
  static bool isRecorded(int doorId);

  int doorId() const { return m_doorId; }
  bool isNotRecorded() const { return m_notRecorded; }
  int currentPage() const { return m_nCurPage; }
  int pageCount() const { return static_cast<int>(m_pages.size()); }
  bool hasEnded() const { return m_bEnded; }
  trestle::Sprite* rightPortrait() const { return m_rightCard; }
  trestle::Sprite* leftPortrait() const { return m_leftCard; }
  trestle::TextLabel* captionLabel() const { return m_caption; }
  trestle::TextLabel* textLabel() const { return m_text; }
  trestle::TextLabel* backLabel() const { return m_back; }
  // In world points.
  trestle::Rect backRect() const { return m_backRect; }

 private:
  TalkingLayer(int doorId, bool notRecorded, GameLevel* stage);
  ~TalkingLayer() override;
  bool init() override;

  void buildScreen();
  void showPage();
  void slide(trestle::Sprite* portrait, trestle::Point to);
  void finish();
  void end();

  int m_doorId;
  bool m_notRecorded;
  GameLevel* m_stage;  // not owned: the campaign holder keeps it
  trestle::RefPtr<trestle::Ref> m_target;
  Callback m_callback = nullptr;
  std::vector<TalkCardInfo> m_pages;
  int m_nCurPage = 1;
  bool m_bEnded = false;
  // Children (null until the screen is built).
  trestle::Sprite* m_rightCard = nullptr;
  trestle::Sprite* m_leftCard = nullptr;
  trestle::TextLabel* m_caption = nullptr;
  trestle::TextLabel* m_text = nullptr;
  trestle::TextLabel* m_back = nullptr;
  trestle::Rect m_backRect;
};
