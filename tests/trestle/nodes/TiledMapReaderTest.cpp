// The map header reader: sizes and layer names from the map element, and
// the bounds that keep a damaged or hostile file from doing harm.
#include <gtest/gtest.h>

#include <string>

#include "trestle/nodes/TiledMapReader.h"

namespace trestle {
namespace {

// Wraps the given attributes and body in a map element, so that a case spells out just the part it
// is about.
std::string mapText(const std::string& attributes, const std::string& body = "") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.0\" orientation=\"orthogonal\" " +
         attributes + ">" + body + "</map>";
}

// `levels` elements, each inside the one before.
std::string nested(int levels) {
  // All elements are opened before the first is closed: nested(2) gives <g><g></g></g>, two levels
  // deep.
  std::string s;
  for (int i = 0; i < levels; ++i) s += "<g>";
  for (int i = 0; i < levels; ++i) s += "</g>";
  return s;
}

// A valid header of 10 x 40 tiles, for tests whose subject is the body.
const char* kSize = "width=\"10\" height=\"40\" tilewidth=\"72\" tileheight=\"32\"";

TEST(TiledMapReaderTest, HeaderLayersAndTileset) {
  // The body hides layer tags in a comment and in a CDATA section and adds an object group. None
  // of them may count as a layer, so exactly two are expected.
  std::string xml = mapText(kSize,
                            "\n <tileset firstgid=\"1\" name=\"t\" tilewidth=\"72\" tileheight=\"32\">"
                            "<image source=\"bg.png\" width=\"720\" height=\"64\"/></tileset>"
                            "\n <!-- the ground <layer name=\"not one\"/> -->"
                            "\n <layer name=\"ground\" width=\"10\" height=\"40\"><data encoding=\"csv\">"
                            "1,2,3</data></layer>\n <objectgroup name=\"spawn\"/>"
                            "\n <layer name=\"clouds\"><data><![CDATA[ <layer> ]]></data></layer>");
  std::string error;
  auto info = TiledMapReader::parse(xml, &error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->width, 10);
  EXPECT_EQ(info->height, 40);
  EXPECT_EQ(info->tileWidth, 72);
  EXPECT_EQ(info->tileHeight, 32);
  // Tiles times tile size: 10 x 72 = 720 and 40 x 32 = 1280.
  EXPECT_EQ(info->contentSize(), Size(720, 1280));
  ASSERT_EQ(info->layers.size(), 2u);
  EXPECT_EQ(info->layers[0].name, "ground");
  EXPECT_EQ(info->layers[1].name, "clouds");
  EXPECT_EQ(info->layers[1].width, 10);  // the map's when not given
  EXPECT_EQ(info->layers[1].height, 40);
  EXPECT_EQ(info->tilesetImage, "bg.png");
  EXPECT_EQ(info->tilesetImageSize, Size(720, 64));
  EXPECT_TRUE(info->skipped.empty());
}

TEST(TiledMapReaderTest, BadHeadersAreRefused) {
  struct Case {
    const char* name;
    std::string xml;
  };
  // Some rows sit right at an edge. 4294967306 is 2^32 + 10, which would look like a valid 10 if
  // cut to 32 bits. kMaxDepth nested elements plus the map element make one level too many, and
  // kMaxBytes spaces plus the tags around them exceed the size limit.
  const Case cases[] = {
      {"not XML", "width=10"},
      {"another root", "<tileset width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\"/>"},
      {"no width", mapText("height=\"40\" tilewidth=\"72\" tileheight=\"32\"")},
      {"no tile height", mapText("width=\"10\" height=\"40\" tilewidth=\"72\"")},
      {"zero height", mapText("width=\"10\" height=\"0\" tilewidth=\"72\" tileheight=\"32\"")},
      {"negative width", mapText("width=\"-10\" height=\"40\" tilewidth=\"72\" tileheight=\"32\"")},
      {"trailing text", mapText("width=\"10px\" height=\"40\" tilewidth=\"72\" tileheight=\"32\"")},
      {"width beyond the limit", mapText("width=\"10001\" height=\"40\" tilewidth=\"72\" tileheight=\"32\"")},
      {"int overflow", mapText("width=\"4294967306\" height=\"40\" tilewidth=\"72\" tileheight=\"32\"")},
      {"tile beyond the limit", mapText("width=\"10\" height=\"40\" tilewidth=\"4097\" tileheight=\"32\"")},
      {"nested too deeply", mapText(kSize, nested(TiledMapReader::kMaxDepth))},
      {"too large", mapText(kSize, std::string(TiledMapReader::kMaxBytes, ' '))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(TiledMapReader::parse(c.xml, &error));
    // A refusal must also say why, so an empty error text fails the case.
    EXPECT_FALSE(error.empty());
  }
}

TEST(TiledMapReaderTest, LayerLimitsAreKept) {
  std::string body;
  // Three layers more than the limit: the file is still accepted, the first ones are kept in order
  // and the surplus is dropped.
  for (size_t i = 0; i < TiledMapReader::kMaxLayers + 3; ++i)
    body += "<layer name=\"l" + std::to_string(i) + "\"/>";
  body += "<layer name=\"" + std::string(TiledMapReader::kMaxNameBytes + 1, 'x') + "\"/>";
  auto info = TiledMapReader::parse(mapText(kSize, body));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->layers.size(), TiledMapReader::kMaxLayers);
  // Names count from l0, so l63 is the 64th layer and the last one kept.
  EXPECT_EQ(info->layers.back().name, "l63");
  EXPECT_FALSE(info->skipped.empty());

  // A second map, far below the layer limit, so that the overlong name alone is the reason for
  // skipping a layer.
  std::string longName = "<layer name=\"" + std::string(TiledMapReader::kMaxNameBytes + 1, 'x') +
                         "\"/><layer name=\"kept\" width=\"0\" height=\"x\"/>";
  info = TiledMapReader::parse(mapText(kSize, longName));
  ASSERT_TRUE(info);
  ASSERT_EQ(info->layers.size(), 1u);
  EXPECT_EQ(info->layers[0].name, "kept");
  EXPECT_EQ(info->layers[0].width, 10);  // bad layer sizes fall back to the map's
  // One entry for the overlong name; the bad sizes of the kept layer are replaced without being
  // listed as skipped.
  EXPECT_EQ(info->skipped.size(), 1u);
}

TEST(TiledMapReaderTest, NestingDepthScan) {
  struct Case {
    const char* xml;
    int depth;
  };
  // An element that closes itself still counts as a level, and one never closed counts too. The
  // "/>" inside the quoted attribute must not end its tag, so that row is a, c, d = 3.
  // Declarations, comments, CDATA and the doctype add no depth.
  const Case cases[] = {
      {"", 0},
      {"<a/>", 1},
      {"<a><b/></a>", 2},
      {"<a><b></b><c><d x=\"/>\"/></c></a>", 3},
      {"<?xml version=\"1.0\"?><!-- <x><y><z> --><a><![CDATA[<p><q>]]></a>", 1},
      {"<!DOCTYPE map><a><b>", 2},
  };
  // The second argument, 100, is far above the depths in the table, so it does not affect these
  // results.
  for (const Case& c : cases) EXPECT_EQ(TiledMapReader::nestingDepth(c.xml, 100), c.depth) << c.xml;
  // Just within the limit is fine (the map element is one level).
  EXPECT_TRUE(TiledMapReader::parse(mapText(kSize, nested(TiledMapReader::kMaxDepth - 1))));
}

}  // namespace
}  // namespace trestle
