#pragma once
// The story dialogues read from "data/TalkInfo.xml" during the start
// screen's loading pass, shared by every dialogue layer for the rest of the
// run. The loading pass replaces the whole list; readers look dialogues up
// by door key. Main thread only.
#include <vector>

#include "core/StoryRecords.h"

std::vector<TalkInfo>& storyDialogueList();
