#pragma once
// The fixed order in which the start screen loads the static tables in one
// pass. After each numbered step it queues one advance of its progress
// figure: 19 table steps, followed by the battle animation frames.
#include <functional>
#include <vector>

#include "core/StoryRecords.h"
#include "core/TableFeed.h"

class LMMemData;

constexpr int kTableLoadSteps = 19;

// Receives the dialogue list read at step 19; the dialogue layer's shared
// list is replaced by it.
using DialogueSink = std::function<void(std::vector<TalkInfo>&&)>;

// The loads of progress step `step` (1 to 19) in order, each as a feed;
// none for step 10 and for numbers outside the list. Step 19's feed hands
// its dialogue list to `dialogues` at its end.
std::vector<TableFeed> tableStepFeeds(LMMemData& data, int step, const DialogueSink& dialogues);

// Runs the loaders of progress step `step` (1 to 19). Step 10 loads nothing;
// steps 12 and 13 load the fragment tables a second time (replacing them
// with the same rows). Other step numbers do nothing.
void loadTableStep(LMMemData& data, int step, const DialogueSink& dialogues);

// Steps 1 to 19 in order, calling progress(step) after each.
void loadAllTables(LMMemData& data, const DialogueSink& dialogues,
                   const std::function<void(int step)>& progress);
