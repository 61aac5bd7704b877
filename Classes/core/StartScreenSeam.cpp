/*
 * Gives the launch a heap-made LogoLayer as its first screen layer.
 */
#include "core/StartScreenSeam.h"

#include "entry/LogoLayer.h"

trestle::Layer* newStartScreenLayer() { return new LogoLayer(); }
