#pragma once
// One scale of a value bar's fill (BloodBar): to `scale` (0 empty, 1 full)
// in `seconds` (0: at once). The upgrade screens' level walks lay their
// bar animation out as a list of these.
struct BarStep {
  float scale = 0;
  float seconds = 0;
  bool operator==(const BarStep& o) const { return scale == o.scale && seconds == o.seconds; }
};
