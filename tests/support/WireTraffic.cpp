/*
 * Drains the client's request queue into payload copies, and feeds a reply to the handlers without
 * a socket.
 */
#include "support/WireTraffic.h"

#include <memory>

#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "net/link/TcpResponse.h"
#include "net/protocol/ReplyIndex.h"
#include "support/ReplySeeds.h"

namespace testsupport {

std::vector<Bytes> takeSentPayloads() {
  std::vector<Bytes> out;
  // Ends at the first null. The request is deleted here, so its bytes are copied first.
  while (CCTcpRequest* r = CCTcpClient::getInstance()->takeRequest()) {
    if (r->type == CCTcpRequest::SEND_DATA_REQ && r->data && r->size > 0)
      out.emplace_back(r->data, r->data + r->size);
    delete r;
  }
  return out;
}

bool dispatchPayload(const ReplyIndex& families, const Bytes& payload) {
  // Recorded before the dispatch, so a payload that no handler takes is recorded too.
  recordReplySeed(payload);
  std::unique_ptr<CCTcpResponse> response(CCTcpResponse::makeRecv(
      reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size())));
  return families.dispatch(*response);
}

}  // namespace testsupport
