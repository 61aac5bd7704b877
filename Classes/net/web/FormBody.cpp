/*
 * Builds the form body in one growing string; the number overload of add goes through the text
 * one, which encodes key and value apart so the joining "&" and "=" stay unescaped.
 */
#include "net/web/FormBody.h"

namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string FormBody::encode(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned matters: a negative char shifted right would index before kHex.
  for (unsigned char c : text) {
    if (unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High four bits first: "/" is 0x2F, so it becomes %2F.
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

FormBody& FormBody::add(const std::string& key, const std::string& value) {
  if (!m_body.empty()) m_body += '&';
  m_body += encode(key);
  m_body += '=';
  m_body += encode(value);
  return *this;
}

FormBody& FormBody::add(const std::string& key, long long value) {
  return add(key, std::to_string(value));
}
