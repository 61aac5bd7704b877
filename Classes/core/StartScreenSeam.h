#pragma once
// The one place the launch makes its first screen. The start screen
// (splash, logo and table loading) is built elsewhere; until it is, the
// launch gets an empty layer standing where it will stand (tag 555 of the
// first scene).
namespace trestle {
class Layer;
}

// A new start-screen layer made with `new`: the caller holds its only
// reference and releases it once the scene holds the layer.
trestle::Layer* newStartScreenLayer();
