#pragma once
// Reads a table file's rows a piece at a time, for a load spread over
// frames. The file is read whole and its line ends folded as LoadMemory
// does; a scan by the parser's own grammar (XmlScan) finds where the
// root's rows end. Each piece is a document of its own: the file's head
// (everything up to the root's start tag), a run of whole rows and the
// root's end tag; the last piece ends with the rest of the file instead,
// so the parser sees every byte of the file in some piece.
//
// A row parses alike in a piece and in the whole file: the parser reads a
// child of the root from where the last one ended, in the mode the head
// fixes. Wherever a piece could still read differently (it does not
// parse, or it holds other rows than the scan found) the file is parsed
// whole instead, as a local LMXml would, and read again from the start.
// Main thread only.
#include <tinyxml.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "core/LMXml.h"

class XmlScan;

class TablePieceReader {
 public:
  enum class Piece {
    Rows,   // root() holds the next rows
    Whole,  // root() holds every row of the file (null when it has no root): read the table again
    End,    // nothing is left
  };

  // Logs the file's name as every table reader does, and reads the file.
  explicit TablePieceReader(const char* fileName);
  ~TablePieceReader();
  TablePieceReader(const TablePieceReader&) = delete;
  TablePieceReader& operator=(const TablePieceReader&) = delete;

  // Parses the next piece: whole rows making up at least `bytes` of text
  // (at least one row), or the rest of the file.
  Piece next(size_t bytes);
  // The rows of the last piece; they stay valid until the next call.
  const TiXmlElement* root() const { return root_; }
  // No piece is left (next() gives End).
  bool finished() const { return finished_; }
  // The bytes of text the last piece parsed.
  size_t pieceBytes() const { return pieceBytes_; }

  // A head longer than this is read whole rather than repeated per piece.
  static constexpr size_t kMaxHead = 4096;

 private:
  Piece whole();

  std::string fileName_;
  std::optional<std::string> bytes_;  // as read, for the whole parse
  std::string text_;                  // folded
  std::unique_ptr<XmlScan> scan_;
  size_t head_ = 0;  // the head's length, once known
  size_t from_ = 0;  // where the next piece's rows begin
  bool finished_ = false;
  size_t pieceBytes_ = 0;
  std::string pieceText_;
  TiXmlDocument piece_;
  LMXml whole_;
  const TiXmlElement* root_ = nullptr;
};
