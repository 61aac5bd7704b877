#pragma once
// One row of a positional table file, read by position only.
//
// A row is a child element of the document's root. Its keys are its
// attributes by position (the first, the second, the second-to-last and the
// last); its values are its child elements in order, each read as the text
// of its first child node. No element or attribute name is ever read, so a
// file may use any names. A missing attribute or value reads as 0 or as
// empty text.
//
// Values are read with a cursor: every value read (text, integer, ...)
// takes the next child element, so a row-filling function reads the values
// in the order the table lists them.
#include <cstddef>
#include <string>

#include <tinyxml.h>

class TableRow {
 public:
  // `index` is the row's number in file order, from 0.
  TableRow(const TiXmlElement* element, int index);

  int index() const { return index_; }
  const TiXmlElement* element() const { return element_; }

  // --- keys ---------------------------------------------------------------
  int attributeCount() const;
  // The integer value (atoi rule) of the attribute at 0-based `pos`; 0 when
  // the row has no such attribute.
  int attribute(int pos) const;
  int first() const { return attribute(0); }
  int second() const { return attribute(1); }
  int secondToLast() const { return attribute(attributeCount() - 2); }
  int last() const { return attribute(attributeCount() - 1); }

  // --- values (each call moves to the next value element) ------------------
  // The next value element, or null when the row has no more.
  const TiXmlElement* nextElement();
  // The next value's text; "" when the element is missing or has no text.
  const char* text();
  // The same, but null when the element is missing or has no text (for
  // optional values that a record keeps as "absent").
  const char* textOrNull();
  std::string string() { return text(); }
  // Copies the next value's text into a fixed field of `size` bytes: at most
  // size - 1 bytes, cut at a UTF-8 character boundary, then zeroed to the end.
  void text(char* field, size_t size);
  // The next value as an integer (atoi rule); 0 when missing.
  int integer();
  // The next value as a decimal real kept in single precision; 0 when missing.
  float real();
  void skip(int count = 1);
  // Values taken so far (including missing ones).
  int valuesRead() const { return read_; }

  // The text of a value element (first child node when it is text), "" else.
  static const char* textOf(const TiXmlElement* value);

 private:
  const TiXmlElement* element_;
  const TiXmlElement* cursor_ = nullptr;
  bool started_ = false;
  int index_;
  int read_ = 0;
};
