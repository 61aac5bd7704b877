/*
 * Holds the pointer to the installed back end and substitutes a shared do-nothing bridge while it
 * is null, so callers of instance() get a usable reference before any install().
 */
#include "trestle/services/JavaBridge.h"

#include <atomic>

namespace trestle {
namespace {

std::atomic<JavaBridge*> g_installed{nullptr};

JavaBridge& nullBridge() {
  static NullJavaBridge* b = new NullJavaBridge;
  return *b;
}

}  // namespace

JavaBridge& JavaBridge::instance() {
  JavaBridge* b = g_installed.load();
  return b ? *b : nullBridge();
}

void JavaBridge::install(JavaBridge* bridge) { g_installed.store(bridge); }

std::string JavaBridge::normaliseClassPath(const std::string& cls) {
  std::string out = cls;
  for (char& c : out)
    if (c == '.') c = '/';
  return out;
}

}  // namespace trestle
