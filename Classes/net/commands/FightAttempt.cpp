#include "net/commands/FightAttempt.h"

#include "net/commands/BattleCommands.h"
#include "net/link/TcpClient.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/PanelAs.h"
#include "trestle/base/Log.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"

namespace FightAttempt {

namespace {

constexpr const char* kRecordTimer = "FightAttempt.record";

struct State {
  bool open = false;
  bool waitingForRecord = false;
};

State& state() {
  static State s;
  return s;
}

trestle::Scheduler& scheduler() {
  return trestle::Director::instance().scheduler();
}

void stopTimer() {
  scheduler().unschedule(nullptr, kRecordTimer);
}

void close() {
  state() = State();
  stopTimer();
}

void recordLate() {
  if (!state().waitingForRecord) return;
  trestle::log("FightAttempt: no battle record %g s after the entry was accepted: the link is closed",
               static_cast<double>(kRecordSeconds));
  end(End::LinkLost);
  CCTcpClient::getInstance()->disconnect(false);
}

}  // namespace

void begin() {
  close();
  state().open = true;
}

void entryAccepted() {
  if (!state().open) return;
  state().waitingForRecord = true;
  scheduler().schedule(
      nullptr, kRecordTimer, [](float) { recordLate(); }, 0, false, 0, kRecordSeconds);
}

void fought() {
  close();
}

void end(End why) {
  if (!state().open) return;
  close();
  trestle::log("FightAttempt: ended without a fight (%d)", static_cast<int>(why));
  if (why == End::RecordRefused) reply::showToast(reply::kServerErrorText);
  if (auto* lineUp = panelAs<ConfirmArmyReplies>())
    lineUp->fightNotStarted();
  else if (auto* result = panelAs<BalanceUILayerReplies>())
    result->fightNotStarted();
}

void linkLost() {
  end(End::LinkLost);
}

bool isOpen() {
  return state().open;
}

bool waitsForRecord() {
  return state().waitingForRecord;
}

void reset() {
  close();
}

}  // namespace FightAttempt
