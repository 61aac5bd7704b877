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
#include <string_view>

#include <tinyxml.h>

// The deepest element nesting TinyXML reaches parsing `text` (which holds
// no NUL) with `encoding`. Counting stops as soon as the depth passes
// `limit`; the result is then limit + 1.
int xmlNestingDepth(std::string_view text, TiXmlEncoding encoding, int limit);

// The deepest element chain below `node` in a parsed tree (0 for none),
// walked without recursion: what the scan above is held against.
int elementDepth(const TiXmlNode* node);
