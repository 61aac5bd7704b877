#pragma once
// How deep TinyXML's parser would nest elements on a text, found without
// recursion and without building anything, so a document nested too deep
// for the parser's own recursion (one call chain per open element: ~50,000
// levels take the main thread's whole stack) is refused before it runs.
//
// The count follows TinyXML 2.6's grammar rather than the XML standard's,
// because what matters is where *that* parser opens elements:
//   - an element starts at '<' directly followed by a letter, '_' or any
//     byte from 127 up; "/>" closes it at once, "</name" ... '>' later;
//   - attribute values in quotes may hold '<' and '>'; unquoted ones end at
//     white space, '/' or '>';
//   - "<!--" runs to "-->", "<![CDATA[" to "]]>", any other "<!", "<?" (a
//     processing instruction) or '<' + something else to the next '>';
//   - "<?xml" (any case) is a declaration: its version, encoding and
//     standalone values are read like attributes, anything else up to '>';
//   - in UTF-8 mode (a byte-order mark first, the caller's choice, or a
//     top-level declaration naming UTF-8 or no encoding while the mode is
//     still open) text and quoted values step over a whole multi-byte
//     character from its lead byte, so a '<' or a quote right after a lead
//     byte is part of that character, not markup;
//   - "&#...;" in text and quoted values runs to the next ';' wherever it is;
//   - text before the root or between top-level nodes ends the document.
// Wherever the parser would stop with an error the count stops too. What
// the parser would have reached up to that point is what is counted, so
// the result is never lower than the deepest element chain TinyXML builds.
#include <tinyxml.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The deepest element nesting TinyXML reaches parsing `text` (which holds
// no NUL) with `encoding`. Counting stops as soon as the depth passes
// `limit`; the result is then limit + 1.
int xmlNestingDepth(std::string_view text, TiXmlEncoding encoding, int limit);

// The same scan a node at a time, so that a table reader can cut a
// document between its rows (the child elements of its root) where the
// parser would stand between them too. The text must outlive the scan.
class XmlScan {
 public:
  XmlScan(std::string_view text, TiXmlEncoding encoding, int limit);

  // Scans one node (element tag, text, comment, ...); false once the scan
  // is over: the text ended, the parser would stop there, or the nesting
  // passed the limit.
  bool next();
  // Scans on to just past the next row; false when the scan is over first.
  bool toNextRow();

  // The deepest nesting so far; limit + 1 once past the limit.
  int depth() const { return tooDeep_ ? limit_ + 1 : deepest_; }
  // Just past the root's start tag (0 until a root with content opened).
  size_t headEnd() const { return headEnd_; }
  // The root's name, as its end tag must repeat it.
  std::string_view rootName() const { return rootName_; }
  // Where the scan stands: just past the row when toNextRow gave true.
  size_t position() const { return i_; }

 private:
  unsigned char at(size_t k) const { return k < s_.size() ? static_cast<unsigned char>(s_[k]) : 0; }
  bool atEnd() const { return i_ >= s_.size(); }
  bool startsWith(std::string_view tag) const { return s_.compare(i_, tag.size(), tag) == 0; }
  std::string_view rest() const { return atEnd() ? std::string_view() : s_.substr(i_); }
  size_t charLength() const;
  void toAfter(std::string_view end);
  void skipSpace();
  bool node(bool topLevel);
  void decide(const std::string& encoding);
  bool declaration(std::string* encoding);
  bool startTag();
  bool endTag();
  bool attribute(std::string* value);
  bool quoted(unsigned char quote, std::string* value);
  bool text();
  bool reference(std::string* value);
  void closed();

  const std::string_view s_;
  const int limit_;
  bool decided_;
  bool utf8_;
  size_t i_ = 0;
  std::vector<std::string_view> open_;  // names of the open elements
  int deepest_ = 0;
  bool tooDeep_ = false;
  bool over_ = false;
  bool rootSeen_ = false;  // the first top-level element is the root
  bool inRoot_ = false;
  bool rowClosed_ = false;
  size_t headEnd_ = 0;
  std::string_view rootName_;
};

// The deepest element chain below `node` in a parsed tree (0 for none),
// walked without recursion: what the scan above is held against.
int elementDepth(const TiXmlNode* node);
