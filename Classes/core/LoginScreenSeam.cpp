#include "core/LoginScreenSeam.h"

#include "entry/LoginUiLayer.h"

trestle::Layer* newLoginScreenLayer() {
  LoginUiLayer* login = LoginUiLayer::create();
  login->retain();  // the caller's reference, as if made with new
  return login;
}
