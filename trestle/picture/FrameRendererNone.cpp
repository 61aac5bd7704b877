// The renderer of a build without Cairo and Pango: the interface stays, and
// nothing is drawn.
#include "trestle/base/Log.h"
#include "trestle/picture/FrameRenderer.h"

namespace trestle {

bool FrameRenderer::available() {
  return false;
}

Picture FrameRenderer::render(Node*, Size, PictureStyle) {
  return Picture();
}

Picture FrameRenderer::renderRunningScene(PictureStyle) {
  return Picture();
}

bool FrameRenderer::writePng(const Picture&, const std::string& path) {
  log("FrameRenderer: built without cairo and pango, %s not drawn", path.c_str());
  return false;
}

bool FrameRenderer::writeRunningScene(const std::string& path, PictureStyle) {
  return writePng(Picture(), path);
}

}  // namespace trestle
