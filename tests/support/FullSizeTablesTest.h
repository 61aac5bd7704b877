#pragma once
// A fixture whose asset root holds the full-size static-table data set
// (TableDataGenerator.h), with the game's log kept off stderr; the tables
// the test loaded are freed at its end.
#include <gtest/gtest.h>

#include "core/LMMemData.h"
#include "support/TableDataGenerator.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"
#include "trestle/testing/TempDir.h"

namespace testsupport {

class FullSizeTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trestle::FileSystem::resetForTests();
    trestle::FileSystem::instance().setAssetRoots({dir.path()});
    tablegen::writeFullSizeTables(dir.path());
    trestle::setLogToStderr(false);
  }
  void TearDown() override {
    LMMemData::destroyInstance();
    trestle::setLogToStderr(true);
    trestle::FileSystem::resetForTests();
  }
  trestle::TempDir dir{"tables"};
};

}  // namespace testsupport
