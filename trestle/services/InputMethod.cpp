#include "trestle/services/InputMethod.h"

#include "trestle/base/RefPtr.h"
#include "trestle/nodes/TextInput.h"

namespace trestle {

InputMethod& InputMethod::instance() {
  static InputMethod* im = new InputMethod;
  return *im;
}

void InputMethod::resetForTests() {
  instance() = InputMethod();
}

bool InputMethod::attach(TextInput* field) {
  if (!field) return false;
  if (field_ == field) return true;
  RefPtr<TextInput> keep(field);
  TextInput* holder = field_;
  if (holder && holder->delegate() && holder->delegate()->onTextFieldDetachWithIME(holder)) return false;
  TextInputDelegate* d = field->delegate();
  if (d && d->onTextFieldAttachWithIME(field)) return false;
  if (holder) ++detaches_;
  field_ = field;
  ++attaches_;
  return true;
}

bool InputMethod::detach(TextInput* field) {
  if (!field || field_ != field) return false;
  RefPtr<TextInput> keep(field);
  TextInputDelegate* d = field->delegate();
  if (d && d->onTextFieldDetachWithIME(field)) return false;
  if (field_ == field) {
    field_ = nullptr;
    ++detaches_;
  }
  return true;
}

void InputMethod::forget(TextInput* field) {
  if (field && field_ == field) field_ = nullptr;
}

bool InputMethod::insertText(const std::string& text) {
  if (!field_ || text.empty()) return false;
  RefPtr<TextInput> field(field_);
  size_t newline = text.find('\n');
  bool changed = false;
  if (newline != 0)
    changed = field->insertText(text.data(), newline == std::string::npos ? text.size() : newline);
  if (newline != std::string::npos && field_ == field.get()) changed = field->pressReturn() || changed;
  return changed;
}

bool InputMethod::deleteBackward() {
  if (!field_) return false;
  RefPtr<TextInput> field(field_);
  return field->deleteBackward();
}

bool InputMethod::replaceText(const std::string& text) {
  if (!field_) return false;
  RefPtr<TextInput> field(field_);
  return field->updateText(text);
}

bool InputMethod::pressReturn() {
  if (!field_) return false;
  RefPtr<TextInput> field(field_);
  return field->pressReturn();
}

}  // namespace trestle
