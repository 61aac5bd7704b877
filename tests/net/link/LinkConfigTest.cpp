#include <gtest/gtest.h>

#include <string>

#include "net/link/LinkConfig.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/testing/LogCapture.h"
#include "trestle/testing/TempDir.h"

namespace {

std::string repoAssets() { return GAME_REPO_ASSETS; }

std::string validText() {
  std::string text = "# comment\na = 0x10\nb = 20 # trailing comment\n\nm = 0xFFFFFFFF\n";
  for (int row = 0; row < 16; ++row) {
    text += "sendmap =";
    for (int col = 0; col < 16; ++col) {
      char hex[4];
      std::snprintf(hex, sizeof hex, " %02X", (row * 16 + col) ^ 0x5C);
      text += hex;
    }
    text += "\n";
  }
  return text;
}

class LinkConfigTest : public ::testing::Test {
 protected:
  void TearDown() override { trestle::FileSystem::resetForTests(); }
};

TEST_F(LinkConfigTest, EditionFileLoadsAsAPermutation) {
  trestle::FileSystem::instance().setAssetRoots({repoAssets()});
  LinkConfig config;
  ASSERT_TRUE(LinkConfig::loadAsset(LinkConfig::kAssetName, config));
  EXPECT_TRUE(config.valid);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(config.recvMap[config.sendMap[i]], i);
  EXPECT_NE(config.a, 0u);
}

TEST_F(LinkConfigTest, ParsesNumbersRowsAndComments) {
  LinkConfig config;
  std::string error;
  ASSERT_TRUE(LinkConfig::parse(validText(), config, &error)) << error;
  EXPECT_EQ(config.a, 0x10u);
  EXPECT_EQ(config.b, 20u);
  EXPECT_EQ(config.m, 0xFFFFFFFFu);
  EXPECT_EQ(config.sendMap[0], 0x5C);
  EXPECT_EQ(config.recvMap[0x5C], 0);
  EXPECT_EQ(config.sendMap[255], 255 ^ 0x5C);
}

TEST_F(LinkConfigTest, RejectsMalformedText) {
  const std::string good = validText();
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"missing key", replace("a = 0x10\n", "")},
      {"duplicate key", good + "a = 1\n"},
      {"unknown key", good + "c = 1\n"},
      {"no equals sign", good + "a 1\n"},
      {"number over 32 bits", replace("0xFFFFFFFF", "0x100000000")},
      {"negative number", replace("b = 20", "b = -20")},
      {"junk after number", replace("b = 20", "b = 20x")},
      {"NUL inside a number", replace("b = 20", std::string("b = 20\0" "5", 8))},
      {"too few rows", replace("sendmap =", "#")},
      {"too many rows", good + "sendmap = 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"},
      {"short row", replace(" 5C 5D", " 5C")},
      {"not hex", replace(" 5C", " 5G")},
      {"three-digit byte", replace(" 5C 5D", " 5C5 D")},
      {"not a permutation", replace(" 5C 5D", " 5C 5C")},
      {"line too long", good + "#" + std::string(300, 'x') + "\n"},
      {"file too large", good + std::string(LinkConfig::kMaxFileBytes, '\n')},
  };
  for (const Case& c : cases) {
    LinkConfig config;
    std::string error;
    EXPECT_FALSE(LinkConfig::parse(c.text, config, &error)) << c.what;
    EXPECT_FALSE(config.valid) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST_F(LinkConfigTest, LoadAssetLogsMissingAndBrokenFiles) {
  trestle::TempDir dir("linkcfg");
  trestle::FileSystem& fs = trestle::FileSystem::instance();
  fs.setAssetRoots({dir.path()});
  trestle::LogCapture log;
  LinkConfig config;
  EXPECT_FALSE(LinkConfig::loadAsset(LinkConfig::kAssetName, config));
  EXPECT_TRUE(log.contains("not found"));
  ASSERT_TRUE(fs.writeText(dir.file(LinkConfig::kAssetName), "a = 1\n"));
  std::string error;
  EXPECT_FALSE(LinkConfig::loadAsset(LinkConfig::kAssetName, config, &error));
  EXPECT_TRUE(log.contains("rejected"));
  EXPECT_EQ(error, "config/link.cfg: line 1: a, b and m are all required");
  ASSERT_TRUE(fs.writeText(dir.file(LinkConfig::kAssetName), validText()));
  EXPECT_TRUE(LinkConfig::loadAsset(LinkConfig::kAssetName, config));
}

}  // namespace
