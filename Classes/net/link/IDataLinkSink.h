#pragma once
// What the packet link hands out: finished packets to write, whole reply
// payloads, and the news that the incoming stream cannot go on. The TCP
// client is the one implementation; the callbacks run on the thread that
// called into the link (sending on the request thread, receiving on the
// response thread). A sink must not call back into the link from them.

class IDataLinkSink {
 public:
  virtual ~IDataLinkSink() = default;
  // One framed, scrambled packet of `length` bytes, ready for the socket.
  virtual void onDataLinkSendData(const char* packet, int length) = 0;
  // One payload (command id first) of a packet that passed its checksum.
  // The bytes are valid only during the call.
  virtual void onDataLinkRecvData(const char* payload, int length) = 0;
  // The incoming stream announced or delivered more than the link can hold;
  // the connection must be closed (the link takes nothing more until reset).
  virtual void onDataLinkError() = 0;
};
