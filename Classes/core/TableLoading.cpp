/*
 * Runs the load as a loop that can stop and resume: step_, feed_ and the open reader_ keep the
 * place between calls to advance(). A step's feeds are fetched when it opens, and each is read
 * piece by piece until its reader reports the end.
 */
#include "core/TableLoading.h"

#include <utility>

#include "core/TablePieceReader.h"

TableLoading::TableLoading(StepFeeds feeds) : feeds_(std::move(feeds)) {}

// `data` is held by reference and must outlive this object.
TableLoading::TableLoading(LMMemData& data, DialogueSink dialogues)
    : feeds_([&data, dialogues = std::move(dialogues)](int step) {
        return tableStepFeeds(data, step, dialogues);
      }) {}

TableLoading::~TableLoading() = default;

bool TableLoading::advance(size_t budget, const std::function<void(int)>& stepDone) {
  size_t used = 0;
  bool read = false;  // at least one piece, whatever the budget
  while (!done()) {
    if (!stepOpen_) {
      stepFeeds_ = feeds_(step_);
      feed_ = 0;
      stepOpen_ = true;
    }
    if (feed_ == stepFeeds_.size()) {
      stepOpen_ = false;
      if (stepDone) stepDone(step_);
      ++step_;
      continue;
    }
    const TableFeed& feed = stepFeeds_[feed_];
    // With a budget of 100 and three tables of 60 bytes, one call reads two (used is 60, then 120)
    // and leaves the third unopened.
    const bool spent = read && used >= budget;
    if (!reader_) {
      if (spent) break;
      reader_ = std::make_unique<TablePieceReader>(feed.file);
      feed.begin();
    }
    // A table's last piece is followed by its end in the same frame.
    if (!reader_->finished() && spent) break;
    switch (reader_->next(budget - used)) {
      case TablePieceReader::Piece::Whole:
        // Drops the rows that earlier pieces added, since the whole file is now read again.
        feed.begin();
        [[fallthrough]];
      case TablePieceReader::Piece::Rows:
        feed.rows(reader_->root());
        used += reader_->pieceBytes();
        read = true;
        break;
      case TablePieceReader::Piece::End:
        reader_.reset();
        if (feed.end) feed.end();
        ++feed_;
        break;
    }
  }
  return done();
}
