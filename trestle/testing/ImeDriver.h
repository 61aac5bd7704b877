#pragma once
// The user's side of the keyboard, for tests: keys go to the attached field
// through InputMethod, so the field's hooks decide as on a device.
#include <cstddef>
#include <string>

namespace trestle {

class TextInput;

class ImeDriver {
 public:
  // One insertion per UTF-8 character, as key presses come; a "\n" presses
  // return. Answers how many characters the field took.
  size_t type(const std::string& text);
  // One insertion of the whole text (a paste or a word from suggestions).
  bool paste(const std::string& text);
  // Answers how many characters went.
  size_t backspace(size_t times = 1);
  // The keyboard replaces the whole text at once.
  bool replaceAll(const std::string& text);
  bool enter();

  bool isOpen() const;
  TextInput* attached() const;
};

}  // namespace trestle
