/*
 * Turns step numbers into table loads. tableStepFeeds looks up a step's member functions and calls
 * them on the data object to get feeds; loadTableStep reads those feeds whole, and loadAllTables
 * does so for each step in turn. The dialogue feed is added apart from the lookup, because its
 * rows go to the caller's sink.
 */
#include "core/TableLoadOrder.h"

#include <memory>
#include <utility>

#include "core/LMMemData.h"

namespace {

using FeedOf = TableFeed (LMMemData::*)();

// The loads of each step; step 10 is an advance of the figure without a
// load, step 19 the dialogues (handled below).
// Unused slots stay null.
struct Step {
  // Seven slots fit step 1, the longest; a longer step needs a larger array.
  FeedOf feeds[7];
};

// Indexed by step - 1, so an empty entry must keep its place: without the one for step 10, step 11
// would load cardFragFeed instead of weaponResolveFeed.
const Step kSteps[kTableLoadSteps] = {
    {{&LMMemData::orderSkillFeed, &LMMemData::cardIntroduceFeed, &LMMemData::sceneFeed,
      &LMMemData::cardResolveFeed, &LMMemData::cardSplitFeed, &LMMemData::cardExtFeed,
      &LMMemData::baseCardFeed}},       // 1
    {{&LMMemData::cardGradeFeed}},      // 2
    {{&LMMemData::cardPropertyFeed}},   // 3
    {{&LMMemData::goodFeed}},           // 4
    {{&LMMemData::cardContactFeed}},    // 5
    {{&LMMemData::weaponFeed}},         // 6
    {{&LMMemData::weaponEffectFeed}},   // 7
    {{&LMMemData::cardFragFeed}},       // 8
    {{&LMMemData::weaponFragFeed}},     // 9
    {{}},                               // 10: no load
    {{&LMMemData::weaponResolveFeed}},  // 11
    {{&LMMemData::cardFragFeed}},       // 12: again
    {{&LMMemData::weaponFragFeed}},     // 13: again
    {{&LMMemData::captionFeed}},        // 14
    {{&LMMemData::gradeInfoFeed}},      // 15
    {{&LMMemData::goodsResourceFeed}},  // 16
    {{&LMMemData::weaponContactFeed}},  // 17
    {{&LMMemData::chapterFeed}},        // 18
    {{}},                               // 19: dialogues
};

}  // namespace

std::vector<TableFeed> tableStepFeeds(LMMemData& data, int step, const DialogueSink& dialogues) {
  std::vector<TableFeed> feeds;
  if (step < 1 || step > kTableLoadSteps) return feeds;
  for (FeedOf feed : kSteps[step - 1].feeds) {
    if (feed) feeds.push_back((data.*feed)());
  }
  if (step == kTableLoadSteps) {
    // The list lives with the feed; its end hands the list over.
    auto talks = std::make_shared<std::vector<TalkInfo>>();
    TableFeed feed = data.talkFeed(*talks);
    // talkFeed's callbacks hold only a reference to the list, so the pointer captured here is what
    // keeps it alive once this function returns. The list is moved out to the sink, so `end` can
    // deliver it only once.
    feed.end = [talks, dialogues] {
      if (dialogues) dialogues(std::move(*talks));
    };
    feeds.push_back(std::move(feed));
  }
  return feeds;
}

void loadTableStep(LMMemData& data, int step, const DialogueSink& dialogues) {
  for (const TableFeed& feed : tableStepFeeds(data, step, dialogues)) readWhole(feed);
}

void loadAllTables(LMMemData& data, const DialogueSink& dialogues, const std::function<void(int)>& progress) {
  for (int step = 1; step <= kTableLoadSteps; ++step) {
    loadTableStep(data, step, dialogues);
    // Called for step 10 too, though it loads nothing, so the caller gets one call per step.
    if (progress) progress(step);
  }
}
