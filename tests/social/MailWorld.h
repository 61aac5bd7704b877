#pragma once
// A headless in-game scene for the mail screens and the game-master page:
// the running scene holds the panel multiplexer at tag 0 with the 67 panels
// of the panel map's builder (the mail list, the reader, the compose form
// and the game-master page are the real ones), the pictures they use are
// declared under the Strict policy, and replies go through the mail
// family's command index as the reply pump sends them. Requests are taken
// from the unstarted TCP client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GlobalUserData.h"
#include "core/MailRecords.h"
#include "core/UserInfoRecords.h"
#include "support/PeerBytes.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/testing/CaseName.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TouchInjector.h"

class ReplyIndex;
class ToastLayer;

namespace mailtest {

using testsupport::Bytes;
using testsupport::PayloadWriter;
using trestle::caseName;

// `text` padded with zeros to a field of n bytes (cut when longer).
Bytes field(const std::string& text, size_t n);

// One mail header as the list reply carries it (325 bytes).
struct Mail {
  int id = 1;
  int sender = 500;  // -1: the system
  int read = 0;
  int daysLeft = 7;
  std::string date = "2014-05-06 12:34";
  std::string name = "bob";  // GBK on the wire; ASCII reads the same
  int nameColor = 0x0000FF;
  std::string text = "hello";
};
Bytes mailRecord(const Mail& m);
// 60001: the server's total, then the headers.
Bytes mailList(int total, const std::vector<Mail>& mails);
// 60003: one attachment {mail id, type, item id, level, count, taken}.
Bytes mailDetail(int mailId, int type, int itemId, int count, int taken = 0);
// 60009 with a result.
Bytes claimReply(int result);

// The stand-in of every other panel: it notes the record each entry brings.
class RecordingPanel : public trestle::Layer {
 public:
  void onEnterTransitionStart(void* record) override;
  int entries = 0;
  int lastFrom = -1;  // the record's from-panel id, -1 for none
};

class MailWorld : public trestle::HeadlessTest {
 protected:
  static constexpr float kW = 720, kH = 1280;

  void SetUp() override;
  void TearDown() override;
  // The panel standing at `id` (creation reference held): here the mail
  // screens and the game-master page, elsewhere a RecordingPanel. A world
  // for other screens overrides it.
  virtual trestle::Layer* newPanel(int id);
  // The command index deliver() dispatches through: the mail replies here.
  virtual const ReplyIndex& replyIndex() const;

  // Switches to the panel (with a record when given) and steps a frame.
  void show(int id, int fromId = -1, long payload = 0);
  trestle::Node* panel(int id) const;
  template <class T>
  T* panelAs(int id) const {
    return dynamic_cast<T*>(panel(id));
  }
  int current() const;
  RecordingPanel* standIn(int id) const { return panelAs<RecordingPanel>(id); }
  // Holds mail headers without any panel seeing the reply.
  void hold(const std::vector<Mail>& mails, int total = -1);

  // Dispatches a payload (command id first) through the mail replies as
  // the pump does; false when no handler ran. The payload is copied into
  // an allocation of its exact size, so an over-read shows under the
  // address sanitizer.
  bool deliver(const Bytes& payload);
  // Requests queued since the last call, each as its payload.
  std::vector<Bytes> sent();
  // Texts of the toasts on the running scene (not on a panel).
  std::vector<std::string> sceneToastTexts() const;
  ToastLayer* sceneToast() const;
  // The user record: gold, card and weapon bag capacities.
  tagUserInfo& user();

  trestle::Scene* scene = nullptr;
  trestle::LayerMultiplexer* panels = nullptr;
  GlobalUserData* g = nullptr;
  trestle::TouchInjector touch{&frames};
};

// A request payload by hand: command id then fields.
inline Bytes request(int command) {
  return PayloadWriter(command);
}

}  // namespace mailtest
