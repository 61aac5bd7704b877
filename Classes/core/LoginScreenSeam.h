#pragma once
// The one place core makes the log-in screen: the Java part's "back to the
// log-in screen" puts a new one (tag 10000) into a new scene. The log-in
// screen is built elsewhere; until it is, an empty layer stands in for it.
namespace trestle {
class Layer;
}

// A new log-in screen layer made with `new`: the caller holds its only
// reference and releases it once the scene holds the layer.
trestle::Layer* newLoginScreenLayer();
