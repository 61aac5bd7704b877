#pragma once
// The page both card detail popups show (the own or table card, and
// another player's captain): an opaque black layer over the running scene
// that takes every touch at -128 and swallows it, so the panel beneath is
// inert. It holds the top bar, the portrait with the class plate and the
// vertical name, a vertical scroll pane with the banner (weapon, casting
// range, stars, the six values, the passive skill) and the source, order
// skill and union panels below it, the menu (upgrade, evolve, return and
// the introduction toggle) and the introduction page.
//
// The scroll pane starts with the banner (the container's top) in view.
// The page is built when the popup enters, from the CardFace the popup
// form filled in. The forms check beforehand that the base card is in the
// tables: a page without one would be a black screen with no button.
//
// Menu tags: 0 upgrade, 1 evolve (both only on the player's own card),
// 2 return (centred when alone), 3 the toggle (absent without an
// introduction). The toggle keeps the popup; every other tag closes it
// first, then the form acts on it (onButton).
#include <string>

#include "control/MenuDeleGate.h"
#include "trestle/nodes/ColorLayer.h"

class CMenuUi;
namespace trestle {
class ScrollPane;
class Sprite;
}  // namespace trestle

// What the page shows, filled by a popup form.
struct CardFace {
  static constexpr int kValues = 4;  // HP, attack, power, speed

  int baseCardId = -1;
  int starCode = 0;
  std::string levelText;
  std::string upgradeText;
  int values[kValues] = {0, 0, 0, 0};
  trestle::Color3 colours[kValues] = {{0, 255, 0}, {0, 255, 0}, {0, 255, 0}, {0, 255, 0}};
  int weaponId = -1;  // weapon table id; -1 the empty weapon slot
  // A weapon id the table lacks: the empty slot (true) or nothing.
  bool unknownWeaponAsEmpty = false;
  int orderSkillId = -1;
  bool growthControls = false;  // the upgrade, evolve and refine buttons
};

class CardDetailPage : public trestle::ColorLayer, public MenuDeleGate {
 public:
  static constexpr int kUpgradeTag = 0;
  static constexpr int kEvolveTag = 1;
  static constexpr int kReturnTag = 2;
  static constexpr int kToggleTag = 3;
  static constexpr const char* kTopImage = "ui/CardDetailTop.png";
  static constexpr const char* kBackImage = "ui/CardDetailBG.png";
  static constexpr const char* kBannerImage = "ui/DetailBanner.png";
  static constexpr const char* kDropImage = "ui/CardDetailDrop.png";
  static constexpr const char* kUnionImage = "ui/CardDetailUnion.png";
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kIntroImage = "ui/explain.png";
  static constexpr const char* kRefineImage = "succinct/SuccinctBtn.png";
  static constexpr const char* kShowIntroIcon = "menuIcon/MenuIntronduce.png";
  static constexpr const char* kShowPropertyIcon = "menuIcon/MenuProperty.png";
  static constexpr const char* kPortraitFormat = "card/ka_3_%d.png";

  CardDetailPage();

  // Whether the tables hold the base card a page would show.
  static bool baseCardKnown(int baseCardId);

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }
  void menuCallBack(trestle::Node* item, void* tag) override;

  const CardFace& face() const { return m_face; }
  bool introShown() const { return m_introShown; }
  CMenuUi* menu() const { return m_menu; }
  trestle::ScrollPane* scrollPane() const { return m_scroll; }
  trestle::Sprite* introPage() const { return m_intro; }
  trestle::Sprite* weaponIcon() const { return m_weaponIcon; }
  trestle::Sprite* refineButton() const { return m_refine; }

 protected:
  // A button other than the toggle, after the popup has left the scene.
  virtual void onButton(int /*tag*/) {}
  // Whether a touch falls on a node of the scroll container where the view
  // shows it (the node and its parents visible).
  bool hitsInScroll(const trestle::Node* node, const trestle::Touch* touch) const;
  void close();

  CardFace m_face;

 private:
  void buildPage();
  void buildBanner(trestle::Node* banner);
  void buildValues(trestle::Node* banner);
  void buildWeapon(trestle::Node* banner);
  void buildPassiveSkill(trestle::Node* banner);
  float buildPanels(trestle::Node* container, float top);
  void buildIntro();
  void buildMenu();

  bool m_introShown = false;
  bool m_hasIntro = false;
  CMenuUi* m_menu = nullptr;
  trestle::ScrollPane* m_scroll = nullptr;
  trestle::Sprite* m_intro = nullptr;
  trestle::Sprite* m_weaponIcon = nullptr;
  trestle::Sprite* m_refine = nullptr;
};
