#include "FramePacer.h"

#include <thread>

#include "SteppedClock.h"
#include "trestle/base/Clock.h"

namespace {

std::chrono::steady_clock::duration seconds(double value) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(value));
}

}  // namespace

FramePacer::FramePacer(bool unpaced, std::function<Link()> link)
    : m_link(std::move(link)), m_interval(seconds(kFrameSeconds)), m_silenceLimit(seconds(kSilenceSeconds)) {
  if (!unpaced) return;
  // From the whole second of the start: the game's timers count whole
  // seconds, and so fall on the same frames on every run.
  constexpr int64_t kMicrosPerSecond = 1000000;
  const int64_t start = trestle::SystemClock().nowMicros() / kMicrosPerSecond * kMicrosPerSecond;
  m_stepped = std::make_unique<SteppedClock>(start);
  trestle::Clock::install(m_stepped.get());
}

FramePacer::~FramePacer() {
  if (m_stepped) trestle::Clock::install(nullptr);
}

double FramePacer::beforeFrame() {
  const auto now = Clock::now();
  if (m_stepped) {
    waitForLink();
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

void FramePacer::waitForLink() {
  const Link link = m_link();
  if (link.settled || !link.sameSteps(m_seen)) m_silence = Clock::duration::zero();
  m_seen = link;
  if (link.settled || m_silence >= m_silenceLimit) return;
  // The steps are the frames' doing: during the wait only the link
  // settling is news.
  const auto start = Clock::now();
  const auto until = start + m_interval;
  while (Clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    if (m_link().settled) {
      m_silence = Clock::duration::zero();
      return;
    }
  }
  m_silence += Clock::now() - start;
}

void FramePacer::afterFrame() {
  if (m_stepped) return;
  std::this_thread::sleep_until(m_next);
  m_next += m_interval;
  if (m_next < Clock::now()) m_next = Clock::now() + m_interval;
}
