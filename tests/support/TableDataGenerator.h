/*
 * Generates XML tables from loop counters alone, with no random source, so equal sizes give equal
 * files. writeFullSizeTables drives one Writer through a begin, add, end cycle per table: begin
 * starts the text afresh, add appends a row, and end writes the file and notes its name. Cells are
 * positional, so their order within a row matters as much as their values.
 */
#pragma once
// Writes a full-size static-table data set (about 500 cards and 20,000
// card-property rows, the other tables in proportion) in the positional
// format under an asset root, for the index test and the load benchmark.
// Header-only so that the benchmarks can use it without the test kit.
//
// The four-key, two-key and row-numbered tables carry repeated keys with
// different values, so that "first row in file order" is observable.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "trestle/assets/FileSystem.h"

namespace tablegen {

// The star list has exactly ten entries and writeFullSizeTables walks it with its own count of 10,
// so the two change together. Levels, upgrades, cards and chapters also serve as divisors and must
// stay above zero.
struct Sizes {
  int stars[10] = {10, 20, 30, 31, 40, 41, 50, 51, 60, 75};
  int levels = 84;  // 10 stars x 6 attack types x 84 levels x 4 upgrades = 20,160 rows
  int upgrades = 4;
  int repeats = 240;  // extra card-property rows repeating earlier keys
  int cards = 500;
  int weapons = 300;
  int goods = 300;
  int chapters = 60;
  int stagesPerChapter = 10;
  int dialogues = 600;
};

inline std::string fmt(const char* f, ...) __attribute__((format(printf, 1, 2)));
// A result is cut at 511 characters, so long rows are joined from short formatted pieces instead
// of passing through here whole.
inline std::string fmt(const char* f, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, f);
  std::vsnprintf(buf, sizeof buf, f, ap);
  va_end(ap);
  return buf;
}

class Writer {
 public:
  explicit Writer(std::string root) : root_(std::move(root)) {
    if (!root_.empty() && root_.back() != '/') root_ += '/';
    trestle::FileSystem::makeDirectories(root_ + "data");
  }
  void begin() { text_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<t>\n"; }
  void add(const std::string& row) {
    text_ += "  ";
    text_ += row;
    text_ += '\n';
  }
  // Leaves the text in place, so the next table needs its own begin or it would start with this
  // one's rows.
  void end(const char* name) {
    text_ += "</t>\n";
    trestle::FileSystem::instance().writeText(root_ + name, text_);
    files_.push_back(name);
  }
  const std::vector<std::string>& files() const { return files_; }

 private:
  std::string root_;
  std::string text_;
  std::vector<std::string> files_;
};

inline std::string v(int x) {
  return fmt("<v>%d</v>", x);
}
// The text goes in as it is, without XML escaping, so callers pass strings free of markup
// characters.
inline std::string t(const std::string& s) {
  return "<s>" + s + "</s>";
}

// Writes every table file; returns the asset names written.
inline std::vector<std::string> writeFullSizeTables(const std::string& assetRoot, const Sizes& z = Sizes()) {
  Writer w(assetRoot);
  const int nStars = 10;

  w.begin();
  for (int i = 0; i < z.cards; ++i) {
    int star = z.stars[i % nStars];
    std::string vals = t(fmt("卡牌%d", i)) + v(10000 + i) + v(i % 40 + 1) + v(star) + v(i % 6 + 1) +
                       v(i % 8) + v(i % 50) + v(0) + v(i + 1);
    // Cards 0, 3, 6 and so on lack this last cell, so rows come in two lengths.
    if (i % 3) vals += t("副本掉落");
    w.add(fmt("<c id=\"%d\">", 10000 + i) + vals + "</c>");
  }
  w.end("data/Card.xml");

  w.begin();
  for (int s = 0; s < nStars; ++s)
    for (int lv = 1; lv <= z.levels; ++lv)
      w.add(fmt("<g lv=\"%d\" star=\"%d\">", lv, z.stars[s]) + v(lv * 40) + v(lv * 5) + v(lv * 3) + v(lv) +
            "</g>");
  w.end("data/CardGrade.xml");

  w.begin();
  // n numbers the rows across the four loops, and cell k holds n * 10 + k, so values differ
  // between rows and tell which row a lookup hit. With the default sizes, star 20, attack 1,
  // upgrade 0, level 1 is row 6 * 4 * 84 = 2016 with cells 20161 to 20170.
  int n = 0;
  for (int s = 0; s < nStars; ++s)
    for (int atk = 1; atk <= 6; ++atk)
      for (int up = 0; up < z.upgrades; ++up)
        for (int lv = 1; lv <= z.levels; ++lv, ++n) {
          std::string vals;
          for (int k = 1; k <= 10; ++k) vals += v(n * 10 + k);
          w.add(fmt("<p a=\"%d\" b=\"%d\" m=\"%d\" c=\"%d\" d=\"%d\">", z.stars[s], lv, n % 7, up, atk) +
                vals + "</p>");
        }
  for (int r = 0; r < z.repeats; ++r) {  // later rows with keys already present: never found
    // The moduli keep the key inside the ranges written above. Row r = 0 repeats star 10, level 1,
    // upgrade 0, attack 1, whose first row holds 1 to 10, while this one holds ten times -1, so a
    // negative result shows that a later row won.
    int s = r % nStars, atk = r % 6 + 1, up = r % z.upgrades, lv = r % z.levels + 1;
    std::string vals;
    for (int k = 1; k <= 10; ++k) vals += v(-1 - r);
    w.add(fmt("<p a=\"%d\" b=\"%d\" c=\"%d\" d=\"%d\">", z.stars[s], lv, up, atk) + vals + "</p>");
  }
  w.end("data/CardProperty.xml");

  w.begin();
  for (int i = 1; i <= 200; ++i)
    w.add(fmt("<c id=\"%d\">", i) + t(fmt("组合%d", i)) + v(i % 40 + 1) + v((i * 7) % 40 + 1) +
          v(i % 3 ? 0 : i % 40) + v(0) + t("说明") + "</c>");
  w.end("data/CardContact.xml");

  // Two-key tables: every pair twice, the second row with other values.
  for (const char* file : {"data/CardResolveInfo.xml", "data/CardSplit.xml"}) {
    const bool split = std::string(file) == "data/CardSplit.xml";
    w.begin();
    // The whole set of 60 pairs is written before it repeats, so star 10 with upgrade 0 has 1 in
    // its first row and 1001 in the one 60 rows later.
    for (int pass = 0; pass < 2; ++pass)
      for (int s = 0; s < nStars; ++s)
        for (int up = 0; up < 6; ++up) {
          std::string vals = v(pass * 1000 + s * 10 + up + 1);
          if (split) vals += v(up + 1) + v(0) + v(pass * 100 + up);
          w.add(fmt("<r a=\"%d\" b=\"%d\">", z.stars[s], up) + vals + "</r>");
        }
    w.end(file);
  }

  w.begin();
  for (int i = 0; i < z.cards; ++i) w.add(fmt("<i id=\"%d\">", 10000 + i) + t("一位修士的生平。") + "</i>");
  w.end("data/CardIntroduce.xml");

  w.begin();
  for (int i = 1; i <= 100; ++i) w.add(fmt("<e id=\"%d\">", i) + v(0x00FF00 + i) + v(i % 20) + "</e>");
  w.end("data/CardExt.xml");

  w.begin();
  for (int i = 1; i <= 100; ++i)
    w.add(fmt("<o id=\"%d\">", i) + t("令旗") + v(i % 5 + 1) + v(i % 30) + t("攻击提高") + "</o>");
  w.end("data/OrderSkill.xml");

  w.begin();
  for (int i = 0; i < z.weapons; ++i) {
    std::string vals = v(i / 5 + 1) + t(fmt("法宝%d", i));
    for (int k = 0; k < 11; ++k) vals += v(i + k);
    w.add(fmt("<w id=\"%d\">", 100 + i) + vals + "</w>");
  }
  w.end("data/Weapon.xml");

  w.begin();
  for (int i = 1; i <= 60; ++i)
    w.add(fmt("<e id=\"%d\">", i) + t("效果") + v(i) + v(0) + v(0) + t("效果说明") + "</e>");
  w.end("data/WeaponEffect.xml");

  w.begin();
  for (int i = 1; i <= 40; ++i)
    w.add(fmt("<c id=\"%d\">", i) + v(i % 60 + 1) + t("法宝") + t("攻击提高") + "</c>");
  w.end("data/WeaponContact.xml");

  w.begin();
  for (int i = 1; i <= 5; ++i) w.add(fmt("<r id=\"%d\">", i) + v(i * 2) + "</r>");
  w.end("data/WeaponResolveInfo.xml");

  for (const char* file : {"data/CardFrag.xml", "data/WeaponFrag.xml"}) {
    w.begin();
    for (int i = 1; i <= 200; ++i)
      w.add(fmt("<f id=\"%d\">", i) + t(fmt("碎片%d", i)) + v(i % 30 + 1) + v(i * 100) + v(10000 + i) +
            "</f>");
    w.end(file);
  }

  w.begin();
  for (int i = 1; i <= z.goods; ++i)
    w.add(fmt("<g id=\"%d\">", i) + t(fmt("材料%d", i)) + v(i * 10) + "</g>");
  w.end("data/Goods.xml");

  w.begin();
  for (int g = 1; g <= z.goods; ++g) {
    std::string chapters;
    for (int c = 0; c < 5; ++c) {
      // The steps of 7 pick five different chapters when there are more than 28, wrapping at the
      // end: with 60 chapters, goods 1 gets 102, 109, 116, 123 and 130, and goods 55 gets 156,
      // 103, 110, 117 and 124.
      int cid = 101 + (g + c * 7) % z.chapters;
      std::string stages;
      for (int s = 1; s <= 5; ++s) stages += fmt("<s id=\"%d\">%d</s>", cid * 100 + s, 100 * s + g);
      chapters += fmt("<c id=\"%d\">", cid) + stages + "</c>";
    }
    w.add(fmt("<g id=\"%d\">", g) + chapters + "</g>");
  }
  w.end("data/GoodsFromInfo.xml");

  w.begin();
  // Stage ids are chapter times 100 plus stage, as in GoodsFromInfo, and are unique up to 100
  // stages per chapter; by default chapter 101 runs from 10101 to 10110.
  for (int c = 0; c < z.chapters; ++c)
    for (int s = 1; s <= z.stagesPerChapter; ++s)
      w.add(fmt("<s id=\"%d\">", (101 + c) * 100 + s) + t("关卡") + v(s + 3) + v(s == 10 ? 3 : -1) + "</s>");
  w.end("data/Scene.xml");

  w.begin();
  for (int c = 0; c < z.chapters; ++c)
    w.add(fmt("<c id=\"%d\">", 101 + c) + t(fmt("第%d章", c + 1)) + v(c % 9 + 1) + v(c) +
          t(c % 2 ? "简介" : "") + "</c>");
  w.end("data/Copy.xml");

  w.begin();
  for (int i = 1; i <= 30; ++i) {
    std::string vals = t("称号");
    for (int k = 2; k <= 8; ++k) vals += v(i * k);
    vals += "<v>0.5</v>" + v(i);
    w.add(fmt("<t id=\"%d\">", i) + vals + "</t>");
  }
  w.end("data/CaptionInfo.xml");

  w.begin();
  for (int lv = 1; lv <= 120; ++lv) {
    std::string vals;
    for (int k = 1; k <= 10; ++k) vals += v(lv * k);
    w.add(fmt("<l id=\"%d\">", lv) + vals + "</l>");
  }
  w.end("data/GradeInfo.xml");

  w.begin();
  for (int i = 1; i <= z.dialogues; ++i) {
    std::string lines;
    // The card ids wrap round at the last card: with 500 cards, dialogue 498 names 10498, 10499,
    // 10000 and 10001.
    for (int k = 0; k < 4; ++k)
      lines += "<l>" + v(10000 + (i + k) % z.cards) + t("说话人") + t("一句台词。") + "</l>";
    w.add(fmt("<d id=\"%d\"><k door=\"%d\"/>", i, 10100 + i) + lines + "</d>");
  }
  w.end("data/TalkInfo.xml");

  w.begin();
  // Remainder and quotient by 67 give each row its own pair: row 66 has a = 66, b = 0 and row 67
  // has a = 0, b = 1.
  for (int i = 1; i <= 100; ++i)
    w.add(fmt("<n id=\"%d\"><k a=\"%d\" b=\"%d\"/>", i, i % 67, i / 67) + "<p>" + t("提示") + "</p></n>");
  w.end("data/newInfo.xml");

  w.begin();
  for (int i = 1; i <= 500; ++i) w.add(fmt("<n id=\"%d\">", i) + t(i % 5 ? "李" : "") + t("逍遥") + "</n>");
  w.end("data/NameSystem.xml");

  return w.files();
}

}  // namespace tablegen
