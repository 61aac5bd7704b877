// Arbitrary bytes as a table file, read the two ways the game reads one:
// whole through a local reader, and a piece at a time as the start screen
// does. Byte 0 picks the piece size (1 to 256 rows' worth of 16 bytes);
// the rest is the file. Checked: the rows the pieces hand over (the whole
// file's rows where the reader falls back to them) are the whole read's
// rows, element for element.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/LMXml.h"
#include "core/TablePieceReader.h"
#include "trestle/assets/FileSystem.h"

using fuzzsupport::check;

namespace {

void addRows(const TiXmlElement* root, std::vector<std::string>& out) {
  for (const TiXmlElement* e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
    TiXmlPrinter printer;
    e->Accept(&printer);
    out.push_back(printer.Str());
  }
}

std::string setUp() {
  const std::string root = fuzzsupport::writableDirectory() + "assets/";
  trestle::FileSystem::makeDirectories(root + "data");
  trestle::FileSystem::instance().setAssetRoots({root});
  return root + "data/t.xml";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::quiet();
  static const std::string file = setUp();
  if (size < 1 || size > (64u << 10)) return 0;
  if (!trestle::FileSystem::instance().write(file, data + 1, size - 1)) return 0;
  const size_t pieceBytes = 16u * (1u + data[0]);

  std::vector<std::string> whole;
  {
    LMXml xml;
    xml.OpenXml("data/t.xml");
    addRows(xml.getRootElement(), whole);
  }
  std::vector<std::string> pieces;
  TablePieceReader reader("data/t.xml");
  for (int n = 0; n <= static_cast<int>(size); ++n) {
    const TablePieceReader::Piece piece = reader.next(pieceBytes);
    if (piece == TablePieceReader::Piece::End) break;
    if (piece == TablePieceReader::Piece::Whole) pieces.clear();
    addRows(reader.root(), pieces);
  }
  check(reader.finished());
  check(pieces == whole);
  return 0;
}
