#include "trestle/nodes/TextInput.h"

#include <cstdint>

#include "trestle/base/RefPtr.h"
#include "trestle/services/InputMethod.h"

namespace trestle {
namespace {

// Length of the UTF-8 sequence starting at s[i], or 1 for a byte that does
// not start a complete one (such a byte counts as a character of its own).
size_t sequenceAt(const std::string& s, size_t i) {
  auto lead = static_cast<uint8_t>(s[i]);
  size_t want = lead < 0x80             ? 1
                : (lead & 0xE0) == 0xC0 ? 2
                : (lead & 0xF0) == 0xE0 ? 3
                : (lead & 0xF8) == 0xF0 ? 4
                                        : 0;
  if (want == 0 || i + want > s.size()) return 1;
  for (size_t k = 1; k < want; ++k) {
    if ((static_cast<uint8_t>(s[i + k]) & 0xC0) != 0x80) return 1;
  }
  return want;
}

// Bytes of the last character: the last complete sequence when the text
// ends in one, else the last byte alone.
size_t lastCharacterLength(const std::string& s) {
  size_t n = s.size();
  for (size_t back = 1; back <= 4 && back <= n; ++back) {
    size_t start = n - back;
    if ((static_cast<uint8_t>(s[start]) & 0xC0) == 0x80) continue;  // a continuation byte
    return sequenceAt(s, start) == back ? back : 1;
  }
  return n ? 1 : 0;
}

const char kBullet[] = "\xE2\x80\xA2";  // U+2022

}  // namespace

TextInput* TextInput::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
  return create(placeholder, Size(), TextAlignH::Left, fontName, fontSize);
}

TextInput* TextInput::create(const std::string& placeholder, Size box, TextAlignH align,
                             const std::string& fontName, float fontSize) {
  auto* t = new TextInput;
  return autoreleasedIf(t, t->initWithPlaceholder(placeholder, box, align, fontName, fontSize));
}

TextInput::~TextInput() {
  InputMethod::instance().forget(this);
}

bool TextInput::initWithPlaceholder(const std::string& placeholder, Size box, TextAlignH align,
                                    const std::string& fontName, float fontSize) {
  if (!initWithText(placeholder, fontName, fontSize, box, align, TextAlignV::Center)) return false;
  placeholder_ = placeholder;
  refresh();
  return true;
}

void TextInput::refresh() {
  std::string shown;
  if (text_.empty()) {
    shown = placeholder_;
  } else if (secure_) {
    for (size_t i = 0, n = characterCount(); i < n; ++i) shown += kBullet;
  } else {
    shown = text_;
  }
  TextLabel::setString(shown);
}

size_t TextInput::characterCount() const {
  size_t count = 0;
  for (size_t i = 0; i < text_.size(); i += sequenceAt(text_, i)) ++count;
  return count;
}

void TextInput::setPlaceholder(const std::string& text) {
  placeholder_ = text;
  refresh();
}

void TextInput::setSecureTextEntry(bool hidden) {
  secure_ = hidden;
  refresh();
}

void TextInput::setString(const std::string& text) {
  text_ = text;
  refresh();
}

// --- keyboard -----------------------------------------------------------------

bool TextInput::attachKeyboard() {
  return InputMethod::instance().attach(this);
}

bool TextInput::detachKeyboard() {
  return InputMethod::instance().detach(this);
}

bool TextInput::isAttached() const {
  return InputMethod::instance().attachedField() == this;
}

bool TextInput::insertText(const char* text, size_t len) {
  if (!text || len == 0) return false;
  RefPtr<TextInput> keep(this);  // a hook may drop the field
  if (delegate_ && delegate_->onTextFieldInsertText(this, text, static_cast<int>(len))) return false;
  text_.append(text, len);
  refresh();
  return true;
}

bool TextInput::deleteBackward() {
  size_t len = lastCharacterLength(text_);
  if (len == 0) return false;
  RefPtr<TextInput> keep(this);
  std::string deleted = text_.substr(text_.size() - len);
  if (delegate_ && delegate_->onTextFieldDeleteBackward(this, deleted.c_str(), static_cast<int>(len)))
    return false;
  text_.erase(text_.size() - len);
  refresh();
  return true;
}

bool TextInput::updateText(const std::string& text) {
  RefPtr<TextInput> keep(this);
  if (delegate_ && delegate_->onTextFieldUpdateText(this, text.c_str(), static_cast<int>(text.size())))
    return false;
  setString(text);
  return true;
}

bool TextInput::pressReturn() {
  RefPtr<TextInput> keep(this);
  if (delegate_ && delegate_->onTextFieldInsertText(this, "\n", 1)) return false;
  return detachKeyboard();
}

void TextInput::onExit() {
  // A field that leaves the screen no longer gets keys; its owner asked
  // nothing, so no hook runs.
  InputMethod::instance().forget(this);
  TextLabel::onExit();
}

}  // namespace trestle
