#pragma once
// A reference-counted text (the engine string object some helpers return).
#include <string>
#include <utility>

#include "trestle/base/Ref.h"

namespace trestle {

class TextObject : public Ref {
 public:
  static TextObject* create(std::string text) {
    auto* t = new TextObject(std::move(text));
    t->autorelease();
    return t;
  }
  explicit TextObject(std::string text) : text_(std::move(text)) {}
  const std::string& text() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  void setText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace trestle
