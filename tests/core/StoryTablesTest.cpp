/*
 * Writes small story files into a temporary asset directory and checks what StoryTables makes of
 * them: dialogues, tutorial pages and the two name maps. Each test puts its file first and then
 * calls the reader, which opens the file by its fixed or given path.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "AssetDir.h"
#include "core/StoryTables.h"

namespace {

class StoryTablesTest : public ::testing::Test {
 protected:
  // Declared before the tables, so it is constructed first and destroyed last.
  AssetDir assets;
  StoryTables tables;
};

TEST_F(StoryTablesTest, DialoguesTakeTheDoorKeyFromTheFirstChild) {
  assets.put("data/TalkInfo.xml",
             "<t>"
             "<talk id='1' door='999'><k key='10101' other='5'/>"
             "<line><c>60101</c><n>青云天尊</n><x>去吧。</x></line>"
             "<line><c>10101</c><n>青云弟子</n><x>是!</x><extra>ignored</extra></line></talk>"
             "<talk id='2'><k key='11111111'/></talk>"
             "<talk id='3'><k key='10101'/><line><c>1</c></line></talk>"
             "</t>");
  auto talks = tables.TalkInfoXml();
  ASSERT_EQ(talks.size(), 3u);
  EXPECT_EQ(talks[0].id, 1);
  // The key is the first attribute of the first child. Neither door='999' on the talk itself nor
  // the second attribute of that child is used.
  EXPECT_EQ(talks[0].doorKey, 10101);
  ASSERT_EQ(talks[0].lines.size(), 2u);
  EXPECT_EQ(talks[0].lines[0].cardId, 60101);
  EXPECT_EQ(talks[0].lines[0].caption, "青云天尊");
  EXPECT_EQ(talks[0].lines[0].text, "去吧。");
  EXPECT_EQ(talks[0].lines[1].text, "是!");
  EXPECT_EQ(talks[1].doorKey, 11111111);
  EXPECT_TRUE(talks[1].lines.empty());   // only the door element: no lines
  ASSERT_EQ(talks[2].lines.size(), 1u);  // a line without caption and text reads them empty
  EXPECT_EQ(talks[2].lines[0].caption, "");
  EXPECT_EQ(talks[2].lines[0].text, "");
  TalkInfo copy = talks[0];
  EXPECT_EQ(copy.lines[1].caption, "青云弟子");
}

TEST_F(StoryTablesTest, TutorialPagesAreTheTextOfEachPagesFirstChild) {
  assets.put(
      "data/newInfo.xml",
      "<t><g id='1'><k screen='20' step='2'/><p>own text<x>第一页</x><y>不读</y></p><p><x>第二页</x></p>"
      "<p/></g><g id='2'><k screen='0' step='1'/></g></t>");
  auto guides = tables.NewInfoXml();
  ASSERT_EQ(guides.size(), 2u);
  EXPECT_EQ(guides[0].screenId, 20);
  EXPECT_EQ(guides[0].textStep, 2);
  // The first child of a guide holds screen and step, and each later child is one page. An empty
  // page still gets an entry, so page positions match the file.
  ASSERT_EQ(guides[0].pages.size(), 3u);
  EXPECT_EQ(guides[0].pages[0].text, "第一页");
  EXPECT_EQ(guides[0].pages[1].text, "第二页");
  EXPECT_EQ(guides[0].pages[2].text, "");
  EXPECT_TRUE(guides[1].pages.empty());
}

TEST_F(StoryTablesTest, NamesWithEmptySurnameAndRepeatedId) {
  assets.put("data/NameSystem.xml",
             "<t><n id='1'><s>李</s><g>逍遥</g></n><n id='2'><s/><g>无忌</g></n>"
             "<n id='1'><s>王</s><g>重复</g></n><n id='3'><s>欧阳</s><g>若尘</g></n></t>");
  // The stale entries show that the reader clears both maps before filling them.
  std::map<int, std::string> surnames{{9, "stale"}}, given{{9, "stale"}};
  tables.readNameXml(surnames, given, "data/NameSystem.xml");
  // Id 2 has an empty surname, so it is left out here but kept in the given names. Of the two rows
  // with id 1 the earlier one wins in both maps.
  EXPECT_EQ(surnames, (std::map<int, std::string>{{1, "李"}, {3, "欧阳"}}));
  EXPECT_EQ(given, (std::map<int, std::string>{{1, "逍遥"}, {2, "无忌"}, {3, "若尘"}}));
  tables.readNameXml(surnames, given, "data/NameSystem.xml");  // read twice: one copy
  EXPECT_EQ(surnames.size(), 2u);
  EXPECT_EQ(given.size(), 3u);
}

TEST_F(StoryTablesTest, MissingFilesGiveNothing) {
  EXPECT_TRUE(tables.TalkInfoXml().empty());
  EXPECT_TRUE(tables.NewInfoXml().empty());
  // Both maps start filled, so the checks below prove that they are cleared even when the file
  // cannot be opened.
  std::map<int, std::string> a{{1, "x"}}, b{{1, "y"}};
  tables.readNameXml(a, b, "data/NameSystem.xml");
  EXPECT_TRUE(a.empty());
  EXPECT_TRUE(b.empty());
}

}  // namespace
