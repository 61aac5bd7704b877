// The hand-over of transition records between panels of the multiplexer.
#include <gtest/gtest.h>

#include "ControlWorld.h"
#include "control/PanelSwitch.h"
#include "control/TransitionRecord.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"

namespace control_test {
namespace {

// A heap object a sender hands over as a pointer payload.
struct Counted {
  // The counter goes up on construction and down on destruction, so a payload that was deleted
  // brings it back to 0 while one that nobody freed leaves it at 1.
  Counted() { ++live; }
  ~Counted() { --live; }
  static int live;
};
int Counted::live = 0;

// A panel whose entry hook takes records from one sender id (or, with
// `baseHook`, leaves them to the node base's default hook).
class Receiver : public trestle::Layer {
 public:
  // The panel is returned autoreleased, so the caller owns no reference and a parent has to keep
  // it. The id -1 matches no sender id used here, which suits panels that are not meant to accept
  // anything.
  static Receiver* create(int acceptsId, bool baseHook = false) {
    auto* r = new Receiver;
    r->init();
    r->acceptsId_ = acceptsId;
    r->baseHook_ = baseHook;
    r->autorelease();
    return r;
  }
  // Notes what arrived, then gives up the record by exactly one route: the base hook or the
  // deletes below. Running both routes would free the same record twice.
  void onEnterTransitionStart(void* data) override {
    ++entries;
    // Noted before the base hook branch, so a record the default hook frees can still be compared
    // with the one sent.
    got = transitionRecordOf(data);
    // Read while the hook runs, because a look after the switch could not tell whether the store
    // was emptied before or after the call.
    storedDuringHook = getOnEnterTransitionData();
    if (baseHook_) {
      Layer::onEnterTransitionStart(data);
      return;
    }
    if (!got) return;
    // The copy has to come before the delete; the tests read id and payload from it once the
    // record is gone.
    gotRecord = *got;
    accepted = got->id == acceptsId_;
    // The payload is cast back to a pointer only when the test marked it as one. In the other
    // cases it is a plain number such as 7, and deleting that as an address would crash. It must
    // also happen while the record still exists.
    if (accepted && ownsPointerPayload) delete reinterpret_cast<Counted*>(got->payload);
    delete got;  // freed whether accepted or not
  }

  int entries = 0;
  TransitionRecord* got = nullptr;  // pointer value only, freed by now
  TransitionRecord gotRecord{-1, 0};
  void* storedDuringHook = nullptr;
  bool accepted = false;
  bool ownsPointerPayload = false;

 private:
  int acceptsId_ = -1;
  bool baseHook_ = false;
};

class TransitionRecordTest : public ControlWorld {
 protected:
  void SetUp() override {
    ControlWorld::SetUp();
    // The counter is static and outlives each test, so it starts again from 0 and a leak in one
    // test cannot fail the next.
    Counted::live = 0;
  }
  // Panels 0, 1, 2 in a multiplexer at tag 0 of the running scene; 0 shows.
  void build(Receiver* a, Receiver* b, Receiver* c) {
    // The order of adding gives the panel numbers passed to switchPanel: the first argument is 0,
    // then 1, then 2.
    mux = trestle::LayerMultiplexer::create(a);
    mux->addLayer(b);
    mux->addLayer(c);
    scene->addChild(mux, 0, kPanelMultiplexerTag);
  }
  trestle::LayerMultiplexer* mux = nullptr;
};

// One row of the hand-over table. expectReceived means that the receiver copied the record itself,
// so it is false for the default hook row although a record does arrive there.
struct HookCase {
  const char* what;
  bool senderStores;
  int receiverAccepts;
  bool baseHook;
  bool pointerPayload;
  bool expectReceived;
  bool expectAccepted;
};

class HandOverTable : public TransitionRecordTest, public ::testing::WithParamInterface<HookCase> {};

// Panel 0 stores a record on itself and switches to panel 1. Whatever the row, afterwards neither
// panel may hold a pointer and no payload object may be left alive.
TEST_P(HandOverTable, RecordMovesToTheIncomingPanelWhichFreesIt) {
  const HookCase& c = GetParam();
  Receiver* a = Receiver::create(-1);
  Receiver* b = Receiver::create(c.receiverAccepts, c.baseHook);
  b->ownsPointerPayload = c.pointerPayload;
  build(a, b, Receiver::create(-1));

  TransitionRecord* sent = nullptr;
  if (c.senderStores) {
    // The payload field carries either the address of a heap object or the number 7, so both kinds
    // travel through the same code.
    intptr_t payload = c.pointerPayload ? reinterpret_cast<intptr_t>(new Counted) : 7;
    sent = newTransitionRecord(0, payload);
    a->setOnEnterTransitionData(sent);  // a panel stores on itself, then switches
  }
  ASSERT_TRUE(switchPanel(1));

  EXPECT_EQ(b->entries, 1);
  // The condition groups as (expectReceived or baseHook), then picks sent or null. Only the
  // pointer value is compared, since the record has been freed by now. With nothing stored, the
  // expected value is null.
  EXPECT_EQ(b->got, c.expectReceived || c.baseHook ? sent : nullptr);
  EXPECT_EQ(b->storedDuringHook, nullptr) << "taken before the hook runs";
  EXPECT_EQ(a->getOnEnterTransitionData(), nullptr) << "the sender keeps no pointer";
  EXPECT_EQ(b->getOnEnterTransitionData(), nullptr);
  if (c.expectReceived) {
    EXPECT_EQ(b->gotRecord.id, 0);
    if (!c.pointerPayload) {
      EXPECT_EQ(b->gotRecord.payload, 7);
    }
  }
  EXPECT_EQ(b->accepted, c.expectAccepted);
  // This has force in the pointer payload row, where one Counted was made; the other rows never
  // create one.
  EXPECT_EQ(Counted::live, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HandOverTable,
    ::testing::Values(
        HookCase{"receiver accepting the sender gets id and payload", true, 0, false, false, true, true},
        HookCase{"receiver rejecting the id still frees it", true, 5, false, false, true, false},
        HookCase{"default hook frees a record given to it", true, -1, true, false, false, false},
        HookCase{"no record stored gives null", false, 0, false, false, false, false},
        HookCase{"accepted pointer payload is freed by the receiver", true, 0, false, true, true, true}),
    [](const auto& info) { return caseName(info.param.what); });

// A record is used up by one switch. C would accept id 1, the number of panel B, so a null there
// means that nothing was passed on.
TEST_F(TransitionRecordTest, AToBWithRecordThenBToCWithoutGivesCNull) {
  Receiver* a = Receiver::create(-1);
  Receiver* b = Receiver::create(0);
  Receiver* c = Receiver::create(1);
  build(a, b, c);
  TransitionRecord* sent = newTransitionRecord(0, 7);
  a->setOnEnterTransitionData(sent);
  ASSERT_TRUE(switchPanel(1));
  EXPECT_EQ(b->got, sent);
  EXPECT_TRUE(b->accepted);

  ASSERT_TRUE(switchPanel(2));  // B once received a record but stores none
  EXPECT_EQ(c->entries, 1);
  EXPECT_EQ(c->got, nullptr);
  EXPECT_EQ(currentPanelId(), 2);
}

// Two records compete: payload 1 is stored on the panel and payload 2 is given to the switch.
// Reading 2 in the receiver shows that the argument wins.
TEST_F(TransitionRecordTest, SwitchWithARecordReplacesAStaleOneAndHandsOnTheNew) {
  Receiver* a = Receiver::create(-1);
  Receiver* b = Receiver::create(0);
  build(a, b, Receiver::create(-1));
  a->setOnEnterTransitionData(newTransitionRecord(0, 1));  // stale: freed by the switch
  TransitionRecord* fresh = newTransitionRecord(0, 2);
  ASSERT_TRUE(switchPanel(1, fresh));
  EXPECT_EQ(b->got, fresh);
  EXPECT_EQ(b->gotRecord.payload, 2);
}

// The panel is in no multiplexer here, so clearing depends only on the node's own stored pointer.
// Repeating the call and passing null must both be harmless.
TEST_F(TransitionRecordTest, ClearFreesTheStoredRecordAndStoresNull) {
  Receiver* a = Receiver::create(-1);
  a->setOnEnterTransitionData(newTransitionRecord(3, 4));
  clearTransitionRecord(a);
  EXPECT_EQ(a->getOnEnterTransitionData(), nullptr);
  clearTransitionRecord(a);        // nothing stored: nothing happens
  clearTransitionRecord(nullptr);  // no node: nothing happens
}

TEST_F(TransitionRecordTest, NewRecordIsFilled) {
  TransitionRecord* r = newTransitionRecord(67, 2);
  EXPECT_EQ(r->id, 67);
  EXPECT_EQ(r->payload, 2);
  // The record was never stored or sent, so the test still owns it and frees it itself.
  delete r;
  static_assert(sizeof(TransitionRecord{}.payload) == sizeof(void*), "a pointer fits the payload");
}

}  // namespace
}  // namespace control_test
