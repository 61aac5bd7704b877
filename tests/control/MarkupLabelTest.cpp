// The marked-up label: runs in their colours flowing along lines of the
// given width (broken between characters, a too wide character alone),
// the first line on top, its size, and its opacity reaching every run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlWorld.h"
#include "control/MarkupLabel.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace control_test {
namespace {

using trestle::NodeQuery;
using trestle::Point;

// One run of the label as the tests see it. The floats are compared exactly, which works because
// the expected places are whole numbers of points.
struct Piece {
  std::string text;
  float x, y;
  bool operator==(const Piece& o) const { return text == o.text && x == o.x && y == o.y; }
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Piece.
// Without it a failed comparison prints raw bytes.
void PrintTo(const Piece& p, std::ostream* os) {
  *os << "{\"" << p.text << "\" at " << p.x << ", " << p.y << "}";
}

// Keeps the order in which findAll meets the runs. The cases compare whole vectors, so a change in
// the order of the runs fails them too.
std::vector<Piece> piecesOf(const MarkupLabel* label) {
  std::vector<Piece> out;
  for (trestle::TextLabel* t : NodeQuery::findAll<trestle::TextLabel>(label))
    out.push_back({t->string(), t->position().x, t->position().y});
  return out;
}

class MarkupLabelTest : public ControlWorld {};

// At size 20: a letter 10 points, a CJK character 20, a line 25 high.
TEST_F(MarkupLabelTest, RunsFlowAlongLinesAndBreakBetweenCharacters) {
  // Positions count up from the bottom of the label: with two lines the first lies at y 25 and the
  // last at 0. At width 30, "ab" takes 20 and "c" fills the line exactly, so "de" starts the next
  // one. At width 15 the 20 point character still gets a line, and the label becomes 20 wide, more
  // than was asked for.
  struct Case {
    const char* name;
    int width;
    std::string text;
    std::vector<Piece> pieces;
    float w, h;
  } cases[] = {
      {"one line", 100, "[c=255]ab[/c]cd", {{"ab", 0, 0}, {"cd", 20, 0}}, 40, 25},
      {"a run broken at the line's end",
       30,
       "[c=255]ab[/c]cde",
       {{"ab", 0, 25}, {"c", 20, 25}, {"de", 0, 0}},
       30,
       50},
      {"the next run starts a line", 20, "[c=255]ab[/c]cd", {{"ab", 0, 25}, {"cd", 0, 0}}, 20, 50},
      {"too wide alone",
       15,
       "a\xE4\xBD\xA0"
       "b",
       {{"a", 0, 50}, {"\xE4\xBD\xA0", 0, 25}, {"b", 0, 0}},
       20,
       75},
      {"nothing", 100, "", {}, 0, 0},
  };
  for (const Case& c : cases) {
    MarkupLabel* label = MarkupLabel::create("Arial", 20, c.width);
    label->setString(c.text);
    EXPECT_EQ(piecesOf(label), c.pieces) << c.name;
    EXPECT_EQ(label->contentSize(), trestle::Size(c.w, c.h)) << c.name;
  }
}

TEST_F(MarkupLabelTest, ShowsTheColoursWithoutTheTagsAndFadesAsOne) {
  MarkupLabel* label = MarkupLabel::create("Arial", 20, 300);
  // Set before there is any text, so the runs made by setString have to pick the opacity up from
  // the label.
  label->setOpacity(100);
  label->setString("[c=65280]go[/c] on");
  EXPECT_EQ(label->string(), "go on");
  EXPECT_EQ(label->markup(), "[c=65280]go[/c] on");
  std::vector<trestle::TextLabel*> runs = NodeQuery::findAll<trestle::TextLabel>(label);
  ASSERT_EQ(runs.size(), 2u);
  // 65280 is 255 x 256, which puts 255 in the middle byte: full green, no red or blue.
  EXPECT_EQ(runs[0]->color(), trestle::Color3(0, 255, 0));
  // Text outside a tag is white.
  EXPECT_EQ(runs[1]->color(), trestle::Color3(255, 255, 255));
  EXPECT_EQ(runs[0]->opacity(), 100) << "a run made later takes the opacity in force";
  label->setOpacity(30);
  for (trestle::TextLabel* run : runs) EXPECT_EQ(run->opacity(), 30);
}

}  // namespace
}  // namespace control_test
