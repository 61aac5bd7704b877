#include "support/ServerRecordBytes.h"

namespace testsupport {

Bytes fullGbkName() {
  Bytes name;
  for (int i = 0; i < 14; ++i) {
    name.push_back(0xB2);
    name.push_back(0xE2);
  }
  return name;
}

std::string fullNameAsUtf8() {
  std::string s;
  for (int i = 0; i < 9; ++i) s += "\xE6\xB5\x8B";
  return s;
}

Bytes battleRecord(int gold) {
  Bytes b{1, 1, 0, 0};          // wave 1 of 1, no revives, no cards
  b.insert(b.end(), 12, 0xFF);  // both formations empty
  b.insert(b.end(), 12, 0);     // start anger
  b.push_back(0);               // no rounds
  // Six drop markers (none), the gold, the silver.
  Bytes closing = PayloadWriter(-1).i32(-1).i32(-1).i32(-1).i32(-1).i32(-1).i32(gold).i32(0).bytes();
  b.insert(b.end(), closing.begin(), closing.end());
  return b;
}

}  // namespace testsupport
