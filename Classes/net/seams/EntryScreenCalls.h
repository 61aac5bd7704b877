#pragma once
// What the log-in replies call on the entry screens. The screens implement
// these; the replies find them in the running scene and reach them through
// dynamic_cast, so the server link never names a screen class.

// The log-in screen: wherever it stands (child 10000 of the start screen,
// a child of a new scene), a refused game log-in frees it again.
class LoginUiLayerCalls {
 public:
  virtual ~LoginUiLayerCalls() = default;
  virtual void setbEnterMenu(bool blocked) = 0;
  virtual void setisEntryGame(bool entering) = 0;
};

// The name screen, child kTag of the running scene: a refused name gives
// its buttons back.
class ChooseNameLayerCalls {
 public:
  static constexpr int kTag = 10120;
  virtual ~ChooseNameLayerCalls() = default;
  virtual void setItemEnabel(bool enabled) = 0;
};
