#pragma once
// The on-screen keyboard: at most one text field holds it. Fields attach
// and detach through TextInput::attachKeyboard/detachKeyboard; the platform
// (or the test kit's ImeDriver) sends what the user does, which goes to
// the attached field through its delegate's hooks.
//
// Changing fields asks both: the holder's detach hook and the newcomer's
// attach hook; either refusal leaves everything as it was. The keyboard is
// shown exactly while a field is attached. Fields are not retained; a field
// that exits or dies is forgotten without hooks. Main thread only.
#include <string>

namespace trestle {

class TextInput;

class InputMethod {
 public:
  static InputMethod& instance();
  // No field, no counts.
  static void resetForTests();

  TextInput* attachedField() const { return field_; }
  bool isKeyboardShown() const { return field_ != nullptr; }

  // Answer: the field holds the keyboard afterwards (true at once when it
  // held it already).
  bool attach(TextInput* field);
  // Answer: the field held the keyboard and gave it up.
  bool detach(TextInput* field);
  void forget(TextInput* field);

  // The user's actions; false when no field is attached or the hook refused.
  // insertText: text up to a "\n" is inserted as one piece, and a "\n" then
  // presses return (the rest of the text is dropped, as the keyboard closes).
  bool insertText(const std::string& text);
  bool deleteBackward();
  bool replaceText(const std::string& text);
  bool pressReturn();

  int attachCount() const { return attaches_; }
  int detachCount() const { return detaches_; }

 private:
  InputMethod() = default;
  TextInput* field_ = nullptr;
  int attaches_ = 0;
  int detaches_ = 0;
};

}  // namespace trestle
