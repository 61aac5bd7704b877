// XML documents through LoadMemory, with the nesting pre-scan checked
// against TinyXML itself. Byte 0 picks the encoding handed down (unknown,
// UTF-8 or legacy); the rest is the document, at most 64 KB.
//
// The same text is also parsed directly (with the padding LoadMemory adds),
// which is safe only because the scan said it is shallow: where the scan
// is wrong that parse shows it, by a deeper tree or by running out of
// stack. Checked: TinyXML's tree is never deeper than the scan; where it
// parses without error the scan is exact; LoadMemory refuses exactly what
// the scan puts past kMaxXmlDepth and otherwise gives TinyXML's result.
#include <climits>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/TiXmlExtras.h"
#include "core/XmlNesting.h"

using fuzzsupport::check;

namespace {

// Safely parsed directly: well inside the stack at TinyXML's frame sizes.
constexpr int kDirectParseDepth = 4000;

// LoadMemory's copy: up to the first NUL, CR LF and lone CR as LF.
std::string folded(const char* p, size_t n) {
  std::string out;
  for (size_t i = 0; i < n && p[i] != '\0'; ++i) {
    if (p[i] == '\r') {
      out.push_back('\n');
      if (i + 1 < n && p[i + 1] == '\n') ++i;
    } else {
      out.push_back(p[i]);
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::quiet();
  if (size < 1 || size > (64u << 10)) return 0;
  static const TiXmlEncoding kEncodings[] = {TIXML_ENCODING_UNKNOWN, TIXML_ENCODING_UTF8, TIXML_ENCODING_LEGACY};
  const TiXmlEncoding encoding = kEncodings[data[0] % 3];
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  const size_t length = size - 1;

  const std::string text = folded(bytes, length);
  const int depth = xmlNestingDepth(text, encoding, INT_MAX);
  check(depth >= 0 && depth <= static_cast<int>(text.size()));
  check(xmlNestingDepth(text, encoding, kMaxXmlDepth) == (depth > kMaxXmlDepth ? kMaxXmlDepth + 1 : depth));

  bool directError = false;
  int directErrorId = 0;
  int directDepth = 0;
  if (depth <= kDirectParseDepth) {
    TiXmlDocument direct;
    direct.Parse((text + std::string(3, '\0')).c_str(), nullptr, encoding);
    directDepth = elementDepth(&direct);
    directError = direct.Error();
    directErrorId = direct.ErrorId();
    check(directDepth <= depth);
    if (!directError) check(directDepth == depth);
  }

  TiXmlDocument doc;
  const bool parsed = LoadMemory(doc, bytes, length, encoding);
  if (depth > kMaxXmlDepth) {
    check(!parsed && doc.ErrorId() == TiXmlBase::TIXML_ERROR_PARSING_ELEMENT && !doc.FirstChild());
  } else if (length > 0) {
    check(parsed == !directError && doc.ErrorId() == directErrorId && elementDepth(&doc) == directDepth);
  }
  return 0;
}
