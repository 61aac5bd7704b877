// The nesting pre-scan against TinyXML itself: on every case the scan
// gives the depth stated, and never less than the element chain TinyXML
// builds from the same text (the cases are shallow, so parsing is safe).
#include "core/XmlNesting.h"

#include <gtest/gtest.h>

#include <string>

#include "support/NestedXml.h"

namespace {

struct DepthCase {
  const char* label;
  std::string text;
  int depth;
  TiXmlEncoding encoding = TIXML_ENCODING_UNKNOWN;
};

TEST(XmlNestingTest, CountsWhereTinyXmlOpensElements) {
  const DepthCase cases[] = {
      {"plain", "<a><b><c/></b></a>", 3},
      {"self_closing_siblings", "<a><b/><b x='1'/><b/></a>", 2},
      {"end_tag_with_space", "<a><b></b  ><c><d/></c></a>", 3},
      {"comment_holds_tags", "<r><!--<a><b>--><c/></r>", 2},
      {"comment_opener_is_no_closer", "<r><!--><a><b>--><c/></r>", 2},
      {"cdata_holds_tags", "<r><![CDATA[<a><b>]]><c/></r>", 2},
      {"processing_instruction", "<r><?pi <a ?><c/></r>", 2},
      {"doctype", "<!DOCTYPE r><r><c/></r>", 2},
      {"quoted_values_hold_markup", "<r a='<x><y>' b=\"<z>\"><c/></r>", 2},
      {"unquoted_value", "<r a=b><c/></r>", 2},
      {"declaration_value_holds_gt", "<?xml version='a>b'?><r><a/></r>", 2},
      // Words other than version, encoding and standalone end at '>', so
      // the rest of the declaration is text at the top level: the end.
      {"declaration_other_word_ends_at_gt", "<?xml foo='a>b'?><r><a/></r>", 0},
      {"text_before_root_ends_the_document", "zz<a><b/></a>", 0},
      {"text_after_root_ends_the_document", "<a/>zz<b><b></b></b>", 1},
      {"mismatched_end_tag_stops", "<a><b></a><c><d/></c>", 2},
      {"unterminated", "<a><b><c", 3},
      {"lt_then_space_is_no_element", "<r>< a><b/></r>", 2},
      // UTF-8 mode (a declaration without encoding, or naming UTF-8, or a
      // byte-order mark): a lead byte takes the next bytes with it.
      {"utf8_lead_byte_takes_a_lt", "<?xml version='1.0'?><r>\xE4<a><b/></a></r>", 2},
      {"legacy_lead_byte_is_one_byte", "<?xml version='1.0' encoding='GBK'?><r>\xE4<a><b/></a></r>", 3},
      {"encoding_through_a_reference", "<?xml version='1.0' encoding='GB&#75;'?><r>\xE4<a><b/></a></r>", 3},
      {"encoding_utf8_any_case", "<?xml encoding='utf8'?><r>\xE4<a><b/></a></r>", 2},
      {"utf8_lead_byte_takes_a_quote", "<?xml version='1.0'?><r a=\"\xE4\"><b/>\"><c><d/></c></r>", 3},
      {"bom_is_utf8", "\xEF\xBB\xBF<r>\xE4<a><b/></a></r>", 2},
      {"bom_is_space_in_utf8_tags", "\xEF\xBB\xBF<r a='1'\xEF\xBB\xBF><b/></r>", 2},
      {"bom_is_a_name_in_legacy_tags", "<r a='1'\xEF\xBB\xBF><b/></r>", 1},
      {"caller_chooses_utf8", "<r>\xE4<a><b/></a></r>", 2, TIXML_ENCODING_UTF8},
      {"caller_chooses_legacy", "<?xml version='1.0'?><r>\xE4<a><b/></a></r>", 3, TIXML_ENCODING_LEGACY},
      {"later_top_level_declaration_decides", "<a/><?xml version='1'?><b>\xE4<c/></b>", 1},
      {"nested_declaration_does_not", "<a><?xml version='1'?><b>\xE4<c/></b></a>", 3},
      // "&#" runs to the next ';' wherever it is.
      {"decimal_reference_spans_tags", "<r>&#\xE4<a><b></b></a>#5;</r>", 1},
      {"hex_reference_spans_tags", "<r>&#x<a><b></b></a>x5;</r>", 1},
      {"reference_spans_a_quote", "<r a='&#'<b>#1;'><c/></r>", 2},
      {"bad_reference_stops", "<r>&#1<a>;<b/></r>", 1},
      {"named_references", "<r a='&quot;&lt;'>&amp;&gt;<c/></r>", 2},
  };
  for (const DepthCase& c : cases) {
    EXPECT_EQ(xmlNestingDepth(c.text, c.encoding, 100), c.depth) << c.label;
    TiXmlDocument doc;
    doc.Parse(c.text.c_str(), nullptr, c.encoding);
    EXPECT_GE(c.depth, elementDepth(&doc)) << c.label << ": TinyXML nests deeper";
  }
}

TEST(XmlNestingTest, StopsJustPastTheLimit) {
  EXPECT_EQ(xmlNestingDepth(nestedXml(100000), TIXML_ENCODING_UNKNOWN, 1000), 1001);
  EXPECT_EQ(xmlNestingDepth(nestedXml(1000), TIXML_ENCODING_UNKNOWN, 1000), 1000);
  EXPECT_EQ(xmlNestingDepth(nestedXml(1001), TIXML_ENCODING_UNKNOWN, 1000), 1001);
}

TEST(XmlNestingTest, DeepTagsInsideOpaqueTextDoNotCount) {
  const std::string deep(300000, '<');  // never an element
  const std::string tags = nestedXml(50000).substr(0, 150000);  // opening tags only
  for (const std::string& text :
       {"<r><!--" + tags + "--></r>", "<r><![CDATA[" + tags + "]]></r>", "<r a='" + tags + "'/>",
        "<r><?pi " + deep + "?></r>"}) {
    EXPECT_EQ(xmlNestingDepth(text, TIXML_ENCODING_UNKNOWN, 1000), 1) << text.substr(0, 12);
  }
}

}  // namespace
