/*
 * Forwards scene requests to the code that opens each scene, and reduces colour markup to its
 * text.
 */
#include "entry/EntrySessionScreens.h"

#include "control/CUbbAnalyser.h"
#include "entry/ChooseRoleLayer.h"
#include "entry/InGameSceneSeam.h"
#include "entry/NewTalkingLayer.h"

// The leading :: picks the free function; without it this method would call itself endlessly.
void EntrySessionScreens::openInGameScene() {
  ::openInGameScene();
}

void EntrySessionScreens::openStoryIntro() {
  NewTalkingLayer::openStoryIntro();
}

void EntrySessionScreens::openRoleChoice() {
  ChooseRoleLayer::openRoleChoice();
}

// Joins the runs in order, without their colours; no runs give an empty string.
std::string EntrySessionScreens::markupPlainText(const std::string& markup) {
  CUbbAnalyser reader(CUbbAnalyser::kWhite);
  const int runs = reader.Analyse(markup.c_str());
  std::string plain;
  for (int i = 0; i < runs; ++i) {
    if (const ColorString* run = reader.GetString(i)) plain += run->text;
  }
  return plain;
}
