#pragma once
// The evolve-grade mark on card pictures: "/3" drawn from the healing-number
// atlas, whose glyph grid starts at '/' so that the slash and the digits share
// one image. Only grades 1 to 9 are drawn; a grade of 0 (never evolved) or
// anything larger than one digit gets no mark.
#include "trestle/nodes/AtlasLabel.h"

constexpr int kUpGradeTag = 100;
constexpr int kUpGradeZ = 10;
constexpr const char* kUpGradeAtlas = "ui/Comm/healNumber.png";

// An autoreleased atlas label "/n" (anchored at its lower-left corner), or
// null for a grade outside 1..9 or when the atlas image cannot be made.
trestle::AtlasLabel* makeUpGradeLabel(int grade);
