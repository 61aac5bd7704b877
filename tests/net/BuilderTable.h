#pragma once
// The table form of the request builder tests: one case per builder call,
// with the exact payload it must queue and whether the client keeps it for
// a resend. Requests are taken from an unstarted TCP client's queue; the
// expected payloads are written with the peer's own writer, apart from the
// client's request buffer.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "support/PeerBytes.h"
#include "trestle/testing/HeadlessTest.h"

namespace buildertest {

using testsupport::Bytes;
using testsupport::PayloadWriter;

struct BuilderCase {
  const char* name;
  std::function<void()> build;
  Bytes expected;  // empty: nothing is sent
  bool kept;
};

// The command id and 32-bit fields.
PayloadWriter ids(int command, std::initializer_list<int> values);

// A fresh player state and TCP client per test.
class BuilderTest : public trestle::HeadlessTest {
 protected:
  void TearDown() override;
};

class BuilderTableTest : public BuilderTest, public ::testing::WithParamInterface<BuilderCase> {
 protected:
  // Runs the case's builder and checks what was queued: nothing, or exactly
  // one send of the expected bytes, kept as the case says.
  void expectQueued();
};

std::string builderCaseName(const ::testing::TestParamInfo<BuilderCase>& info);
void PrintTo(const BuilderCase& c, std::ostream* os);

}  // namespace buildertest
