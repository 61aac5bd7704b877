#pragma once
// The body of a form post (application/x-www-form-urlencoded): key=value
// pairs joined by "&", every key and value percent-encoded, so a value that
// holds "&", "=", "+", "%" or a non-ASCII byte arrives as it was (a channel
// session code, an IMEI, a typed gift code or e-mail address).
//
//   std::string body = FormBody().add("IMei", imei).add("sid", code).str();
//
// Only the unreserved characters A-Z a-z 0-9 - . _ ~ go as they are; every
// other byte (UTF-8 bytes one by one) becomes %XX with upper-case digits.
#include <string>

class FormBody {
 public:
  FormBody& add(const std::string& key, const std::string& value);
  FormBody& add(const std::string& key, long long value);
  const std::string& str() const { return m_body; }

  static std::string encode(const std::string& text);

 private:
  std::string m_body;
};
