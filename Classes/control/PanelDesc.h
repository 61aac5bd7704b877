#pragma once
// What the panel registry knows of one panel class of the in-game
// multiplexer: its id there, its name, how to make one, the header captions
// it names and the pictures its screen uses.
#include <string>
#include <vector>

namespace trestle {
class Layer;
}

struct PanelDesc {
  // Factory: a new panel holding its creation reference (the builder adds it
  // to the multiplexer and drops that reference).
  using Factory = trestle::Layer* (*)();

  int id = -1;  // 0 to 66
  const char* className = "";
  Factory make = nullptr;
  bool plain = false;  // a plain layer, not a MainUi panel (ids 0, 36, 43, 58, 65)
  // What getLeftStr / getMidStr / getRight answer (null: none).
  const char* left = nullptr;
  const char* mid = nullptr;
  const char* right = nullptr;
  // Image files and sprite frames the panel's own screen uses, beyond the
  // panel frame and the header (tests declare them under the Strict image
  // policy).
  std::vector<std::string> images;
  std::vector<std::string> frames;
};

template <class T>
trestle::Layer* makePanel() {
  return new T;
}
