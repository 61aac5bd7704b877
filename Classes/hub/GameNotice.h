#pragma once
// Panel 48, the game description page: a page of the game's web service
// ("/GameDesc.aspx" with the chosen zone's address and port in its query)
// shown in the app's native web view over the panel's frame. The view
// exists only while the panel shows.
#include <string>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "trestle/base/Geometry.h"

class GameNotice : public MainUi, public MenuDeleGate {
 public:
  static constexpr const char* kPage = "/GameDesc.aspx";
  static constexpr const char* kPlaceholder = "ui/explain.png";

  GameNotice();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  // The page's address: the web service, the page, and the stored zone's
  // address and port, each query value percent-encoded.
  static std::string pageAddress();
  // The last rectangle shown (design points, before the conversion).
  trestle::Rect pageBox() const { return m_pageBox; }

 private:
  trestle::Rect m_pageBox;
};
