#pragma once
// The packet layer between payloads and the byte stream of one connection.
class IDataLinkSink;

class IDataLink {
 public:
  virtual ~IDataLink() = default;
  // Frames and scrambles one payload and hands the packet to the sink.
  virtual bool sendData(const char* payload, int length) = 0;
  // Takes bytes read from the connection and delivers every whole packet.
  virtual bool onDataArrive(const char* bytes, int length) = 0;
  // Starts a new connection's stream: keys, offsets and buffer reset.
  virtual void clear(IDataLinkSink* sink) = 0;
};
