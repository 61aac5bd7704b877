// Text fields and the keyboard: the five hooks decide what typing,
// deleting, whole-text updates, return, attach and detach do; what the
// field shows (placeholder, hidden text); one field holds the keyboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trestle/nodes/Scene.h"
#include "trestle/nodes/TextInput.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/InputMethod.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/ImeDriver.h"

namespace trestle {
namespace {

// Refuses as configured; insertions beyond maxBytes (UTF-8 bytes) are refused
// as the name screens do. Records every hook call.
class Rules : public TextInputDelegate {
 public:
  bool refuseAttach = false, refuseDetach = false, refuseDelete = false, refuseUpdate = false;
  size_t maxBytes = 15;
  std::vector<std::string> calls;

  bool onTextFieldAttachWithIME(TextInput*) override {
    calls.push_back("attach");
    return refuseAttach;
  }
  bool onTextFieldDetachWithIME(TextInput*) override {
    calls.push_back("detach");
    return refuseDetach;
  }
  bool onTextFieldInsertText(TextInput* f, const char* text, int len) override {
    calls.push_back("insert:" + std::string(text, len));
    if (std::string(text, len) == "\n") return false;
    return f->string().size() + static_cast<size_t>(len) > maxBytes;
  }
  bool onTextFieldDeleteBackward(TextInput*, const char* deleted, int len) override {
    calls.push_back("delete:" + std::string(deleted, len));
    return refuseDelete;
  }
  bool onTextFieldUpdateText(TextInput*, const char* text, int len) override {
    calls.push_back("update:" + std::string(text, len));
    return refuseUpdate;
  }
};

class InputMethodTest : public HeadlessTest {
 protected:
  TextInput* makeField(Rules* rules, const std::string& text = "") {
    if (!Director::instance().runningScene()) Director::instance().runWithScene(Scene::create());
    TextInput* f = TextInput::create("点击输入名字", Size(230, 150), TextAlignH::Left, "Arial", 30);
    f->setDelegate(rules);
    f->setString(text);
    Director::instance().runningScene()->addChild(f);
    return f;
  }
  ImeDriver ime;
};

TEST_F(InputMethodTest, HooksDecideWhatTheKeyboardDoes) {
  enum Op { Attach, Detach, Type, Paste, Backspace, Replace, Enter };
  struct Step {
    Op op;
    std::string text;
  };
  struct Case {
    const char* name;
    std::string start;
    void (*configure)(Rules&);
    std::vector<Step> steps;
    std::string text;
    bool open;
  };
  auto none = [](Rules&) {};
  const Case cases[] = {
      {"attach refused: nothing reaches the field",
       "",
       [](Rules& r) { r.refuseAttach = true; },
       {{Attach, ""}, {Type, "abc"}},
       "",
       false},
      {"typing accepted", "", none, {{Attach, ""}, {Type, "abc"}}, "abc", true},
      {"14 bytes: one more letter fits",
       "abcdefghijklmn",
       none,
       {{Attach, ""}, {Type, "x"}},
       "abcdefghijklmnx",
       true},
      {"14 bytes: a 3-byte character is refused",
       "abcdefghijklmn",
       none,
       {{Attach, ""}, {Type, "中"}},
       "abcdefghijklmn",
       true},
      {"a paste over the limit is refused whole",
       "abc",
       none,
       {{Attach, ""}, {Paste, "defghijklmnopq"}},
       "abc",
       true},
      {"delete takes a whole character", "ab中", none, {{Attach, ""}, {Backspace, ""}}, "ab", true},
      {"delete down to empty and beyond",
       "ab",
       none,
       {{Attach, ""}, {Backspace, ""}, {Backspace, ""}, {Backspace, ""}},
       "",
       true},
      {"delete refused",
       "ab中",
       [](Rules& r) { r.refuseDelete = true; },
       {{Attach, ""}, {Backspace, ""}},
       "ab中",
       true},
      {"whole-text update accepted, past the typing limit",
       "ab",
       none,
       {{Attach, ""}, {Replace, "a much longer name here"}},
       "a much longer name here",
       true},
      {"whole-text update refused",
       "ab",
       [](Rules& r) { r.refuseUpdate = true; },
       {{Attach, ""}, {Replace, "xyz"}},
       "ab",
       true},
      {"return closes the keyboard", "ab", none, {{Attach, ""}, {Enter, ""}, {Type, "c"}}, "ab", false},
      {"a newline in typed text presses return", "", none, {{Attach, ""}, {Paste, "ok\nmore"}}, "ok", false},
      {"detach refused keeps the keyboard",
       "ab",
       [](Rules& r) { r.refuseDetach = true; },
       {{Attach, ""}, {Detach, ""}, {Type, "c"}},
       "abc",
       true},
      {"keys without a field do nothing",
       "ab",
       none,
       {{Type, "c"}, {Backspace, ""}, {Replace, "x"}},
       "ab",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rules rules;
    c.configure(rules);
    TextInput* field = makeField(&rules, c.start);
    for (const Step& s : c.steps) {
      switch (s.op) {
        case Attach:
          field->attachKeyboard();
          break;
        case Detach:
          field->detachKeyboard();
          break;
        case Type:
          ime.type(s.text);
          break;
        case Paste:
          ime.paste(s.text);
          break;
        case Backspace:
          ime.backspace();
          break;
        case Replace:
          ime.replaceAll(s.text);
          break;
        case Enter:
          ime.enter();
          break;
      }
    }
    EXPECT_EQ(field->string(), c.text);
    EXPECT_EQ(ime.isOpen(), c.open);
    EXPECT_EQ(ime.attached(), c.open ? field : nullptr);
    field->removeFromParent();
    InputMethod::resetForTests();
  }
}

TEST_F(InputMethodTest, HooksSeeTheTextBeforeTheChange) {
  Rules rules;
  TextInput* field = makeField(&rules, "名");
  struct Seen : Rules {
    std::vector<std::string> before;
    bool onTextFieldInsertText(TextInput* f, const char* t, int n) override {
      before.push_back(f->string());
      return Rules::onTextFieldInsertText(f, t, n);
    }
    bool onTextFieldDeleteBackward(TextInput* f, const char* t, int n) override {
      before.push_back(f->string());
      return Rules::onTextFieldDeleteBackward(f, t, n);
    }
  } seen;
  field->setDelegate(&seen);
  ASSERT_TRUE(field->attachKeyboard());
  EXPECT_EQ(ime.type("a"), 1u);
  EXPECT_EQ(ime.backspace(2), 2u);
  EXPECT_EQ(seen.before, (std::vector<std::string>{"名", "名a", "名"}));
  EXPECT_EQ(seen.calls, (std::vector<std::string>{"attach", "insert:a", "delete:a", "delete:名"}));
}

TEST_F(InputMethodTest, OneFieldHoldsTheKeyboard) {
  Rules a, b;
  TextInput* first = makeField(&a);
  TextInput* second = makeField(&b);
  EXPECT_TRUE(first->attachKeyboard());
  EXPECT_TRUE(first->attachKeyboard());  // held already: no hook again
  EXPECT_EQ(a.calls, std::vector<std::string>{"attach"});
  EXPECT_TRUE(second->attachKeyboard());
  EXPECT_EQ(a.calls, (std::vector<std::string>{"attach", "detach"}));
  EXPECT_EQ(ime.attached(), second);
  EXPECT_FALSE(first->detachKeyboard());  // it no longer holds it
  // The holder refusing to let go keeps it.
  b.refuseDetach = true;
  EXPECT_FALSE(first->attachKeyboard());
  EXPECT_EQ(ime.attached(), second);
  // A field leaving the screen is forgotten.
  second->removeFromParent();
  EXPECT_FALSE(ime.isOpen());
}

TEST_F(InputMethodTest, FieldShowsPlaceholderOrBullets) {
  Rules rules;
  TextInput* field = makeField(&rules);
  EXPECT_STREQ(field->displayedText(), "点击输入名字");
  EXPECT_EQ(field->contentSize(), Size(230, 150));
  field->setString("pw中");
  EXPECT_STREQ(field->displayedText(), "pw中");
  field->setSecureTextEntry(true);
  EXPECT_STREQ(field->displayedText(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
  EXPECT_EQ(field->string(), "pw中");
  EXPECT_EQ(field->characterCount(), 3u);
  // Without a box the field measures what it shows: 3 bullets at 20 = 60 x 25.
  TextInput* loose = TextInput::create("", "Arial", 20);
  loose->setSecureTextEntry(true);
  loose->setString("abc");
  EXPECT_EQ(loose->contentSize(), Size(60, 25));
}

}  // namespace
}  // namespace trestle
