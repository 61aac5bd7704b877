// The start screen's table load spread over frames against the one-frame
// load: on a full-size data set with files the pieces must not misread
// (line ends, comments and text between rows, a byte-order mark, a
// single-byte encoding, a damaged file, a missing one, a second root...),
// the same rows reach every table and the tables come out the same.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../support/TableDataGenerator.h"
#include "core/LMMemData.h"
#include "core/TableLoadOrder.h"
#include "core/TableLoading.h"
#include "core/TablePieceReader.h"
#include "support/FullSizeTablesTest.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"
#include "trestle/testing/LogCapture.h"
#include "trestle/testing/TempDir.h"

namespace {

// What each load of the pass left in its table: the rows read since its
// last begin (each printed whole) and whether its end ran.
struct Recorded {
  std::vector<std::string> rows;
  bool ended = false;
  bool operator==(const Recorded& o) const { return rows == o.rows && ended == o.ended; }
};

// The whole outcome of one pass.
struct Outcome {
  std::vector<Recorded> loads;   // in load order
  std::vector<std::string> log;  // files opened and roots missing, in order
  std::vector<std::string> tables;
  int advances = 0;
};

std::string bytesOf(const void* p, size_t n) {
  return std::string(static_cast<const char*>(p), n);
}

// The tables the finders cannot list, by their rows; the others by size.
std::vector<std::string> snapshot(LMMemData& d, const std::vector<TalkInfo>& talks) {
  std::vector<std::string> out;
  for (const auto& [key, p] : d.cardPropertyTable().rows())
    out.push_back(bytesOf(&key, sizeof key) + bytesOf(p, sizeof *p));
  for (const auto& [key, s] : d.cardSplitTable().rows())
    out.push_back(bytesOf(&key, sizeof key) + bytesOf(&s, sizeof s));
  for (const auto& [key, r] : d.cardResolveTable().rows())
    out.push_back(bytesOf(&key, sizeof key) + bytesOf(&r, sizeof r));
  for (const auto& [id, c] : d.getBaseCardMap()) {
    std::ostringstream o;
    o << id << '|' << c->name << '|' << c->ImageId << '|' << c->classId << '|' << c->star << '|'
      << c->attackType << '|' << c->castRange << '|' << c->skillID << '|' << c->value8 << '|' << c->cardIndex
      << '|' << c->memo;
    out.push_back(o.str());
  }
  for (const TalkInfo& t : talks) {
    std::ostringstream o;
    o << t.id << '|' << t.doorKey;
    for (const TalkCardInfo& line : t.lines)
      o << '|' << line.cardId << ',' << line.caption << ',' << line.text;
    out.push_back(o.str());
  }
  std::ostringstream sizes;
  sizes << d.getLMWeaponMap().size() << ' ' << d.getGoodsMap().size() << ' ' << d.getFBMap().size() << ' '
        << d.cardFragTable().size() << ' ' << d.findCardIntroduce(10007).text << ' '
        << d.findCardExtByID(3).bonus << ' ' << d.findOrderSkillByID(1).id << ' '
        << (d.findSceneById(10101) != nullptr);
  out.push_back(sizes.str());
  return out;
}

class TableLoadingTest : public testsupport::FullSizeTablesTest {
 protected:
  void put(const std::string& name, const std::string& text) {
    trestle::FileSystem::instance().writeText(dir.file(name), text);
  }

  // The step's loads, each reporting what reaches its table.
  TableLoading::StepFeeds recording(Outcome& out, std::vector<TalkInfo>& talks) {
    return [&out, &talks](int step) {
      std::vector<TableFeed> feeds = tableStepFeeds(
          *LMMemData::GetInstance(), step, [&talks](std::vector<TalkInfo>&& t) { talks = std::move(t); });
      for (TableFeed& feed : feeds) {
        const size_t at = out.loads.size();
        out.loads.emplace_back();
        feed.begin = [&out, at, begin = feed.begin] {
          out.loads[at].rows.clear();
          begin();
        };
        feed.rows = [&out, at, rows = feed.rows](const TiXmlElement* parent) {
          for (const TiXmlElement* e = parent ? parent->FirstChildElement() : nullptr; e;
               e = e->NextSiblingElement()) {
            TiXmlPrinter printer;
            e->Accept(&printer);
            out.loads[at].rows.push_back(printer.Str());
          }
          rows(parent);
        };
        feed.end = [&out, at, end = feed.end] {
          out.loads[at].ended = true;
          if (end) end();
        };
      }
      return feeds;
    };
  }

  static void keepLog(Outcome& out, const trestle::LogCapture& log) {
    for (const std::string& line : log.lines())
      if (line.rfind("XML fileName=", 0) == 0 || line == "error in RootElement") out.log.push_back(line);
  }

  Outcome oneFrame() {
    Outcome out;
    std::vector<TalkInfo> talks;
    trestle::LogCapture log;
    const TableLoading::StepFeeds feeds = recording(out, talks);
    for (int step = 1; step <= kTableLoadSteps; ++step)
      for (const TableFeed& feed : feeds(step)) readWhole(feed);
    keepLog(out, log);
    out.tables = snapshot(*LMMemData::GetInstance(), talks);
    LMMemData::destroyInstance();
    return out;
  }

  Outcome spread(size_t budget) {
    Outcome out;
    std::vector<TalkInfo> talks;
    trestle::LogCapture log;
    TableLoading loading(recording(out, talks));
    std::vector<int> steps;
    while (!loading.advance(budget, [&steps](int step) { steps.push_back(step); }) && out.advances < 100000)
      ++out.advances;
    std::vector<int> all;
    for (int s = 1; s <= kTableLoadSteps; ++s) all.push_back(s);
    EXPECT_EQ(steps, all);
    keepLog(out, log);
    out.tables = snapshot(*LMMemData::GetInstance(), talks);
    LMMemData::destroyInstance();
    return out;
  }

};

TEST_F(TableLoadingTest, SpreadLoadLeavesTheTablesOfTheOneFrameLoad) {
  std::string ext = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<t a=\"1\">\r\n<!-- <e id=\"99\"> -->\r\n";
  for (int i = 1; i <= 60; ++i) {
    ext += "<e id=\"" + std::to_string(i) + "\"><!--c--><v>" + std::to_string(i) + "</v><v><![CDATA[" +
           std::to_string(i % 20) + "]]></v>\r\n  <s>a &amp; b &#x41;</s></e> text\r\n";
    if (i % 7 == 0) ext += "<?pi x?>\r";
  }
  put("data/CardExt.xml", ext + "</t>\r\n<!-- after -->\r\n");
  std::string skills = "<t>";
  for (int i = 1; i <= 80; ++i) skills += "<o id=\"" + std::to_string(i) + "\"><s>x</s><v>1</v></o>";
  put("data/OrderSkill.xml",
      skills.substr(0, skills.size() / 2) + "<o id=\"7\"></p>" + skills.substr(skills.size() / 2) + "</t>");
  std::string goods = "\xEF\xBB\xBF<?pi?>\n<t>";
  for (int i = 1; i <= 300; ++i)
    goods += "<g id=\"" + std::to_string(i) + "\"><s>材料</s><v>" + std::to_string(i) + "</v></g>\n";
  put("data/Goods.xml", goods + "</t>");
  std::string effects = "<?xml version=\"1.0\" encoding=\"GBK\"?><t>";
  for (int i = 1; i <= 60; ++i)
    effects += "<e id=\"" + std::to_string(i) + "\"><s>\xD0\xA7\xB9\xFB</s><v>" + std::to_string(i) +
               "</v><v>0</v><v>0</v><s>\xE4<</s></e>";
  put("data/WeaponEffect.xml", effects + "</t>");
  std::string intro =
      trestle::FileSystem::instance().readText(dir.file("data/CardIntroduce.xml")).value_or("");
  put("data/CardIntroduce.xml", intro + "<second><i id=\"1\"/></second>");
  put("data/WeaponContact.xml", "<t/><u><c id=\"1\"><v>1</v></c></u>");
  const std::string grades =
      trestle::FileSystem::instance().readText(dir.file("data/CardGrade.xml")).value_or("");
  put("data/CardGrade.xml", grades.substr(0, grades.size() - 10));
  std::remove(dir.file("data/Scene.xml").c_str());

  const Outcome whole = oneFrame();
  ASSERT_EQ(whole.loads.size(), 24u);
  EXPECT_EQ(whole.loads[5].rows.size(), 60u);  // the line ends and comments did not empty the table
  for (size_t budget : {size_t(700), size_t(64 * 1024)}) {
    const Outcome pieces = spread(budget);
    EXPECT_EQ(pieces.loads, whole.loads) << budget;
    EXPECT_EQ(pieces.log, whole.log) << budget;
    EXPECT_EQ(pieces.tables, whole.tables) << budget;
    // About 4 MB of text: read whole, a file would take a single frame.
    EXPECT_GT(pieces.advances, budget < 1000 ? 4000 : 50) << budget;
  }
}

// A piece parses alike only where the scan agrees with the parser; a file
// the scan cannot cut is parsed whole (and the table read from the start).
TEST_F(TableLoadingTest, PiecesOfAWellFormedFileThenTheWholeOfADamagedOne) {
  put("data/a.xml", "<t><r id=\"1\"/><r id=\"2\"/><r id=\"3\"/></t>");
  TablePieceReader good("data/a.xml");
  std::vector<int> rows;
  TablePieceReader::Piece piece;
  while ((piece = good.next(1)) == TablePieceReader::Piece::Rows)
    for (const TiXmlElement* e = good.root()->FirstChildElement(); e; e = e->NextSiblingElement())
      rows.push_back(std::atoi(e->Attribute("id")));
  EXPECT_EQ(piece, TablePieceReader::Piece::End);
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 3}));

  put("data/b.xml", "<t><r id=\"1\"/><r id=\"2\"></q></t>");
  TablePieceReader damaged("data/b.xml");
  EXPECT_EQ(damaged.next(1), TablePieceReader::Piece::Rows);
  EXPECT_EQ(damaged.next(1), TablePieceReader::Piece::Whole);
  EXPECT_EQ(damaged.root(), nullptr);
  EXPECT_EQ(damaged.next(1), TablePieceReader::Piece::End);
}

}  // namespace
