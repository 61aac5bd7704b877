#pragma once
// One row of the fragment compose list: the fragment's name, owned / needed
// count, the silver cost, how many universal fragments a compose may use,
// and whether it can be composed (badge; a row that cannot is greyed).
//
// A fragment the table lacks draws the row background alone and is never
// composable.
#include "core/ItemRecords.h"
#include "core/tagFragInfo.h"
#include "trestle/nodes/Sprite.h"

class BaseChipCell : public trestle::Sprite {
 public:
  static constexpr const char* kRowImage = "ui/listBG.png";
  static constexpr const char* kNamePlate = "ui/nameBG.png";
  static constexpr const char* kCanImage = "ui/CanCompose.png";
  static constexpr const char* kCannotImage = "ui/NoCanCompose.png";

  // `frag` may be null; it is copied. `universalFirst` is kept, not used.
  void setFragInfo(const tagFragInfo& entry, const Frag* frag, bool universalFirst, int universalCount);
  void create();

  bool composable() const { return m_composable; }
  int usable() const { return m_usable; }
  bool hasFrag() const { return m_hasFrag; }

 private:
  tagFragInfo m_entry;
  Frag m_frag;
  bool m_hasFrag = false;
  bool m_universalFirst = true;
  int m_universal = 0;
  int m_usable = 0;
  bool m_composable = false;
};
