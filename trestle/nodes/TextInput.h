#pragma once
// A one-field text input: a label that shows the typed text, its
// placeholder while empty, or one bullet per character in hidden-text
// (password) mode. The keyboard is the InputMethod service: the field
// attaches to it, and what the keyboard sends reaches the field through the
// delegate's hooks first.
//
// Every hook answers "refuse?": true turns the change down and the field
// stays as it was.
//   onTextFieldAttachWithIME   before the field takes the keyboard
//   onTextFieldDetachWithIME   before it gives the keyboard up
//   onTextFieldInsertText      before typed text (or "\n" for return) is added
//   onTextFieldDeleteBackward  before the last character goes (the bytes of
//                              that character are passed)
//   onTextFieldUpdateText      before the keyboard replaces the whole text
// Hooks see the text as it was before the change. setString() from code
// asks no hook.
//
// string() is the typed text. The label underneath (TextLabel::string(),
// displayedText(), the content size) holds what is shown.
#include <string>

#include "trestle/nodes/TextLabel.h"

namespace trestle {

class TextInput;

class TextInputDelegate {
 public:
  virtual ~TextInputDelegate() = default;
  virtual bool onTextFieldAttachWithIME(TextInput*) { return false; }
  virtual bool onTextFieldDetachWithIME(TextInput*) { return false; }
  virtual bool onTextFieldInsertText(TextInput*, const char* /*text*/, int /*len*/) { return false; }
  virtual bool onTextFieldDeleteBackward(TextInput*, const char* /*deleted*/, int /*len*/) { return false; }
  virtual bool onTextFieldUpdateText(TextInput*, const char* /*text*/, int /*len*/) { return false; }
};

class TextInput : public TextLabel {
 public:
  // Without a box the field is as large as what it shows.
  static TextInput* create(const std::string& placeholder, const std::string& fontName, float fontSize);
  static TextInput* create(const std::string& placeholder, Size box, TextAlignH align,
                           const std::string& fontName, float fontSize);
  TextInput() = default;
  ~TextInput() override;
  bool initWithPlaceholder(const std::string& placeholder, Size box, TextAlignH align,
                           const std::string& fontName, float fontSize);

  // Not owned.
  void setDelegate(TextInputDelegate* delegate) { delegate_ = delegate; }
  TextInputDelegate* delegate() const { return delegate_; }

  void setPlaceholder(const std::string& text);
  const std::string& placeholder() const { return placeholder_; }
  void setSecureTextEntry(bool hidden);
  bool isSecureTextEntry() const { return secure_; }

  // The typed text; setting it asks no hook.
  void setString(const std::string& text) override;
  const std::string& string() const { return text_; }
  // Typed characters (UTF-8; a stray byte counts as one).
  size_t characterCount() const;

  // Whether the field has the keyboard afterwards / gave it up.
  bool attachKeyboard();
  bool detachKeyboard();
  bool isAttached() const;

  // What the keyboard does, each through its hook (InputMethod calls
  // these for the attached field). Answer: the change was made.
  bool insertText(const char* text, size_t len);
  bool deleteBackward();
  bool updateText(const std::string& text);
  // "\n" offered to the insert hook; when accepted the field gives up the
  // keyboard (through the detach hook).
  bool pressReturn();

  void onExit() override;

 private:
  void refresh();

  TextInputDelegate* delegate_ = nullptr;
  std::string text_;
  std::string placeholder_;
  bool secure_ = false;
};

}  // namespace trestle
