/*
 * Each builder fills a fresh CommandUtilUp, id first, and hands it over with appendSendData, the
 * last step.
 */
#include "net/protocol/RequestHelpers.h"

#include "net/protocol/CommandUtilUp.h"

namespace request {

void send(int command, std::initializer_list<int32_t> fields, bool keep) {
  CommandUtilUp up;
  up.appendInt(command);
  for (int32_t field : fields) up.appendInt(field);
  up.appendSendData(keep);
}

void sendList(int command, const int32_t* values, int count, bool keep) {
  CommandUtilUp up;
  up.appendInt(command);
  // A null list ends the loop before its first read, whatever the count.
  for (int i = 0; values && i < count; ++i) up.appendInt(values[i]);
  up.appendSendData(keep);
}

void sendList(int command, int32_t first, const int32_t* values, int count, bool keep) {
  CommandUtilUp up;
  up.appendInt(command);
  up.appendInt(first);
  // `first` is already in the request, so an empty list still sends it. With six values the
  // request is 4 + 4 + 24 = 32 bytes.
  for (int i = 0; values && i < count; ++i) up.appendInt(values[i]);
  up.appendSendData(keep);
}

void sendSmall(int command, std::initializer_list<uint8_t> fields, bool keep) {
  CommandUtilUp up;
  up.appendInt(command);
  for (uint8_t field : fields) up.appendByte(static_cast<char>(field));
  up.appendSendData(keep);
}

void sendBytes(int command, const void* bytes, int n, bool keep) {
  CommandUtilUp up;
  up.appendInt(command);
  up.appendBytes(static_cast<const char*>(bytes), n);
  up.appendSendData(keep);
}

}  // namespace request
