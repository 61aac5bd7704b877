#include "support/DemoSocialReplies.h"

#include "support/DemoWorldState.h"

namespace testsupport {

bool answerSocial(int command, const Bytes&, DemoWorldState&, std::vector<Bytes>& out) {
  switch (command) {
    case 50000:  // the friend list: none yet
      out.push_back(PayloadWriter(50001).bytes());
      return true;
    case 50004:  // a friend invitation: sent
      out.push_back(PayloadWriter(50005).u8(1).bytes());
      return true;
    case 60000:  // the mail list: no mail
      out.push_back(PayloadWriter(60001).i32(0).bytes());
      return true;
    default:
      return false;
  }
}

}  // namespace testsupport
