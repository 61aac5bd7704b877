#pragma once
// What the demo's game server remembers of the player between requests:
// only what a later reply must agree with.
namespace testsupport {

struct DemoWorldState {
  bool revived = false;  // the felled card came back before the second wave
};

}  // namespace testsupport
