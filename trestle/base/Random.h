#pragma once
// The randomness seam: the game draws its random numbers here (the
// lrand48 family), so tests can seed them or script them.
#include <cstdint>

namespace trestle {

class Random {
 public:
  virtual ~Random() = default;
  // A non-negative value in [0, 2^31), like lrand48().
  virtual long next() = 0;
  virtual void seed(long value) = 0;

  static Random& current();
  // Installs `random` (not owned); null restores the default generator.
  static void install(Random* random);
};

// Same sequence as lrand48/srand48, but with its own state.
class Rand48 : public Random {
 public:
  explicit Rand48(long seedValue = 0) { seed(seedValue); }
  long next() override;
  void seed(long value) override;

 private:
  uint64_t state_ = 0;
};

}  // namespace trestle
