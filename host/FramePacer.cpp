#include "FramePacer.h"

#include <thread>

#include "SteppedClock.h"
#include "trestle/base/Clock.h"

FramePacer::FramePacer(bool unpaced, std::function<bool()> settled)
    : m_settled(std::move(settled)),
      m_interval(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds))) {
  if (!unpaced) return;
  m_stepped = std::make_unique<SteppedClock>(trestle::SystemClock().nowMicros());
  trestle::Clock::install(m_stepped.get());
}

FramePacer::~FramePacer() {
  if (m_stepped) trestle::Clock::install(nullptr);
}

double FramePacer::beforeFrame() {
  const auto now = Clock::now();
  if (m_stepped) {
    const auto until = now + m_interval;
    while (!m_settled() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::microseconds(200));
    m_stepped->step();
    return kFrameSeconds;
  }
  if (!m_started) {  // the time before the first frame does not count
    m_started = true;
    m_last = now;
    m_next = now + m_interval;
  }
  double dt = std::chrono::duration<double>(now - m_last).count();
  if (dt > 0.25) dt = 0.25;
  m_last = now;
  return dt;
}

void FramePacer::afterFrame() {
  if (m_stepped) return;
  std::this_thread::sleep_until(m_next);
  m_next += m_interval;
  if (m_next < Clock::now()) m_next = Clock::now() + m_interval;
}
