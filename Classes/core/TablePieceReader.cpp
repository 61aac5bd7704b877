/*
 * Cuts a table's text into small documents and parses each alone. next() lets the scan find row
 * ends, then joins head, rows and an end tag; head_ and from_ carry the place from call to call.
 * When a piece fails its checks, whole() parses the entire file and ends the reading.
 */
#include "core/TablePieceReader.h"

#include "core/TiXmlExtras.h"
#include "core/XmlNesting.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"

namespace {

int rowsUnder(const TiXmlElement* root) {
  int n = 0;
  for (const TiXmlElement* e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement())
    ++n;
  return n;
}

}  // namespace

TablePieceReader::TablePieceReader(const char* fileName) : fileName_(fileName ? fileName : "") {
  trestle::log("XML fileName=%s", fileName_.c_str());
  auto& files = trestle::FileSystem::instance();
  bytes_ = files.readText(files.fullPath(fileName_));
  // Without text scan_ stays null, which sends the first next() to whole().
  if (bytes_ && !bytes_->empty()) {
    text_ = foldLineEnds(bytes_->data(), bytes_->size());
    scan_ = std::make_unique<XmlScan>(text_, TIXML_ENCODING_UNKNOWN, kMaxXmlDepth);
  }
}

TablePieceReader::~TablePieceReader() = default;

TablePieceReader::Piece TablePieceReader::whole() {
  finished_ = true;
  piece_.Clear();
  whole_.OpenXmlBuffer(fileName_.c_str(), bytes_ ? bytes_->data() : nullptr, bytes_ ? bytes_->size() : 0);
  root_ = whole_.getRootElement();
  pieceBytes_ = text_.size();
  return Piece::Whole;
}

TablePieceReader::Piece TablePieceReader::next(size_t bytes) {
  root_ = nullptr;
  pieceBytes_ = 0;
  if (finished_) return Piece::End;
  if (!scan_) return whole();
  if (head_ == 0) {
    while (scan_->headEnd() == 0 && scan_->next()) {
    }
    head_ = scan_->headEnd();
    if (head_ == 0 || head_ > kMaxHead) return whole();
    from_ = head_;
  }

  size_t to = from_;
  int rows = 0;
  bool last = false;
  // With rows of 40 bytes and `bytes` at 100 this takes three, as 80 is still too few. The rows ==
  // 0 test lets in a row of any size, even when `bytes` is 0.
  while (rows == 0 || to - from_ < bytes) {
    if (!scan_->toNextRow()) {
      last = true;
      break;
    }
    to = scan_->position();
    ++rows;
  }
  pieceText_.assign(text_, 0, head_);
  // The remainder brings the root's own end tag, so none is added. It may hold no row at all, when
  // the piece before stopped right after the last one; the count below is then 0 on both sides.
  if (last) {
    pieceText_.append(text_, from_, std::string::npos);
  } else {
    pieceText_.append(text_, from_, to - from_);
    pieceText_.append("</").append(scan_->rootName()).append(">");
  }
  const bool parsed = LoadMemory(piece_, pieceText_.data(), pieceText_.size(), TIXML_ENCODING_UNKNOWN);
  const TiXmlElement* root = parsed ? piece_.RootElement() : nullptr;
  if (!root || rowsUnder(root) != rows) return whole();
  root_ = root;
  pieceBytes_ = pieceText_.size();
  from_ = to;
  finished_ = last;
  return Piece::Rows;
}
