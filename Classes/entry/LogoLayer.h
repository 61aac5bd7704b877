#pragma once
// The first screen of the app (tag 555 of the first scene): the channel's
// splash, then the logo with "loading...", a percentage and a loading tip
// while every static table is read and the battle animation frames are
// loaded in the background; then the log-in screen (as the child 10000 of
// this layer) or, the first time, the opening cartoon.
//
// Timeline: enter -> 1.2 s -> addResource, then a frame at a time about
// kTableBytesPerFrame of table text read (small tables several to a frame,
// the large ones over several frames), each of the 19 progress steps
// queued as an instant action as its tables are read (it shows on the
// next frame) -> after the last table the 269 frame images requested ->
// the hand-over when all 288 steps are counted.
#include <cstddef>
#include <memory>
#include <string>

#include "core/GameTips.h"
#include "trestle/nodes/ColorLayer.h"

namespace trestle {
class Sprite;
class TextLabel;
class Texture;
}  // namespace trestle

class TableLoading;

class LogoLayer : public trestle::ColorLayer {
 public:
  struct AnimationSequence {
    const char* prefix;  // frame n is "animation/<prefix><n>.png", n from 1
    int frames;
  };

  static constexpr int kTag = 555;
  static constexpr int kLoginTag = 10000;
  static constexpr float kStartDelay = 1.2f;
  static constexpr int kTipCount = gametips::kCount;
  static constexpr int kSequenceCount = 19;
  static constexpr int kTableSteps = 19;
  static constexpr int kFrameCount = 269;  // the frames of reStru added up
  // Table text read per frame: well inside a frame at 60 per second.
  static constexpr size_t kTableBytesPerFrame = 128 * 1024;
  static constexpr int kSplashZ = 10;
  static constexpr const char* kFrameFormat = "animation/%s%d.png";
  static constexpr const char* kTextSheet = "ui/Comm/textImg.plist";
  static constexpr const char* kLogo = "ui/logo.png";
  static constexpr const char* kMenuBackground = "mainMenu/mainMenuBg.jpg";

  static constexpr const char* const* LoadingTips = gametips::kTexts;
  static const AnimationSequence reStru[kSequenceCount];

  // The splash image of a charge type, or null when the channel has none.
  static const char* splashFor(int chargeType);
  // The packaged name of frame n (from 1) of a sequence.
  static std::string frameName(const AnimationSequence& sequence, int n);

  // An opaque white colour layer taking touches at -128 without swallowing.
  // Made with `new`: the creator holds the only reference.
  LogoLayer();
  ~LogoLayer() override;

  void onEnter() override;
  // The touch registration goes with the base behaviour.
  void onExit() override;
  // Any touch shows the next tip (after the last comes the first).
  bool touchBegan(trestle::Touch* touch) override;

  // The loading run, 1.2 s after entering; runs once.
  void addResource(float dt);
  // One frame's share of the tables; the images once they are all read.
  void loadTables(float dt);
  bool tablesLoading() const { return m_tables != nullptr; }
  // One progress step of the table phase.
  void LoadXMLCallBack();
  // Requests every animation frame from the texture cache asynchronously.
  void addTextureToCache();
  // One frame image arrived (the texture itself is not used).
  void loadingCallBack(trestle::Texture* texture);

  int doneCount() const { return m_nDoneCount; }
  int totalCount() const { return m_nTotalCount; }
  int tipIndex() const { return m_nTipIndex; }
  bool isStartPending() const { return m_bStartPending; }
  bool handedOver() const { return m_bHandedOver; }
  trestle::TextLabel* percentLabel() const { return m_percentLabel; }
  trestle::TextLabel* loadingLabel() const { return m_loadingLabel; }
  trestle::TextLabel* tipLabel() const { return m_tipLabel; }
  trestle::Sprite* splash() const { return m_splash; }

 private:
  void progressStep();
  void showTip();
  void handOver();

  int m_nDoneCount = 0;
  int m_nTotalCount = 0;
  int m_nTipIndex = 0;
  bool m_bStartPending = false;
  bool m_bHandedOver = false;
  std::unique_ptr<TableLoading> m_tables;  // while the tables are read
  // Children of this layer (null until made, or after they were removed).
  trestle::TextLabel* m_loadingLabel = nullptr;
  trestle::TextLabel* m_percentLabel = nullptr;
  trestle::TextLabel* m_tipLabel = nullptr;
  trestle::Sprite* m_splash = nullptr;
};
