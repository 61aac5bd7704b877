/*
 * Keeps one process-wide pointer to the installed popups; while it is null, current() answers a
 * recording object created on first use.
 */
#include "net/seams/CardDetailScreens.h"

namespace {

CardDetailScreens* g_installed = nullptr;

}  // namespace

CardDetailScreens& CardDetailScreens::current() {
  static RecordingCardDetailScreens recording;
  return g_installed ? *g_installed : recording;
}

void CardDetailScreens::install(CardDetailScreens* screens) { g_installed = screens; }

bool CardDetailScreens::hasInstalled() { return g_installed != nullptr; }
