#include "net/commands/FightAttempt.h"

#include "net/commands/BattleCommands.h"
#include "net/link/TcpClient.h"
#include "net/protocol/AnalyPackange.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/PanelAs.h"
#include "net/seams/FightFlag.h"
#include "net/seams/FightScreens.h"
#include "trestle/base/Log.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"

namespace FightAttempt {

namespace {

constexpr const char* kRecordTimer = "FightAttempt.record";
constexpr const char* kToastTimer = "FightAttempt.toast";

struct State {
  bool open = false;
  bool waitingForRecord = false;
  bool waveOwed = false;
  double waited = 0;  // seconds of the wait, unscaled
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

void recordLate();

void startTimer() {
  stopTimer();
  state().waited = 0;
  scheduler().schedule(
      nullptr, kRecordTimer,
      [](float dt) {
        // Counted unscaled: a fight played faster does not wait less.
        const float scale = scheduler().timeScale();
        state().waited += scale > 0 ? dt / scale : dt;
        if (state().waited + 1e-4 >= kRecordSeconds) recordLate();
      },
      0, false);
}

void close() {
  state() = State();
  stopTimer();
}

// The running fight, while it waits for its next wave; else null.
FightLayerReplies* waitingFight() {
  FightLayerReplies* fight = isFight ? FightScreens::current().runningFightLayer() : nullptr;
  return fight && fight->getBReiceData() ? fight : nullptr;
}

void recordLate() {
  State& s = state();
  if (!s.waitingForRecord && !s.waveOwed) return;
  if (s.waveOwed && !waitingFight()) {
    close();  // the fight went another way: nobody waits for the wave
    return;
  }
  if (s.waveOwed && AnalyPackange::watchesReply()) {
    // The pump's watchdog reconnects (and 40008 goes again) or closes by
    // itself; closing here as well would cut its reconnect short.
    startTimer();
    return;
  }
  trestle::log("FightAttempt: no battle record %g s after it was owed: the link is closed",
               static_cast<double>(kRecordSeconds));
  stopTimer();  // an owed wave waits on; the resume after the reconnect starts its wait over
  end(End::LinkLost);
  CCTcpClient::getInstance()->disconnect(false);
}

// The toast goes on the scene the fight leaves to, once that has replaced
// the fight scene (a scene change takes effect at the end of a frame).
void toastOnceTheFightHasLeft() {
  scheduler().schedule(
      nullptr, kToastTimer,
      [](float) {
        if (trestle::Director::instance().pendingScene()) return;
        scheduler().unschedule(nullptr, kToastTimer);
        reply::showToast(reply::kServerErrorText);
      },
      0, false);
}

// The owed wave will not come: the fight cannot go on.
void waveRefused() {
  close();
  FightLayerReplies* fight = waitingFight();
  if (!fight) return;
  trestle::log("FightAttempt: the next wave's record was refused: the fight leaves");
  fight->nextWaveRefused();
  toastOnceTheFightHasLeft();
}

}  // namespace

void begin() {
  close();
  state().open = true;
}

void entryAccepted() {
  if (!state().open) return;
  state().waitingForRecord = true;
  startTimer();
}

void fought() {
  close();
}

void waveAsked() {
  close();
  state().waveOwed = true;
  startTimer();
}

void recordRefused() {
  if (state().open)
    end(End::RecordRefused);
  else if (state().waveOwed)
    waveRefused();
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
  // 40008 is kept: the reconnect asks for the wave again.
  if (state().waveOwed) stopTimer();
  end(End::LinkLost);
}

void linkRestored() {
  if (!state().waveOwed) return;
  if (waitingFight())
    startTimer();
  else
    close();
}

bool isOpen() {
  return state().open;
}

bool waitsForRecord() {
  return state().waitingForRecord;
}

bool waitsForWave() {
  return state().waveOwed;
}

void reset() {
  close();
  scheduler().unschedule(nullptr, kToastTimer);
}

}  // namespace FightAttempt
