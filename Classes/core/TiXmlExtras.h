#pragma once
// The two operations the tables need on top of TinyXML, kept as free
// functions so the library itself stays as Debian ships it.
#include <cstddef>
#include <string>

#include <tinyxml.h>

// The C atoi rule without its undefined overflow: leading white space
// skipped, an optional sign, then decimal digits up to the first non-digit;
// no digits gives 0. Values beyond the int range saturate.
int IntValue(const char* text);

// The integer value of a node's value (for a text node, its text); 0 for a
// null node. Note that an element's value is its name, so callers pass the
// text node (element->FirstChild()).
int IntValue(const TiXmlNode* node);

// The text LoadMemory parses from `length` bytes: the bytes up to the
// first NUL, every CR LF pair and every lone CR made one LF.
std::string foldLineEnds(const char* buffer, size_t length);

// The deepest element nesting LoadMemory lets through to the parser. The
// game's tables and the web service's replies nest four levels at most.
constexpr int kMaxXmlDepth = 1000;

// Parses `length` bytes into `doc` (its old content is dropped). The bytes
// are copied first; the copy ends at the first NUL, and every CR LF pair and
// every lone CR becomes one LF, as the file reader of TinyXML does. A null
// buffer or a length of 0 records TinyXML's file-opening error and returns
// false. A document whose elements nest deeper than kMaxXmlDepth is not
// parsed: it records TinyXML's element-parsing error (and is logged). True
// when parsing recorded no error. The caller keeps its buffer.
bool LoadMemory(TiXmlDocument& doc, const char* buffer, size_t length,
                TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);
