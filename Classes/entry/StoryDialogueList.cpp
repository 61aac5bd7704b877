/*
 * Builds the shared list on first call, so another file's static initialiser can bind to it.
 */
#include "entry/StoryDialogueList.h"

std::vector<TalkInfo>& storyDialogueList() {
  static std::vector<TalkInfo> list;
  return list;
}
