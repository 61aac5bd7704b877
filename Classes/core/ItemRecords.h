#pragma once
// Fragments ("data/CardFrag.xml", "data/WeaponFrag.xml"), goods
// ("data/Goods.xml") and where goods drop ("data/GoodsFromInfo.xml").
#include <cstddef>
#include <map>
#include <string>
#include <vector>

struct Frag {
  static constexpr size_t kNameSize = 32;  // at most 31 bytes of text

  int id = 0;
  char name[kNameSize] = {};
  int ExchangeNum = 0;  // fragments needed to compose the target
  int silver = 0;       // silver cost of composing
  int targetId = 0;     // base card id (card fragment) or weapon id (weapon fragment)

  // Composable when the owned fragments are at least half of ExchangeNum,
  // compared as a real number (5 of 9 qualifies, 4 does not), and owned plus
  // universal fragments reach ExchangeNum.
  bool canCompose(int owned, int universal) const;
};

struct Goods {
  int id = 0;
  std::string dis;    // the name shown in lists
  int sellPrice = 0;  // silver per unit

  // Replaces an earlier text.
  void setDis(const char* text) { dis = text ? text : ""; }
};

// One stage a goods drops in, with its rate in hundredths of a percent.
struct ScenceGood {
  int sceneId = 0;
  int rate = 0;
};

// Chapter id -> the stages of that chapter, in file order.
using ScenceGoodMap = std::map<int, std::vector<ScenceGood>>;
