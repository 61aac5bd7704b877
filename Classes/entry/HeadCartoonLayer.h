#pragma once
// The opening cartoon, played once per device before the first log-in
// screen: four scenes of comic panels that slide in, a voice-over (only
// with the music setting on), subtitle pictures fading in one after the
// other, then a finger that waits for a tap. The tap after scene 4, or the
// skip button while it shows, marks the cartoon as played ("IsPlayCartoon")
// and replaces the scene by one holding a new log-in screen.
//
// Touches: -128, swallowing. A touch inside the skip button's rectangle is
// left to the button (which does nothing while hidden); any other touch
// goes on to the next scene once the finger shows, and does nothing before.
#include <vector>

#include "control/ActionListener.h"
#include "trestle/nodes/Layer.h"

class CCButton;

class HeadCartoonLayer : public trestle::Layer, public ActionListener {
 public:
  static constexpr int kSceneCount = 4;
  static constexpr int kSkipZ = 2;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kFadeSeconds = 1.0f;
  static constexpr const char* kSkipImage = "ui/jump.png";
  static constexpr const char* kFinger = "ui/talkFiger.png";
  static constexpr const char* kFingerTip = "ui/talkFigerChird.png";

  static HeadCartoonLayer* create();

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;
  // The skip button (and the tap after scene 4): the end of the cartoon.
  void action(trestle::Node* sender) override;

  int sceneShowing() const { return m_nScene; }
  bool isReady() const { return m_bReady; }
  CCButton* skipButton() const { return m_skip; }
  // The pictures of the scene showing, in table order (panels, subtitles).
  const std::vector<trestle::Node*>& panels() const { return m_panels; }
  const std::vector<trestle::Node*>& subtitles() const { return m_subtitles; }

 private:
  HeadCartoonLayer() = default;
  bool init() override;

  void startScene(int scene);
  void slidePanels(int scene);
  void placeSubtitles(int scene);
  void playVoice();
  void fadeSubtitle(size_t index);
  void sceneShown();
  void endCartoon();

  int m_nScene = 0;
  bool m_bReady = false;
  bool m_bEnded = false;
  CCButton* m_skip = nullptr;  // a child, made again for each scene
  std::vector<trestle::Node*> m_panels;
  std::vector<trestle::Node*> m_subtitles;
};
