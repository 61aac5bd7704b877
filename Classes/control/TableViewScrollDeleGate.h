#pragma once
// Told the index (position on the page) of every cell the paged table
// builds, also when it builds a cell again for a row it showed before.
class TableViewScrollDeleGate {
 public:
  virtual void tableSrollCallBack(int index) = 0;

 protected:
  ~TableViewScrollDeleGate() = default;
};
