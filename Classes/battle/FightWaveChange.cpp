// A wave's timeline over frames. Building it and freeing the last wave's
// take several frames' worth of time for a large record, so the first
// wave (from the scene's entry) and every later one (from its record)
// build a few rounds a frame, and the old parts go a batch a frame. The
// wave opens with a pause, so its start a few frames later shows nothing
// different.
#include <algorithm>

#include "battle/FightLayer.h"
#include "trestle/actions/Action.h"

void FightLayer::beginWaveChange() {
  // The old parts outlive their sequence here, to be freed from the next
  // frame on instead of all at once now.
  for (auto& part : m_parts) m_retired.push_back(std::move(part));
  m_parts.clear();
  beginTimeline();
  m_roundsBuilt = 0;
  if (!m_waveChanging) schedule(trestle::timer(&FightLayer::waveChangeFrame));
  m_waveChanging = true;
  waveChangeFrame(0);
}

void FightLayer::waveChangeFrame(float) {
  const int rounds = roundsOfWave();
  if (m_roundsBuilt < rounds) {
    const int to = std::min(rounds, m_roundsBuilt + kRoundsPerFrame);
    buildRounds(m_roundsBuilt, to);
    m_roundsBuilt = to;
    if (to == rounds) finishTimeline();
  } else if (!m_timeline) {
    finishTimeline();  // a wave without rounds
  }
  const size_t freed = std::min(m_retired.size(), kPartsFreedPerFrame);
  m_retired.erase(m_retired.end() - static_cast<std::ptrdiff_t>(freed), m_retired.end());
  if (m_timeline && m_retired.empty()) endWaveChange();
}

void FightLayer::endWaveChange() {
  if (m_waveChanging) unschedule(trestle::timer(&FightLayer::waveChangeFrame));
  m_waveChanging = false;
}
