/*
 * Builds server messages field by field: a writer opened with the command id takes the fields in
 * wire order, and fixedText supplies the fixed-width text fields. The card record is the
 * exception, copied from a UserCard_V5 object.
 */
#include "support/SessionPayloads.h"

#include <algorithm>

#include "core/UserCard_V5.h"

namespace testsupport {

Bytes fixedText(const std::string& text, size_t size) {
  return fixedText(Bytes(text.begin(), text.end()), size);
}

// Text as long as the field or longer leaves no closing 0; a 15-character host in a 16-byte field
// keeps one.
Bytes fixedText(const Bytes& text, size_t size) {
  Bytes field(size, 0);
  std::copy(text.begin(), text.begin() + static_cast<long>(std::min(text.size(), size)), field.begin());
  return field;
}

Bytes redirectReply(const std::string& host, int port) {
  return PayloadWriter(10001).u8(1).raw(fixedText(host, 16)).u16(static_cast<unsigned>(port)).bytes();
}

Bytes logonReply(int result, int step, int speed, int skipAsk, int role, const Bytes& text) {
  return PayloadWriter(10003).u8(result).raw(text).u8(0).u8(step).u8(speed).u8(skipAsk).u8(role).bytes();
}

Bytes userRecordPush(int userId, int level, const Bytes& gbkName) {
  PayloadWriter w(20001);
  w.i32(0x5A5A0001).i32(userId).u8(level).i32(37).u16(120).i32(900).i32(5000).i32(88).u8(120);
  w.i32(12345).u8(4).i32(60).i32(50).i32(200).i32(300).i32(77);
  return w.raw(fixedText(gbkName, 28)).i32(0x0000FF00).bytes();
}

Bytes cardRecord(int itemId, int cardId, bool captain, int level) {
  UserCard_V5 c;
  c.nItemID = itemId;
  c.nCardID = cardId;
  c.cbLevel = static_cast<uint8_t>(level);
  c.nEquipWeaponID = -1;
  c.cbCaptain = captain ? 1 : 0;
  // Order, padding and byte order of the fields are those of UserCard_V5 in memory.
  const auto* p = reinterpret_cast<const uint8_t*>(&c);
  return Bytes(p, p + sizeof c);
}

}  // namespace testsupport
