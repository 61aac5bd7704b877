// Builds without the test kit: no local servers, so no demo.
#include "DemoWorld.h"
#include "net/link/LinkConfig.h"

// Empty, but it must be complete before the destructor below, since unique_ptr deletes an Impl
// there.
struct DemoWorld::Impl {};

bool DemoWorld::available() {
  return false;
}
DemoWorld::DemoWorld(const LinkConfig&, std::string, Printer) {}
DemoWorld::~DemoWorld() = default;
bool DemoWorld::start(std::string* error) {
  *error = "this build has no demo (configure with the tests on)";
  return false;
}
std::string DemoWorld::webBase() const {
  return "";
}
int DemoWorld::loginPort() const {
  return 0;
}
void DemoWorld::frame() {}
// True, as no server exists that could have a reply on its way; a caller waiting for quiet goes on
// at once.
bool DemoWorld::linkSettled() const {
  return true;
}
bool DemoWorld::scriptDone() const {
  return false;
}
std::vector<int> DemoWorld::receivedCommands() const {
  return {};
}
void DemoWorld::stop() {}
