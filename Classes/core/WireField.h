#pragma once
// Field types for packed wire records.
//
// The server's records are little-endian and unaligned (a 32-bit value may start at any
// byte), and the client keeps them in memory exactly as they arrive. A record is therefore
// a plain struct built from these 1-byte-aligned fields: no padding can appear, the size is
// the wire size, and every read or write goes through memcpy, so no wider type is ever
// loaded through a misaligned pointer. Records copy in and out with memcpy as a whole.
//
// Texts are fixed char arrays. A server text that fills its field has no closing 0, so
// reads are bounded by the field (textOf) and writes always leave a closing 0 (copyText,
// copyUtf8).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "wire records are kept in host order; a big-endian host needs byte swapping here");

namespace wire {

template <typename T>
class Field {
 public:
  Field() = default;  // trivial: each record's constructor decides what is zeroed

  T get() const {
    T v;
    std::memcpy(&v, bytes_, sizeof v);
    return v;
  }
  void set(T v) { std::memcpy(bytes_, &v, sizeof v); }

  operator T() const { return get(); }
  Field& operator=(T v) {
    set(v);
    return *this;
  }
  Field& operator+=(T v) {
    set(static_cast<T>(get() + v));
    return *this;
  }
  Field& operator-=(T v) {
    set(static_cast<T>(get() - v));
    return *this;
  }

 private:
  unsigned char bytes_[sizeof(T)];
};

using Int32 = Field<int32_t>;
using UInt32 = Field<uint32_t>;
using Int16 = Field<int16_t>;
using UInt16 = Field<uint16_t>;

static_assert(sizeof(Int32) == 4 && alignof(Int32) == 1, "wire fields must be unpadded");
static_assert(sizeof(UInt16) == 2 && alignof(UInt16) == 1, "wire fields must be unpadded");

// The text of a fixed field: up to its first 0, never past the field's end.
template <std::size_t N>
std::string_view textOf(const char (&field)[N]) {
  return std::string_view(field, strnlen(field, N));
}

// Byte count of `text` that fits a field of `capacity` bytes with its closing 0, backed off
// so that no UTF-8 character is cut in two.
inline std::size_t utf8FitLength(std::string_view text, std::size_t capacity) {
  if (capacity == 0) return 0;
  std::size_t n = text.size();
  if (n <= capacity - 1) return n;
  n = capacity - 1;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

// Bounded byte copy into a fixed field (any encoding): at most N - 1 bytes, stops at a 0 in
// the source, the rest of the field zeroed.
template <std::size_t N>
void copyText(char (&field)[N], std::string_view text) {
  static_assert(N > 0, "empty text field");
  std::size_t n = text.empty() ? 0 : strnlen(text.data(), text.size());
  if (n > N - 1) n = N - 1;
  if (n > 0) std::memcpy(field, text.data(), n);
  std::memset(field + n, 0, N - n);
}

// As copyText for UTF-8 texts: a text longer than the field is cut at a character boundary.
template <std::size_t N>
void copyUtf8(char (&field)[N], std::string_view text) {
  static_assert(N > 0, "empty text field");
  if (!text.empty()) text = text.substr(0, strnlen(text.data(), text.size()));
  std::size_t n = utf8FitLength(text, N);
  if (n > 0) std::memcpy(field, text.data(), n);
  std::memset(field + n, 0, N - n);
}

// Copies a whole record from `size` bytes at `data`; false (record unchanged) when fewer
// bytes than the record are given.
template <typename Record>
bool readRecord(Record& record, const void* data, std::size_t size) {
  if (data == nullptr || size < sizeof(Record)) return false;
  std::memcpy(static_cast<void*>(&record), data, sizeof(Record));
  return true;
}

}  // namespace wire
