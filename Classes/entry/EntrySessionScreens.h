#pragma once
// The scenes the log-in and session replies open, and the plain text of a
// colour-markup broadcast, on the screen side: the in-game scene through
// its seam, the opening story and the role choice through the new-role
// screens, the markup through the toolkit's reader.
#include "net/seams/SessionScreens.h"

class EntrySessionScreens : public SessionScreens {
 public:
  void openInGameScene() override;
  void openStoryIntro() override;
  void openRoleChoice() override;
  std::string markupPlainText(const std::string& markup) override;
};
