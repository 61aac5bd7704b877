#pragma once
// What the card screens' tests share: rows of a paged table, taps on a
// row's body or on its card picture, header and menu presses, and the
// text of the message box, toast or prompt showing.
#include <string>
#include <vector>

#include "CardScreensWorld.h"
#include "control/GodsCard.h"
#include "control/MenuDeleGate.h"
#include "control/MessageBoxLayer.h"
#include "control/PageTableView.h"
#include "control/ToastLayer.h"
#include "trestle/base/RefArray.h"
#include "trestle/testing/NodeQuery.h"

namespace cardstest {

class CardsPanelTest : public CardScreensWorld {
 protected:
  static GodsCard* rowOf(PageTableView* table, unsigned i) {
    trestle::RefArray* rows = table ? table->rows() : nullptr;
    return rows && i < rows->count() ? dynamic_cast<GodsCard*>(rows->at(i)) : nullptr;
  }
  // The item ids the rows of the page showing were built for.
  static std::vector<int> rowIds(PageTableView* table) {
    std::vector<int> ids;
    for (unsigned i = 0; rowOf(table, i); ++i)
      ids.push_back(rowOf(table, i)->userCard() ? static_cast<int>(rowOf(table, i)->userCard()->nItemID)
                                                : -1);
    return ids;
  }
  void tapRow(PageTableView* table, unsigned i) {
    GodsCard* row = rowOf(table, i);
    ASSERT_NE(row, nullptr) << i;
    touch.tapNode(row);
    frames.step();
  }
  // A tap on the card picture at the row's left.
  void tapPicture(PageTableView* table, unsigned i) {
    GodsCard* row = rowOf(table, i);
    ASSERT_NE(row, nullptr) << i;
    const trestle::Rect r = trestle::NodeQuery::worldRect(row);
    touch.tap(trestle::Point(r.origin.x + 40, r.origin.y + r.size.height / 2));
    frames.step();
  }
  void press(MenuDeleGate* panel, int tag) {
    panel->menuCallBack(nullptr, menuTagArg(tag));
    frames.step();
  }
  // The texts of the message boxes on the scene, oldest first.
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (MessageBoxLayer* box : trestle::NodeQuery::findAll<MessageBoxLayer>(scene))
      out.push_back(box->text());
    return out;
  }
  static std::string textOf(ToastLayer* toast) {
    const std::vector<std::string> texts =
        toast ? trestle::NodeQuery::texts(toast) : std::vector<std::string>{};
    return texts.empty() ? "" : texts.front();
  }
};

}  // namespace cardstest
