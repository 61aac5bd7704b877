#include "entry/RandomName.h"

#include <cstdint>

#include "core/TimeNow.h"
#include "trestle/base/Random.h"

namespace {

constexpr int32_t kTimeModulus = 12345678;

// The draw plus the time term, wrapping in 32 bits as the old client's int
// arithmetic did; a sum that wrapped negative counts as 0.
uint32_t drawWithTime(int32_t timeTerm) {
  const uint32_t r = static_cast<uint32_t>(trestle::Random::current().next());
  const int32_t sum = static_cast<int32_t>(r + static_cast<uint32_t>(timeTerm));
  return sum < 0 ? 0u : static_cast<uint32_t>(sum);
}

std::string part(const std::map<int, std::string>& list, uint32_t draw) {
  if (list.empty()) return std::string();
  const uint32_t modulus = static_cast<uint32_t>(list.size()) - 1;
  // One entry: no range to draw from (the modulus would be 0).
  const uint32_t id = modulus == 0 ? 1u : draw % modulus + 1;
  auto it = list.find(static_cast<int>(id));
  return it == list.end() ? std::string() : it->second;
}

}  // namespace

std::string getRandName(const std::map<int, std::string>& surnames,
                        const std::map<int, std::string>& givenNames) {
  const int32_t timeTerm = getSecondNow() % kTimeModulus;
  const uint32_t a = drawWithTime(timeTerm);
  const uint32_t b = drawWithTime(timeTerm);
  return part(surnames, a) + part(givenNames, b);
}
