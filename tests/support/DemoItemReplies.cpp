#include "support/DemoItemReplies.h"

#include <array>
#include <initializer_list>

#include "support/DemoWorldState.h"

namespace testsupport {

namespace {

// Fragment entries {entry id, table row, count} of the sample fragment
// tables: enough of the first card's to compose it, a few of others.
Bytes fragments(int reply, std::initializer_list<std::array<int, 3>> entries) {
  PayloadWriter w(reply);
  for (const auto& e : entries) w.i32(e[0]).i32(e[1]).i32(e[2]);
  return w.bytes();
}

}  // namespace

bool answerItems(int command, const Bytes&, DemoWorldState&, std::vector<Bytes>& out) {
  switch (command) {
    case 20024:
      out.push_back(fragments(20025, {{1, 1001, 9}, {2, 1003, 4}}));
      return true;
    case 20026:
      out.push_back(fragments(20027, {{1, 2001, 3}}));
      return true;
    default:
      return false;
  }
}

}  // namespace testsupport
