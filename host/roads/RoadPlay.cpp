/*
 * Finds things in the running scene and acts on them with made-up touches. The lookups by tag, by
 * header, by bar or by free spot end in tapAt, which clears plain messages, prints the player's
 * line, sends the touch and starts the pause. Those that may find nothing answer false without
 * tapping, so a step can return that answer and be asked again on a later frame. The pause only
 * sets the frame at which looking resumes; nothing here blocks.
 */
#include "roads/RoadPlay.h"

#include "control/CMenuUi.h"
#include "control/MainUi.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "hub/BaseScene.h"
#include "hub/MainMenuLayer.h"
#include "net/link/TcpClient.h"
#include "net/protocol/AnalyPackange.h"
#include "control/CCButton.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/TextInput.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"
#include "trestle/runtime/TouchDispatcher.h"

// The middle is taken in the node's own space and then converted, so it holds wherever the node's
// parents have been moved.
trestle::Point centreOf(const trestle::Node* node) {
  const trestle::Size size = node->contentSize();
  return node->convertToWorldSpace(trestle::Point(size.width / 2, size.height / 2));
}

trestle::Scene* RoadPlay::scene() const {
  return trestle::Director::instance().runningScene();
}

trestle::Node* RoadPlay::root() const {
  return scene();
}

int RoadPlay::showing() const {
  return currentPanelId();
}

void RoadPlay::say(const std::string& says) {
  // The printer is called unchecked and so must be set, while the screen callback may be left
  // empty.
  m_print("player: " + says);
}

void RoadPlay::screenShown(const std::string& shownClass) {
  if (m_screen) m_screen(shownClass);
}

namespace {

// Counts up with each touch made, so a new finger is not mistaken for an earlier one.
int g_nextTouchId = 1;

// Callers give world points, but a touch is made from view coordinates, hence the conversion.
trestle::RefPtr<trestle::Touch> touchAt(trestle::Point world) {
  trestle::Director& director = trestle::Director::instance();
  return trestle::RefPtr<trestle::Touch>(trestle::Touch::create(g_nextTouchId++, director.convertToView(world)));
}

}  // namespace

bool RoadPlay::answered() {
  const CCTcpClient* client = CCTcpClient::getInstance();
  return client->idle() && !client->hasResponse() && !AnalyPackange::s_waitingReply && client->keptCount() == 0;
}

void RoadPlay::touch(trestle::Point world) {
  trestle::RefPtr<trestle::Touch> touch = touchAt(world);
  trestle::TouchDispatcher& touches = trestle::Director::instance().touches();
  // Down and up go out in the same call with the same touch object, so no frame passes between
  // them.
  touches.began(touch.get());
  touches.ended(touch.get());
}

void RoadPlay::closeMessages() {
  // The messages are gathered before the first touch, so the tree is not walked while touches
  // change it.
  std::vector<ToastLayer*> toasts;
  findAll<ToastLayer>(root(), toasts);
  for (ToastLayer* toast : toasts) {
    // Questions must stay open: confirmPrompt taps their first button through tap, which passes
    // through here first.
    if (toast->button(1) || !toast->isClickRemove()) continue;  // a question, or not the player's to close
    say("closes the message");
    // Uses touch and not tapAt, which would call closeMessages again.
    touch(centreOf(toast->background() ? static_cast<const trestle::Node*>(toast->background()) : toast));
  }
}

// The messages go first because one still open would take the touch. A tap at frame 100 sets the
// resume frame to 130, so frames 101 to 129 are skipped and the steps look again at 130.
void RoadPlay::tapAt(trestle::Point world, const std::string& says) {
  closeMessages();
  say(says);
  touch(world);
  pause(kFramesBetweenTaps);
}

void RoadPlay::tapIn(const trestle::Node* node, trestle::Point local, const std::string& says) {
  tapAt(node->convertToWorldSpace(local), says);
}

namespace {

// A node counts as within itself, so a button that is the target does not cover itself.
bool within(const trestle::Node* node, const trestle::Node* root) {
  for (const trestle::Node* n = node; n; n = n->parent())
    if (n == root) return true;
  return false;
}

bool covers(const trestle::Node* other, trestle::Point world) {
  if (!other->isVisible() || !other->parent()) return false;
  // A bounding box is given in the parent's space, so the world point is converted there and not
  // into the node's own space.
  return other->boundingBox().containsPoint(other->parent()->convertToNodeSpace(world));
}

}  // namespace

bool RoadPlay::tapWhereShown(const trestle::Node* node, const std::string& says) {
  return tapWhereShown(node, trestle::Rect(trestle::Point(0, 0), node->contentSize()), says);
}

bool RoadPlay::tapWhereShown(const trestle::Node* node, trestle::Rect box, const std::string& says) {
  std::vector<trestle::MenuItem*> items;
  std::vector<CCButton*> buttons;
  findAll<trestle::MenuItem>(root(), items);
  findAll<CCButton>(root(), buttons);
  // Tries 15 points at half height, leaving out both edges. In a box 160 wide starting at 0 they
  // are x = 10, 20 and so on to 150.
  for (int step = 1; step < 16; ++step) {
    const trestle::Point at = node->convertToWorldSpace(trestle::Point(
        box.origin.x + box.size.width * static_cast<float>(step) / 16, box.origin.y + box.size.height / 2));
    bool covered = false;
    // Drawing order is not asked: an item outside the node that overlaps the point rules it out,
    // even if it lies beneath.
    for (const trestle::MenuItem* item : items) covered = covered || (!within(item, node) && covers(item, at));
    for (const CCButton* button : buttons) covered = covered || (!within(button, node) && covers(button, at));
    if (covered) continue;
    tapAt(at, says);
    return true;
  }
  return false;
}

bool RoadPlay::typeInto(trestle::TextInput* field, const std::string& text, const std::string& says) {
  // The text goes in only after the tap was made; a null or fully covered field gets neither.
  if (!field || !tapWhereShown(field, says)) return false;
  field->insertText(text.c_str(), text.size());
  return true;
}

void RoadPlay::drag(const trestle::Node* from, const trestle::Node* to, const std::string& says) {
  closeMessages();
  say(says);
  // Both ends are fixed before the finger goes down, so the path does not change if the dragged
  // node follows it.
  const trestle::Point start = centreOf(from);
  const trestle::Point end = centreOf(to);
  trestle::Director& director = trestle::Director::instance();
  trestle::RefPtr<trestle::Touch> touch = touchAt(start);
  trestle::TouchDispatcher& touches = director.touches();
  touches.began(touch.get());
  constexpr int kMoves = 4;
  // Four even moves, the last exactly on the target before the finger lifts. From x = 100 to 300
  // they are 150, 200, 250 and 300.
  for (int i = 1; i <= kMoves; ++i) {
    const float t = static_cast<float>(i) / kMoves;
    touch->moveTo(director.convertToView(
        trestle::Point(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t)));
    touches.moved(touch.get());
  }
  touches.ended(touch.get());
  pause(kFramesBetweenTaps);
}

void RoadPlay::tap(const trestle::Node* node, const std::string& says) {
  tapAt(centreOf(node), says);
}

bool RoadPlay::tapItem(const CMenuUi* menu, int tag, const std::string& says) {
  trestle::MenuItem* item = menu ? menu->getItemByTag(tag) : nullptr;
  if (!item) return false;
  tap(item, says);
  return true;
}

CMenuUi* RoadPlay::menuWith(trestle::Node* root, int tag) {
  std::vector<CMenuUi*> menus;
  findAll<CMenuUi>(root, menus);
  for (CMenuUi* menu : menus) {
    // Only when the root is itself a panel is there a header menu to skip. Its tags 0 and 2 could
    // otherwise be taken for an item of the panel's body.
    auto* owner = dynamic_cast<MainUi*>(root);
    if (owner && owner->headMenu() == menu) continue;
    if (menu->getItemByTag(tag)) return menu;
  }
  return nullptr;
}

bool RoadPlay::tapMenuItemIn(trestle::Node* root, int tag, const std::string& says) {
  return tapItem(menuWith(root, tag), tag, says);
}

bool RoadPlay::tapHeader(int tag, const std::string& says) {
  auto* scene = this->scene();
  auto* panels = scene ? scene->getChildByTag(kPanelMultiplexerTag) : nullptr;
  auto* multiplexer = dynamic_cast<trestle::LayerMultiplexer*>(panels);
  auto* panel = multiplexer ? dynamic_cast<MainUi*>(multiplexer->getNodeById(static_cast<unsigned>(showing())))
                            : nullptr;
  // A header without that button's caption has no such button.
  if (!panel || (tag == 0 && !panel->getLeftStr()) || (tag == 2 && !panel->getRight())) return false;
  return tapItem(panel->headMenu(), tag, says);
}

bool RoadPlay::tapBottomBar(int tag, const std::string& says) {
  trestle::Scene* scene = this->scene();
  trestle::Node* bar = scene ? scene->getChildByTag(BaseScene::kBottomBarTag) : nullptr;
  trestle::Node* menu = bar ? bar->getChildByTag(BaseScene::kBottomMenuTag) : nullptr;
  trestle::Node* button = menu ? menu->getChildByTag(tag) : nullptr;
  // The hub hides the bar: a finger where its button would be lands on
  // what the hub shows there (its chat line).
  if (!button || !bar->isVisible()) return false;
  // The bar's buttons may overlap, the later over the earlier: the finger
  // goes where this one shows, the first such point from its left edge.
  const trestle::Rect box = button->boundingBox();
  // The children are read from the last back to the button itself, so only the ones placed after
  // it can cover it. Boxes and test points are both in the menu's space; the point becomes a world
  // point only for the tap.
  const auto& siblings = menu->children();
  // For a button from x = 100 to 260 with a later one reaching to 135, the points 110, 120 and 130
  // are covered and 140 is tapped.
  for (int step = 1; step < 16; ++step) {
    const trestle::Point at(box.origin.x + box.size.width * static_cast<float>(step) / 16,
                            box.origin.y + box.size.height / 2);
    bool covered = false;
    for (size_t i = siblings.count(); i-- > 0;) {
      auto* other = static_cast<trestle::Node*>(siblings.at(i));
      if (other == button) break;
      if (other->isVisible() && other->boundingBox().containsPoint(at)) covered = true;
    }
    if (covered) continue;
    tapAt(menu->convertToWorldSpace(at), says);
    return true;
  }
  return false;
}

bool RoadPlay::tapHubButton(int tag, const std::string& says) {
  auto* hub = panel<MainMenuLayer>(PanelId::MainMenuLayer);
  CCButton* button = hub ? hub->button(tag) : nullptr;
  if (!button) return false;
  const trestle::Point at = centreOf(button);
  const float width = trestle::Director::instance().winSize().width;
  if (at.x < 0 || at.x > width) {
    say("scrolls the hub");
    // Passes the distance from the button's centre to the middle of the screen: on a width of 720,
    // a centre at 900 gives 360 - 900 = -540. Answering false makes the step ask again after the
    // pause and measure the button anew.
    hub->arrowMoveLayer(width / 2 - at.x, false);
    pause(kFramesBetweenTaps);
    return false;
  }
  tapAt(at, says);
  return true;
}
