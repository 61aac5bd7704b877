/*
 * Reads a row's columns by position. The value readers all go through nextElement(), which alone
 * moves the cursor, and textOf() turns a missing element into empty text, so the number
 * conversions need no null check.
 */
#include "core/TableRow.h"

#include <cstdlib>
#include <cstring>

#include "core/TextCut.h"
#include "core/TiXmlExtras.h"

TableRow::TableRow(const TiXmlElement* element, int index) : element_(element), index_(index) {}

int TableRow::attributeCount() const {
  if (!element_) return 0;
  int n = 0;
  for (const TiXmlAttribute* a = element_->FirstAttribute(); a; a = a->Next()) ++n;
  return n;
}

int TableRow::attribute(int pos) const {
  // A negative position does occur: secondToLast() on a row with one attribute asks for 1 - 2 =
  // -1.
  if (!element_ || pos < 0) return 0;
  const TiXmlAttribute* a = element_->FirstAttribute();
  for (int i = 0; a && i < pos; ++i) a = a->Next();
  return a ? IntValue(a->Value()) : 0;
}

const TiXmlElement* TableRow::nextElement() {
  ++read_;
  if (!element_) return nullptr;
  // The cursor is null both before the first value and after the last; started_ tells them apart,
  // so that reading past the end does not begin again at the first value.
  if (!started_) {
    started_ = true;
    cursor_ = element_->FirstChildElement();
  } else if (cursor_) {
    cursor_ = cursor_->NextSiblingElement();
  }
  return cursor_;
}

const char* TableRow::textOf(const TiXmlElement* value) {
  if (!value) return "";
  const TiXmlNode* child = value->FirstChild();
  // Only the first child node counts: a value that opens with an XML comment reads as empty.
  if (!child || !child->ToText()) return "";
  return child->Value();
}

const char* TableRow::text() { return textOf(nextElement()); }

const char* TableRow::textOrNull() {
  const char* t = textOf(nextElement());
  return *t ? t : nullptr;
}

void TableRow::text(char* field, size_t size) {
  const char* t = text();
  copyUtf8Cut(field, size, t, strlen(t));
}

int TableRow::integer() { return IntValue(text()); }

float TableRow::real() { return strtof(text(), nullptr); }

void TableRow::skip(int count) {
  for (int i = 0; i < count; ++i) nextElement();
}
