#pragma once
// --snapshot DIR: pictures of the screens a host run goes through. Each
// time a screen shows (a scene, the opening cartoon's scenes, the log-in
// screen, an in-game panel, a toast) its picture goes into
// DIR/<frame>-<class>.png, the frame number being the one it showed in and
// the class the one showing; while it stays it is drawn into the same file
// again every sixth of a second for five seconds, so the file shows the screen
// settled (slides and fades done, replies filled in), but only while a
// node of that class is still in the running scene: a toast's picture
// keeps its text once the toast has closed, and a scene's picture is not
// drawn over by the next scene (which gets its own). At the end of the
// run one more picture, named by the last frame and the class showing.
// When several screens show in one frame, the last one names the picture.
// `opaque` (--snapshot-opaque) fills every image fully.
#include <functional>
#include <string>

class SceneSnapshots {
 public:
  using Printer = std::function<void(const std::string&)>;
  static constexpr unsigned long kRedrawFrames = 10;
  static constexpr unsigned long kSettleFrames = 300;

  SceneSnapshots(std::string dir, Printer print, bool opaque = false)
      : m_dir(std::move(dir)), m_print(std::move(print)), m_opaque(opaque) {}

  // Makes the folder; false (`error` says why) when it cannot be made or
  // this build draws no pictures.
  bool open(std::string* error);
  void screenShown(unsigned long frameNumber, const std::string& shownClass);
  // After the frame's observers have run.
  void frame(unsigned long frameNumber);
  void finish(unsigned long frameNumber);

 private:
  std::string fileFor(unsigned long frameNumber, const std::string& shownClass) const;
  bool write(const std::string& file);

  std::string m_dir;
  Printer m_print;
  bool m_opaque = false;
  std::string m_pendingClass;  // shown in the current frame, not drawn yet
  unsigned long m_pendingFrame = 0;
  std::string m_class;  // the screen showing
  std::string m_file;   // its picture
  unsigned long m_shownAt = 0;
  int m_files = 0;
};
