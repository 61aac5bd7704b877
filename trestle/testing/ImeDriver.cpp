/*
 * Forwards every call to the one InputMethod instance and keeps no state of its own, so two
 * drivers act on the same attached field. Typing and backspacing count the calls InputMethod
 * accepted; the other actions pass its answer straight on.
 */
#include "trestle/testing/ImeDriver.h"

#include <cstdint>

#include "trestle/services/InputMethod.h"

namespace trestle {
namespace {
size_t sequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}
}  // namespace

size_t ImeDriver::type(const std::string& text) {
  size_t taken = 0;
  for (size_t i = 0; i < text.size();) {
    size_t n = sequenceLength(static_cast<uint8_t>(text[i]));
    // A sequence cut short by the end of the text goes out as the bytes that are left: "\xE2\x82"
    // asks for 3 and gets 2.
    if (i + n > text.size()) n = text.size() - i;
    if (InputMethod::instance().insertText(text.substr(i, n))) ++taken;
    i += n;
  }
  return taken;
}

bool ImeDriver::paste(const std::string& text) {
  return InputMethod::instance().insertText(text);
}

size_t ImeDriver::backspace(size_t times) {
  size_t gone = 0;
  for (size_t i = 0; i < times; ++i) {
    if (InputMethod::instance().deleteBackward()) ++gone;
  }
  return gone;
}

bool ImeDriver::replaceAll(const std::string& text) {
  return InputMethod::instance().replaceText(text);
}

bool ImeDriver::enter() {
  return InputMethod::instance().pressReturn();
}

bool ImeDriver::isOpen() const {
  return InputMethod::instance().isKeyboardShown();
}

TextInput* ImeDriver::attached() const {
  return InputMethod::instance().attachedField();
}

}  // namespace trestle
