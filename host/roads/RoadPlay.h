#pragma once
// What a road's steps see of the game and do to it: the running scene and
// the in-game panel showing, taps through the director's touch dispatcher
// like a finger's (each followed by half a second's pause; a message
// without buttons, which would take the tap for its own close, is tapped
// away first), the player's lines (on the terminal and in the road's log)
// and the screens a step finds outside the panels (popups), which are told
// like the panels.
#include <functional>
#include <string>

#include "SceneWalk.h"
#include "trestle/base/Geometry.h"

namespace trestle {
class Node;
class Scene;
class TextInput;
}  // namespace trestle
class CMenuUi;

class RoadPlay {
 public:
  using Printer = std::function<void(const std::string&)>;
  // A screen found by a step (its class): told like the panels.
  using ScreenTold = std::function<void(const std::string&)>;
  static constexpr unsigned long kFramesBetweenTaps = 30;

  RoadPlay(Printer print, ScreenTold screen) : m_print(std::move(print)), m_screen(std::move(screen)) {}

  // Called by the player before each look.
  void setFrame(unsigned long frameNumber) { m_frame = frameNumber; }
  bool pausing() const { return m_frame < m_resume; }

  bool revive = true;  // the campaign fight's felled card is revived

  trestle::Scene* scene() const;
  // The running scene as the root of the lookups.
  trestle::Node* root() const;
  // The in-game panel showing, -1 without one.
  int showing() const;
  template <class T>
  T* find() const {
    return findFirst<T>(root());
  }
  // The panel of class T when panel `id` shows.
  template <class T>
  T* panel(int id) const {
    return showing() == id ? find<T>() : nullptr;
  }

  // "player: <says>", then a finger on the node's centre (or a point).
  void tap(const trestle::Node* node, const std::string& says);
  void tapAt(trestle::Point world, const std::string& says);
  // A point of the node's own space (from its lower-left corner).
  void tapIn(const trestle::Node* node, trestle::Point local, const std::string& says);
  // A point of the node's box that no button or menu item of the scene
  // covers (other than the node's own), the first from its left; false
  // when it shows nowhere.
  bool tapWhereShown(const trestle::Node* node, const std::string& says);
  // The same for a box of the node's own space (a strip of it).
  bool tapWhereShown(const trestle::Node* node, trestle::Rect box, const std::string& says);
  // A tap where the field shows (which opens its keyboard), then `text`
  // typed into it as the keyboard would; false when it shows nowhere.
  bool typeInto(trestle::TextInput* field, const std::string& text, const std::string& says);
  // A finger down on one node, moved in a few steps, up on the other.
  void drag(const trestle::Node* from, const trestle::Node* to, const std::string& says);
  // The item `tag` of a menu, when it is there; false when not.
  bool tapItem(const CMenuUi* menu, int tag, const std::string& says);
  // The showing panel's header button (0 left, 2 right); false when its
  // header has none.
  bool tapHeader(int tag, const std::string& says);
  // The in-game scene's bottom bar button `tag` (0 home ... 5 system);
  // false while the bar is hidden (on the hub).
  bool tapBottomBar(int tag, const std::string& says);
  // The hub's button `tag`, the panorama moved first when it is off the
  // screen (that move is a step of its own: false meanwhile).
  bool tapHubButton(int tag, const std::string& says);

  // The first menu under `root` other than a panel's header with an item
  // `tag`, null when none.
  static CMenuUi* menuWith(trestle::Node* root, int tag);
  // Taps that item; false when there is none.
  bool tapMenuItemIn(trestle::Node* root, int tag, const std::string& says);

  void say(const std::string& says);
  // Every request sent has had its reply and the pump has taken it: the
  // client writes nothing, holds no reply, owes none to its last write nor
  // to a request it keeps for resending.
  static bool answered();
  void pause(unsigned long frames) { m_resume = m_frame + frames; }
  // A screen outside the panels shows (once per showing is the step's
  // business).
  void screenShown(const std::string& shownClass);

 private:
  // A finger down and up at once.
  void touch(trestle::Point world);
  void closeMessages();

  Printer m_print;
  ScreenTold m_screen;
  unsigned long m_frame = 0;
  unsigned long m_resume = 0;
};

trestle::Point centreOf(const trestle::Node* node);
