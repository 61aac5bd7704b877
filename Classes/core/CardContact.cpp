/*
 * Stores a combination's name within its byte limit and tests the member slots for a class.
 */
#include "core/CardContact.h"

#include <cstring>

#include "core/TextCut.h"

void CardContact::setName(const char* text) {
  if (!text) text = "";
  name.assign(text, utf8PrefixLength(text, strlen(text), kNameMax));
}

// Class 0 matches any combination with an empty slot.
bool CardContact::lists(int classId) const {
  for (int m : member) {
    if (m == classId) return true;
  }
  return false;
}
