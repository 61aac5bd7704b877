#pragma once
// The reader every packaged table file goes through: opens an asset by name
// through the platform's file system, parses it into a document it owns and
// finds rows (children of the root) by their key attributes read by
// position. See TableRow.h for the positional layout.
//
// A row element handed out belongs to the document: it is invalid after
// close(), after destruction and after the next OpenXml of another file.
// Main thread only.
#include <cstddef>

#include <tinyxml.h>

class LMXml {
 public:
  static constexpr size_t kFileNameSize = 256;  // names of at most 255 bytes

  LMXml();
  ~LMXml();
  LMXml(const LMXml&) = delete;
  LMXml& operator=(const LMXml&) = delete;

  // Makes the named asset file the open document. True whenever a document
  // exists afterwards: a missing, empty or malformed file still gives true,
  // with no root (and the log line "error in RootElement").
  bool OpenXml(const char* fileName);
  // The same with the file's bytes supplied by the caller (no file access).
  bool OpenXmlBuffer(const char* fileName, const char* bytes, size_t length);

  // The root element, or null.
  TiXmlElement* getRootElement() const { return m_pRootElement; }
  // The root's first child element (the first row), or null.
  TiXmlElement* getFirstElement() const;
  // The first row whose first attribute's integer value is `id`.
  TiXmlElement* getElementById(int id) const;
  // The first row whose first, second, second-to-last and last attributes
  // are a, b, c and d.
  TiXmlElement* getElement(int a, int b, int c, int d) const;

  // Releases the document and forgets the root. Always true.
  bool close();

  const char* fileName() const { return m_szFileName; }

 private:
  void prepareDocument(const char* fileName, const char* fullPath);
  void takeRoot(bool parsed);

  TiXmlDocument* m_pDocument = nullptr;
  TiXmlElement* m_pRootElement = nullptr;
  char m_szFileName[kFileNameSize] = {};
};
