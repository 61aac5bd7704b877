/*
 * Shared steps for reply handlers: reading result bytes and GBK texts, showing toasts and
 * switching the hub panel. The read functions advance the caller's reader, so they must be called
 * in the payload's field order. A short payload gives empty or zero values, and only the reader's
 * failed() tells these from real ones.
 */
#include "net/protocol/HandlerHelpers.h"

#include <cstring>

#include "core/GlobalUserData.h"
#include "net/protocol/AnalyPackange.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/seams/FightFlag.h"
#include "net/seams/NetDialogs.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

namespace reply {

ResultKind resultKind(int result) {
  if (result == 1) return ResultKind::Success;
  if (result == 0) return ResultKind::Failure;
  // 2 to 10 and negatives fall through to ServerError. The byte 0xF5 is therefore a Refusal when
  // read as 245, but a ServerError when read signed as -11.
  if (result >= 11) return ResultKind::Refusal;
  return ResultKind::ServerError;
}

void showToast(const char* utf8) {
  if (utf8 && *utf8) NetDialogs::current().showToast(utf8);
}

int readResult(CommandUtilDown& in) {
  return in.analGetUint8();
}

int readSignedResult(CommandUtilDown& in) {
  // The reader returns 0..255, so the narrowing restores the sign: 255 becomes -1.
  return static_cast<int8_t>(static_cast<uint8_t>(in.analGetInt8()));
}

trestle::Color3 ColouredName::color() const {
  return GlobalUserData::ColorTransformTo3B(colour);
}

ColouredName readColouredName(CommandUtilDown& in) {
  ColouredName name;
  // When the name does not fit, the cursor is already at the end, so the colour reads as 0 too.
  const char* bytes = in.analGetBytes(static_cast<int>(kNameBytes));
  name.utf8 = gbkToUtf8(bytes, kNameBytes);
  name.colour = in.analGetInt();
  return name;
}

std::string gbkToUtf8(const char* bytes, size_t n) {
  if (!bytes || n == 0) return std::string();
  // The converter wants a closed text; a server field may not be.
  const std::string gbk(bytes, strnlen(bytes, n));
  if (gbk.empty()) return std::string();
  const char* utf8 = langUtf8::getInstance()->LMgetUtf8(gbk.c_str());
  return utf8 ? std::string(utf8) : std::string();
}

std::string readGbk(CommandUtilDown& in, int n) {
  // A length of 0 or less returns before the reader is touched, so it does not mark it failed.
  if (n <= 0) return std::string();
  if (!in.fits(n)) {
    in.analGetBytes(n);  // marks the reader failed and moves it to the end
    return std::string();
  }
  return gbkToUtf8(in.analGetBytes(n), static_cast<size_t>(n));
}

std::string readGbkRest(CommandUtilDown& in) {
  return readGbk(in, in.remaining());
}

bool switchHubPanel(int id) {
  // A running fight refuses the switch as well, matching getcurrLayer, which returns no panel
  // then.
  if (isFight || id < 0) return false;
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene) return false;
  auto* multiplexer =
      dynamic_cast<trestle::LayerMultiplexer*>(scene->getChildByTag(AnalyPackange::kMultiplexerTag));
  // With 5 panels the last valid id is 4.
  if (!multiplexer || static_cast<unsigned>(id) >= multiplexer->layerCount()) return false;
  multiplexer->switchTo(static_cast<unsigned>(id));
  return true;
}

}  // namespace reply
