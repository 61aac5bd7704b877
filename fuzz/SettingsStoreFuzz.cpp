// The settings store's file and its writer. Byte 0 picks the half:
//   even: the rest is "settings.store" as found at start; what the reader
//         keeps must encode to a file it reads back whole, undamaged;
//   odd:  the rest drives the writer: up to eight short settings of
//         fuzzer-chosen bytes are set, and whatever the store then holds
//         must be a file its reader takes whole. The entry and file limits
//         are the unit tests' (values of a mebibyte would take the run's
//         time away from the reader).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/services/KeyValueStore.h"

using fuzzsupport::check;
using trestle::KeyValueStore;

namespace {

constexpr int kMaxSettings = 8;

void checkReadsBackWhole(const KeyValueStore::Map& values) {
  const std::string file = KeyValueStore::encode(values);
  check(file.size() <= KeyValueStore::kMaxFileBytes);
  bool damaged = true;
  check(KeyValueStore::decode(file, &damaged) == values);
  check(!damaged);
}

void readFile(const uint8_t* data, size_t size) {
  trestle::FileSystem& files = trestle::FileSystem::instance();
  KeyValueStore::resetForTests();
  KeyValueStore& store = KeyValueStore::instance();
  if (!files.write(store.filePath(), data, size)) return;
  const KeyValueStore::Map read = store.snapshot();
  bool damaged = false;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  check(read == KeyValueStore::decode(bytes.substr(0, KeyValueStore::kMaxFileBytes), &damaged));
  checkReadsBackWhole(read);
}

void drive(const uint8_t* data, size_t size) {
  KeyValueStore::resetForTests();
  KeyValueStore& store = KeyValueStore::instance();
  store.setPersistent(false);
  FuzzedDataProvider in(data, size);
  for (int i = 0; i < kMaxSettings && in.remaining_bytes() > 0; ++i) {
    const std::string key = in.ConsumeRandomLengthString(16);
    const std::string value = in.ConsumeRandomLengthString(64);
    const bool stored = store.setString(key, value);
    check(stored == (store.raw(key) == value));
  }
  checkReadsBackWhole(store.snapshot());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::quiet();
  fuzzsupport::writableDirectory();
  if (size < 1) return 0;
  if (data[0] & 1) {
    drive(data + 1, size - 1);
  } else {
    readFile(data + 1, size - 1);
  }
  return 0;
}
