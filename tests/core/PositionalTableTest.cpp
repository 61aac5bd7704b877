/*
 * Feeds small XML documents through the positional table readers and checks what each kind of
 * table keeps and what its finders answer. A row type supplies the record, the key rule and a fill
 * function; forEachRow or a table's loadRows hands it one TableRow per child of the root. Keys
 * come from attributes by position, values from child elements in order through a cursor that
 * moves on with each read. The tables differ in how they treat repeated keys and in what a miss
 * returns: null, a declared record or zero.
 */
#include "core/PositionalTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetDir.h"
#include "core/TiXmlExtras.h"
#include "support/NestedXml.h"
#include "trestle/base/Log.h"
#include "trestle/testing/LogCapture.h"

namespace {

// A record that counts its live instances, so a dropped row that is not
// freed shows up in every build (and as a leak under the asan preset).
struct Thing {
  // Shared by all tests in the binary, which compare it with absolute numbers, so a Thing left
  // alive by one test would upset the counts of a later one.
  static int live;
  Thing() { ++live; }
  // The copy has to count itself because its destructor will subtract one. Declaring it also
  // suppresses the implicit move constructor, so moves of a Thing are counted here too.
  Thing(const Thing& o) : id(o.id), name(o.name), count(o.count) { ++live; }
  ~Thing() { --live; }
  int id = 0;
  std::string name;
  int count = 0;
};
int Thing::live = 0;

struct ThingRows {
  using Record = Thing;
  using KeyRule = ById;
  // The order of the reads is the column order: string() takes the first child element and
  // integer() the next, while first() reads the attribute and leaves the cursor alone. Swapping
  // the last two lines would swap the columns.
  static void fill(TableRow& row, Thing& t) {
    t.id = row.first();
    t.name = row.string();
    t.count = row.integer();
  }
  static void onMiss(int id, size_t size) { trestle::log("no thing id=%d of %zu", id, size); }
};

struct Prop {
  std::array<int, 4> keys{};
  int value = 0;
};
struct PropRows {
  using Record = Prop;
  using KeyRule = ByFourKeys;
  static void fill(TableRow& row, Prop& p) {
    p.keys = ByFourKeys::of(row);
    p.value = row.integer();
  }
};

struct Pair {
  int a = 0, b = 0, v = 0;
};
struct PairRows {
  using Record = Pair;
  using KeyRule = ByFirstTwo;
  static void fill(TableRow& row, Pair& p) {
    p.a = row.first();
    p.b = row.second();
    p.v = row.integer();
  }
  // The record a by-value finder returns when no key matches. An a of -1 sets it apart from a
  // default Pair, whose a is 0.
  static Pair missing() { return Pair{-1, 0, 0}; }
};

struct NumberRows {
  using Record = int;
  using KeyRule = ById;
  static void fill(TableRow& row, int& v) { v = row.integer(); }
};

struct EvenOnly {
  using Record = int;
  using KeyRule = ByRowNumber;
  // Returning false drops the row, but the row still uses up its number, so the rows after it keep
  // the keys they have in the file.
  static bool fill(TableRow& row, int& v) {
    v = row.first();
    return v % 2 == 0;
  }
};

// The elements belong to the returned document, so a test must hold it in a local for as long as
// it walks rows or reads from them.
TiXmlDocument parse(const std::string& xml) {
  TiXmlDocument doc;
  LoadMemory(doc, xml.data(), xml.size());
  return doc;
}

// Element and attribute names differ per row on purpose: only positions count.
const char* kThings =
    "<anything>"
    "<r id='3' x='9'><n>three</n><c>30</c></r>"
    "<row k='1'><a>one</a><b>10abc</b></row>"
    "<zz q='3'><m>again</m><m>99</m></zz>"
    "<row k='2'><a>two</a></row>"
    "</anything>";

// The four rows carry the ids 3, 1, 3, 2, so three records remain. Had the later row with id 3
// won, the name would be "again" and the count 99.
TEST(PositionalTableTest, OwnedMapKeepsTheEarlierRowOfARepeatedKeyAndFreesTheLater) {
  {
    // The inner scope destroys the table before the last check, which then proves that the table
    // frees the records it owns.
    TiXmlDocument doc = parse(kThings);
    OwnedMapTable<ThingRows> table;
    table.loadRows(doc.RootElement());
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(Thing::live, 3);
    ASSERT_NE(table.find(3), nullptr);
    EXPECT_EQ(table.find(3)->name, "three");
    EXPECT_EQ(table.find(3)->count, 30);
    EXPECT_EQ(table.find(1)->count, 10);
    // A missing value element reads as empty text / 0.
    EXPECT_EQ(table.find(2)->name, "two");
    EXPECT_EQ(table.find(2)->count, 0);

    // Reloading rebuilds the table: one copy of each row.
    table.loadRows(doc.RootElement());
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(Thing::live, 3);
  }
  EXPECT_EQ(Thing::live, 0);
}

// The log line is built by the row type's onMiss from the id asked for and the table size: 7 and 3
// here.
TEST(PositionalTableTest, PointerFinderMissGivesNullAndTheDeclaredLog) {
  TiXmlDocument doc = parse(kThings);
  OwnedMapTable<ThingRows> table;
  table.loadRows(doc.RootElement());
  trestle::LogCapture log;
  EXPECT_EQ(table.find(7), nullptr);
  EXPECT_TRUE(log.contains("no thing id=7 of 3"));
}

TEST(PositionalTableTest, FourKeysAreFirstSecondSecondToLastAndLast) {
  // The first row has six attributes, 1 2 77 88 3 4. Two are taken from the front and two from the
  // back, giving the key 1, 2, 3, 4.
  TiXmlDocument doc = parse(
      "<t>"
      "<p a='1' b='2' c='77' d='88' e='3' f='4'><v>100</v></p>"
      "<p a='1' b='2' c='0' d='0' e='3' f='4'><v>200</v></p>"  // same four keys: later row
      "<p a='1' b='2' e='3' f='5'><v>300</v></p>"
      "<p a='5' b='6' c='7' d='8'><v>400</v></p>"
      "</t>");
  OwnedListTable<PropRows> list;
  list.loadRows(doc.RootElement());
  EXPECT_EQ(list.size(), 4u);  // list tables keep every row
  struct Case {
    std::array<int, 4> keys;
    // Zero can stand for a miss because no row in the document has the value 0.
    int value;  // 0: no match
  } cases[] = {
      {{1, 2, 3, 4}, 100},  // first match in file order; middle attributes ignored
      {{1, 2, 3, 5}, 300}, {{5, 6, 7, 8}, 400}, {{1, 2, 77, 88}, 0}, {{2, 1, 3, 4}, 0},
  };
  for (const auto& c : cases) {
    Prop* p = list.find(c.keys);
    if (c.value) {
      ASSERT_NE(p, nullptr) << c.value;
      EXPECT_EQ(p->value, c.value);
    } else {
      EXPECT_EQ(p, nullptr);
    }
  }
}

TEST(PositionalTableTest, ShortRowsReadKeysByPositionAndMissingOnesAsZero) {
  TiXmlDocument doc = parse("<t><p a='7' b='8'/><p a='9'/><p/></t>");
  std::vector<std::array<int, 4>> keys;
  std::vector<int> counts;
  forEachRow(doc.RootElement(), [&](TableRow& row) {
    keys.push_back(ByFourKeys::of(row));
    counts.push_back(row.attributeCount());
  });
  ASSERT_EQ(keys.size(), 3u);
  // With two attributes, the pair counted from the front and the pair counted from the back are
  // the same ones, so 7 and 8 each appear twice.
  EXPECT_EQ(keys[0], (std::array<int, 4>{7, 8, 7, 8}));
  // A single attribute is both first and last. There is no second one from either end, so the
  // middle keys are 0.
  EXPECT_EQ(keys[1], (std::array<int, 4>{9, 0, 0, 9}));
  EXPECT_EQ(keys[2], (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(counts, (std::vector<int>{2, 1, 0}));
}

TEST(PositionalTableTest, CopyFindersHandOutCopiesAndTheMissRecord) {
  TiXmlDocument doc = parse(
      "<t><r a='1' b='2'><v>12</v></r><r a='1' b='2'><v>13</v></r><r a='2' b='1'><v>21</v></r></t>");
  ValueListTable<PairRows> list;
  list.loadRows(doc.RootElement());
  EXPECT_EQ(list.find({1, 2}).v, 12);
  EXPECT_EQ(list.find({2, 1}).v, 21);
  Pair miss = list.find({3, 3});
  EXPECT_EQ(miss.a, -1);
  EXPECT_EQ(miss.v, 0);

  ValueMapTable<PairRows> map;
  map.loadRows(doc.RootElement());
  // The order of the two keys matters: {1, 2} and {2, 1} are separate entries, and only the
  // repeated {1, 2} row is dropped, leaving two of three.
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(map.find({1, 2}).v, 12);
  EXPECT_EQ(map.find({9, 9}).a, -1);
  // Unlike find, lookup returns a pointer, so a caller can tell an absent key from a stored record
  // that looks like the miss record.
  EXPECT_EQ(map.lookup({9, 9}), nullptr);
}

TEST(PositionalTableTest, ValueFinderGivesZeroOnAMiss) {
  TiXmlDocument doc = parse("<t><r s='1'><v>5</v></r><r s='2'><v>-8</v></r></t>");
  ValueMapTable<NumberRows> table;
  table.loadRows(doc.RootElement());
  EXPECT_EQ(table.find(1), 5);
  EXPECT_EQ(table.find(2), -8);
  EXPECT_EQ(table.find(3), 0);
}

TEST(PositionalTableTest, RowNumberKeysAndRowsThatFillRefuses) {
  TiXmlDocument doc = parse("<t><r a='4'/><r a='5'/><r a='6'/><r a='8'/></t>");
  ValueMapTable<EvenOnly> table;
  table.loadRows(doc.RootElement());
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(table.find(0), 4);
  // The value 5 sat in row 1. Its key stays empty instead of passing to the next row, which is why
  // 6 is found under 2 below.
  EXPECT_EQ(table.lookup(1), nullptr);  // odd value dropped
  EXPECT_EQ(table.find(2), 6);
  EXPECT_EQ(table.find(3), 8);
}

TEST(PositionalTableTest, ValueCursorReadsKindsInOrder) {
  TiXmlDocument doc = parse(
      "<t><r id='1'><a>text</a><b/><c>  -12x</c><d>2.5</d><e><![CDATA[raw<>]]></e>"
      "<f>\xE6\xB5\x8B\xE8\xAF\x95</f><g><inner>9</inner></g></r></t>");
  const TiXmlElement* e = doc.RootElement()->FirstChildElement();
  TableRow row(e, 0);
  // Each read below consumes one child, whatever it contains, so the calls must stay in the order
  // of the elements a to g.
  EXPECT_STREQ(row.text(), "text");
  EXPECT_EQ(row.textOrNull(), nullptr);  // element without text
  // Leading blanks are skipped and reading stops at the first character that is not part of the
  // number.
  EXPECT_EQ(row.integer(), -12);
  EXPECT_FLOAT_EQ(row.real(), 2.5f);
  EXPECT_EQ(row.string(), "raw<>");
  char field[5];
  row.text(field, sizeof field);  // "测试" is 6 bytes: only the first character fits
  EXPECT_STREQ(field, "\xE6\xB5\x8B");
  EXPECT_STREQ(row.text(), "");  // a nested element is not text; its name is never read
  EXPECT_EQ(row.nextElement(), nullptr);
  EXPECT_EQ(row.integer(), 0);
  // The row has seven children, yet the two reads past the end, nextElement and integer, are
  // counted as well: 7 + 2 = 9.
  EXPECT_EQ(row.valuesRead(), 9);
}

TEST(PositionalTableTest, NestedRowsAreWalkedWithTheSameReader) {
  TiXmlDocument doc = parse(
      "<t><goods id='5'><ch id='1'><v>10</v></ch><ch id='2'><v>20</v></ch></goods><goods id='6'/></t>");
  std::vector<std::pair<int, int>> seen;
  int rows = forEachRow(doc.RootElement(), [&](TableRow& outer) {
    forEachRow(outer.element(), [&](TableRow& inner) { seen.push_back({outer.first(), inner.integer()}); });
  });
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{5, 10}, {5, 20}}));
  // A null parent is accepted and counts as no rows, so a caller can pass on the root of a failed
  // load unchecked.
  EXPECT_EQ(forEachRow(nullptr, [](TableRow&) {}), 0);
}

TEST(PositionalTableTest, LoadReadsAnAssetFileAndAMissingFileLeavesTheTableEmpty) {
  AssetDir assets;
  assets.put("data/Things.xml", kThings);
  OwnedMapTable<ThingRows> table;
  table.load("data/Things.xml");
  EXPECT_EQ(table.size(), 3u);

  trestle::LogCapture log;
  table.load("data/Absent.xml");
  // The failed load does not leave the old rows in place: the three records from the first load
  // are gone and freed.
  EXPECT_EQ(table.size(), 0u);
  EXPECT_TRUE(log.contains("error in RootElement"));
  EXPECT_EQ(Thing::live, 0);

  std::vector<int> ids;
  // Walking the file visits each row, including the second one with id 3, so it counts 4 where the
  // table holds 3.
  EXPECT_EQ(forEachFileRow("data/Things.xml", [&](TableRow& row) { ids.push_back(row.first()); }), 4);
  EXPECT_EQ(ids, (std::vector<int>{3, 1, 3, 2}));
}

TEST(PositionalTableTest, AFileNestedTooDeepForTheParserLoadsEmpty) {
  AssetDir assets;
  // A first row, then one whose value nests 100,000 elements deep.
  assets.put("data/Things.xml", "<t><r id='1'><n>one</n></r><r id='2'>" + nestedXml(100000) + "</r></t>");
  OwnedMapTable<ThingRows> table;
  table.load("data/Things.xml");
  // The file is refused as a whole: even the well-formed first row does not reach the table.
  EXPECT_EQ(table.size(), 0u);
  EXPECT_EQ(forEachFileRow("data/Things.xml", [](TableRow&) {}), 0);
}

}  // namespace
