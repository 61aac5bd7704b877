/*
 * Serves the player's mail from world.mail: pages of headers, attachments shown and taken, mails
 * deleted. Requests about one mail find it by the first integer of their body; a missing or
 * unknown id gives an empty attachment reply or a result of 0, while a deletion answers 1 either
 * way. Sending answers 1 and stores nothing.
 */
#include "support/DemoMailReplies.h"

#include <algorithm>

#include "support/DemoRequests.h"
#include "support/DemoWorldState.h"
#include "support/SessionPayloads.h"

namespace testsupport {

namespace {

// A 325-byte header: a mail unread, seven days left.
void putHeader(PayloadWriter& w, const DemoMail& m) {
  // 36 bytes here and 289 in the next row make the 325.
  w.i32(m.mailId).i32(m.senderId).zeros(6).u8(0).i32(7).raw(fixedText("2026-12-29 09:30", 17));
  w.raw(fixedText(m.sender, 28)).i32(0xFFFFFF).u8(0).raw(fixedText(m.text, 256));
}

int mailIdOf(const Bytes& request) {
  const std::vector<int> ints = requestInts(request);
  return ints.empty() ? -1 : ints[0];
}

// The pointer leads into world.mail, so it must not be used after a mail is added or erased.
DemoMail* mailOf(DemoWorldState& world, const Bytes& request) {
  const int id = mailIdOf(request);
  auto at = std::find_if(world.mail.begin(), world.mail.end(), [id](const DemoMail& m) { return m.mailId == id; });
  return at == world.mail.end() ? nullptr : &*at;
}

}  // namespace

bool answerMail(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out) {
  switch (command) {
    case 60000: {  // a page (from 1) of `size` headers, after the total
      const size_t page = request.size() > 4 && request[4] > 0 ? request[4] : 1;
      const size_t size = request.size() > 5 ? request[5] : 0;
      PayloadWriter w(60001);
      w.i32(static_cast<long long>(world.mail.size()));
      // With 23 mails and a size of 10, page 3 covers indexes 20 to 22; a page past the end or a
      // size of 0 gives just the total.
      for (size_t i = (page - 1) * size; i < world.mail.size() && i < page * size; ++i) putHeader(w, world.mail[i]);
      out.push_back(w.bytes());
      return true;
    }
    case 60002: {  // the attachment, if any
      PayloadWriter w(60003);
      if (const DemoMail* m = mailOf(world, request); m && m->attachmentType != 0)
        w.i32(m->mailId).u8(m->attachmentType).i32(0).u8(0).i32(m->attachmentCount).u8(m->taken ? 1 : 0).u8(0);
      out.push_back(w.bytes());
      return true;
    }
    case 60004: {  // deleted; the client reads nothing of the reply
      const int id = mailIdOf(request);
      world.mail.erase(std::remove_if(world.mail.begin(), world.mail.end(),
                                      [id](const DemoMail& m) { return m.mailId == id; }),
                       world.mail.end());
      out.push_back(PayloadWriter(60005).u8(1).bytes());
      return true;
    }
    case 60006:  // sent
      out.push_back(PayloadWriter(60007).u8(1).bytes());
      return true;
    case 60008: {  // the attachment taken (1), or none to take (0)
      DemoMail* m = mailOf(world, request);
      // An attachment can be taken once: a second request for the same mail finds `taken` set and
      // gets 0.
      const bool takes = m && m->attachmentType != 0 && !m->taken;
      if (takes) m->taken = true;
      out.push_back(PayloadWriter(60009).u8(takes ? 1 : 0).bytes());
      return true;
    }
    default:
      return false;
  }
}

}  // namespace testsupport
