/*
 * Draws a picture of each newly shown screen and redraws it while the screen settles.
 * screenShown() only records the request; the next frame() call does the drawing. Redraws go to
 * the same file, so it ends up holding the latest drawing.
 */
#include "SceneSnapshots.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "SceneWalk.h"
#include "trestle/nodes/Scene.h"
#include "trestle/picture/FrameRenderer.h"
#include "trestle/runtime/Director.h"

namespace {

// Class names carry "::" and template brackets; keep file names plain.
std::string fileSafe(std::string name) {
  for (char& c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-';
    if (!plain) c = '_';
  }
  return name.empty() ? "scene" : name;
}

}  // namespace

bool SceneSnapshots::open(std::string* error) {
  if (!trestle::FrameRenderer::available()) {
    *error = "--snapshot needs a build with cairo and pango (scripts/deps.sh installs them)";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(m_dir, ec);
  if (ec || !std::filesystem::is_directory(m_dir)) {
    *error = "cannot make the snapshot folder " + m_dir;
    return false;
  }
  // fileFor() joins names straight onto the folder. An empty path has already failed the directory
  // test, so back() has a character to read.
  if (m_dir.back() != '/') m_dir += '/';
  return true;
}

std::string SceneSnapshots::fileFor(unsigned long frameNumber, const std::string& shownClass) const {
  char number[24];
  // Zero padding makes the names sort by frame: frame 42 showing "trestle::Scene" gives
  // "000042-trestle__Scene.png".
  std::snprintf(number, sizeof number, "%06lu", frameNumber);
  return m_dir + number + "-" + fileSafe(shownClass) + ".png";
}

void SceneSnapshots::screenShown(unsigned long frameNumber, const std::string& shownClass) {
  // One slot only: of several screens reported before the next frame(), the last gets the picture.
  m_pendingClass = shownClass;
  m_pendingFrame = frameNumber;
}

void SceneSnapshots::frame(unsigned long frameNumber) {
  if (!m_pendingClass.empty()) {
    m_class = m_pendingClass;
    m_shownAt = m_pendingFrame;
    m_file = fileFor(m_shownAt, m_class);
    m_pendingClass.clear();
    if (write(m_file)) ++m_files;
    return;
  }
  if (m_file.empty()) return;
  const unsigned long age = frameNumber - m_shownAt;
  // Redraws only at multiples of kRedrawFrames up to kSettleFrames; age 0 was drawn already.
  if (age == 0 || age > kSettleFrames || age % kRedrawFrames != 0) return;
  if (!showsClass(trestle::Director::instance().runningScene(), m_class)) {
    m_file.clear();  // gone: its picture stays as it last showed
    return;
  }
  write(m_file);
}

void SceneSnapshots::finish(unsigned long frameNumber) {
  // Serves a screen still pending, so m_class is current for the last picture's name.
  frame(frameNumber);
  const std::string last = fileFor(frameNumber, m_class.empty() ? "end" : m_class);
  // If the last screen appeared in this very frame, both names match and the file is not counted
  // twice.
  if (write(last) && last != m_file) ++m_files;
  m_print("snapshots: " + std::to_string(m_files) + " pictures in " + m_dir);
}

bool SceneSnapshots::write(const std::string& file) {
  if (trestle::FrameRenderer::writeRunningScene(file, trestle::PictureStyle{m_opaque})) return true;
  m_print("snapshots: could not draw " + file);
  return false;
}
