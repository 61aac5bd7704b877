#include "core/LMXml.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/TableRow.h"
#include "core/TiXmlExtras.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"

LMXml::LMXml() = default;

LMXml::~LMXml() { close(); }

void LMXml::prepareDocument(const char* fileName, const char* fullPath) {
  // A document made for this very name is parsed again in place (TinyXML's
  // document is cleared by the parse); any other name gets a fresh one. A
  // name too long for the field never counts as "the same file".
  const bool fits = strlen(fileName) < kFileNameSize;
  if (m_pDocument && fits && strcmp(m_szFileName, fileName) == 0) return;
  close();
  m_pDocument = new TiXmlDocument(fullPath);
  snprintf(m_szFileName, sizeof m_szFileName, "%s", fits ? fileName : "");
}

bool LMXml::OpenXmlBuffer(const char* fileName, const char* bytes, size_t length) {
  if (!fileName) fileName = "";
  prepareDocument(fileName, fileName);
  m_pRootElement = nullptr;
  takeRoot(LoadMemory(*m_pDocument, bytes, length, TIXML_ENCODING_UNKNOWN));
  return true;
}

bool LMXml::OpenXml(const char* fileName) {
  if (!fileName) fileName = "";
  trestle::log("XML fileName=%s", fileName);
  auto& files = trestle::FileSystem::instance();
  const std::string path = files.fullPath(fileName);
  prepareDocument(fileName, path.c_str());
  m_pRootElement = nullptr;
  auto text = files.readText(path);
  takeRoot(text ? LoadMemory(*m_pDocument, text->data(), text->size(), TIXML_ENCODING_UNKNOWN)
                : LoadMemory(*m_pDocument, nullptr, 0, TIXML_ENCODING_UNKNOWN));
  return true;
}

void LMXml::takeRoot(bool parsed) {
  // TinyXML keeps the part of the tree it built before a parse error; a
  // document that is not well-formed counts as having no root at all, so a
  // damaged table is read as empty rather than as its first few rows.
  m_pRootElement = parsed ? m_pDocument->RootElement() : nullptr;
  if (!m_pRootElement) trestle::log("error in RootElement");
}

TiXmlElement* LMXml::getFirstElement() const {
  return m_pRootElement ? m_pRootElement->FirstChildElement() : nullptr;
}

TiXmlElement* LMXml::getElementById(int id) const {
  TiXmlElement* row = getFirstElement();
  if (!row) {
    trestle::log("return NULL1;");
    return nullptr;
  }
  for (; row; row = row->NextSiblingElement()) {
    const int key = TableRow(row, 0).first();
    trestle::log("FirstElement->FirstAttribute()->IntValue() =%d, id=%d", key, id);
    if (key == id) return row;
  }
  trestle::log("getElementById end");
  return nullptr;
}

TiXmlElement* LMXml::getElement(int a, int b, int c, int d) const {
  if (!m_pRootElement) return nullptr;
  for (TiXmlElement* row = getFirstElement(); row; row = row->NextSiblingElement()) {
    const TableRow keys(row, 0);
    if (keys.first() == a && keys.second() == b && keys.secondToLast() == c && keys.last() == d) return row;
  }
  trestle::log("while (FirstElement)_last");
  return nullptr;
}

bool LMXml::close() {
  delete m_pDocument;
  m_pDocument = nullptr;
  m_pRootElement = nullptr;
  m_szFileName[0] = '\0';
  return true;
}
