/*
 * Routes the opening fight to the installed implementation, or to a function-local pump fallback
 * whenever the installed pointer is null.
 */
#include "entry/StoryFight.h"

#include "net/protocol/AnalyPackange.h"

namespace {

StoryFight*& installed() {
  static StoryFight* fight = nullptr;
  return fight;
}

}  // namespace

StoryFight& StoryFight::current() {
  static PumpStoryFight pump;
  StoryFight* fight = installed();
  return fight ? *fight : pump;
}

void StoryFight::install(StoryFight* fight) {
  installed() = fight;
}

void PumpStoryFight::playOpeningFight() {
  AnalyPackange::getInstance()->dealFightInfo();
}
