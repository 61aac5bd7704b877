#pragma once
// CommandUtilDown: the bounded cursor over one reply payload (sans-I/O).
//
// The reply pump reads the command id and hands the reader to the handler,
// which therefore stands on the first field. Every read stays inside the
// payload: a read that does not fit yields zeros (analGetBytes: a pointer to
// zero bytes), moves the cursor to the end and marks the reader failed; the
// mark is sticky, so a handler can read a whole record and test failed()
// once. Numbers are little-endian.
//
// Lists, written once here for every handler:
//   - fixed records filling the rest: recordCount(size) = remaining() / size
//     (for a reader standing after the command id that is (length - 4) /
//     size, after a further 4-byte field (length - 8) / size); a remainder
//     is ignored. forEachRecord and analGetRecords walk them.
//   - counted records: capCount(count, size) caps a count read from the
//     payload by the records that fit in what remains.
//   - variable records: loop while remaining() > 0 and stop at the first
//     record that does not fit (fits(n) before reading, or failed() after).
#include <climits>
#include <cstring>
#include <type_traits>
#include <vector>

class CCTcpClient;

class CommandUtilDown {
 public:
  // Zero bytes handed out for reads past the end; no payload is longer.
  static constexpr int kZeroBlock = 65536;

  CommandUtilDown() = default;
  CommandUtilDown(const char* data, int length) { analStart(data, length); }

  // Starts on a payload of `length` bytes: position 0, not failed. A null
  // payload or negative length reads as empty.
  void analStart(const char* data, int length);

  int analGetInt();                // signed 32
  unsigned short analGetUshort();  // unsigned 16
  int analGetUint8();              // 0..255
  int analGetInt8();               // 0..255 as well; callers convert when signed
  // A pointer to the next n bytes (no copy; valid while the payload lives),
  // advancing by n. When they do not fit: a pointer to n zero bytes (null
  // when n > kZeroBlock), the cursor moves to the end and the reader fails.
  const char* analGetBytes(int n);
  // Copies n bytes to dst; on a short payload dst gets zeros and the reader
  // fails. Returns !failed() for this read.
  bool analGetBytesInto(void* dst, int n);
  // A packed wire record, copied byte for byte (zeros when it does not fit).
  template <typename T>
  bool analGetRecord(T& out) {
    static_assert(std::is_trivially_copyable<T>::value, "wire records are plain bytes");
    return analGetBytesInto(&out, static_cast<int>(sizeof(T)));
  }

  int analGetLen() const { return m_position; }  // bytes consumed
  int length() const { return m_length; }
  int remaining() const { return m_length - m_position; }
  bool fits(int n) const { return n >= 0 && n <= remaining(); }
  bool failed() const { return m_failed; }
  const char* data() const { return m_data; }

  // Whole records of `recordSize` bytes left; 0 for a size <= 0.
  int recordCount(int recordSize) const { return recordSize > 0 ? remaining() / recordSize : 0; }
  // min(count, recordCount(recordSize)), and 0 for a negative count.
  int capCount(int count, int recordSize) const;

  // Calls fn(const char* record, int index) for each whole record of
  // recordSize bytes that remains (at most maxCount), advancing past them;
  // a remainder is left unread. Returns the number of records.
  template <typename Fn>
  int forEachRecord(int recordSize, Fn&& fn, int maxCount = INT_MAX) {
    const int count = capCount(maxCount, recordSize);
    for (int i = 0; i < count; ++i) fn(analGetBytes(recordSize), i);
    return count;
  }
  // Appends each whole sizeof(T)-byte record that remains (at most maxCount)
  // to out. Returns the number appended.
  template <typename T>
  int analGetRecords(std::vector<T>& out, int maxCount = INT_MAX) {
    static_assert(std::is_trivially_copyable<T>::value, "wire records are plain bytes");
    return forEachRecord(
        static_cast<int>(sizeof(T)),
        [&out](const char* p, int) {
          T record;
          std::memcpy(&record, p, sizeof(T));
          out.push_back(record);
        },
        maxCount);
  }

  // Queues a disconnect request with `reason` (0 means 10000, the redirect).
  void appendDisConnect(int reason);
  void appendDisConnect(CCTcpClient& client, int reason);
  // Queues a disconnect request with reason 0 (the server logged us out).
  void appendLogOut();
  void appendLogOut(CCTcpClient& client);

 private:
  // The next n bytes, or null after marking the reader failed.
  const unsigned char* take(int n);

  const char* m_data = nullptr;
  int m_length = 0;
  int m_position = 0;
  bool m_failed = false;
};
