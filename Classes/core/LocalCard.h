#pragma once
// The per-player card flags: one byte per handbook card (handbook number n
// at position n - 1), 0x01 not yet seen, 0x02 seen. Kept in the writable
// directory as "%d.dat" (the user id) or "local.dat" before the user record
// exists, raw bytes without header; the file's length is the flag count.
#include <vector>

class LocalCard {
 public:
  static constexpr int kDefaultCount = 512;
  static constexpr unsigned char kNotSeen = 0x01;
  static constexpr unsigned char kSeen = 0x02;

  LocalCard() = default;
  LocalCard(const LocalCard&) = delete;
  LocalCard& operator=(const LocalCard&) = delete;

  // Loads the current player's file; a missing (or empty) file gives
  // kDefaultCount flags of kNotSeen.
  void initData();
  // Writes the flags to the current player's file.
  bool saveData();
  // Marks the base card seen when 1 <= its handbook number <= the flag count.
  void setCardOK(int cardId);
  // The card's flag; 0 (logged) for an unknown card or a number out of range.
  int getCardFlag(int cardId) const;

  int count() const { return static_cast<int>(flags_.size()); }
  const std::vector<unsigned char>& flags() const { return flags_; }

 private:
  std::vector<unsigned char> flags_;
};
