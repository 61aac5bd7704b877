#pragma once
// What the chapter list hands to the stage list when a chapter is tapped:
// the payload of the transition record {2, ChapterChoice*}, made with new
// and freed by the stage list when it takes the record.
//
// Exactly one of the two is set: a campaign chapter (a row of the chapter
// table, which outlives every screen) or the id of an activity chapter,
// kept by value since the player's activity list is replaced by its
// next reply.
struct GameFB;

struct ChapterChoice {
  GameFB* chapter = nullptr;
  int activityCopyId = 0;
  bool activity = false;
};
