#include "support/PanelWorldParts.h"

#include <memory>

#include "control/TransitionRecord.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "net/link/TcpResponse.h"
#include "net/protocol/ReplyIndex.h"
#include "trestle/nodes/LayerMultiplexer.h"

namespace testsupport {

bool deliverReply(const Bytes& payload) {
  std::unique_ptr<CCTcpResponse> response(CCTcpResponse::makeRecv(
      reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size())));
  return ReplyIndex::game().dispatch(*response);
}

std::vector<Bytes> takeSentRequests() {
  std::vector<Bytes> out;
  while (CCTcpRequest* r = CCTcpClient::getInstance()->takeRequest()) {
    if (r->data && r->size > 0) out.emplace_back(r->data, r->data + r->size);
    delete r;
  }
  return out;
}

void switchWithRecord(trestle::LayerMultiplexer* panels, int id, int fromId, intptr_t payload) {
  trestle::Node* current = panels->getNodeById(panels->getCurrentLayerId());
  clearTransitionRecord(current);
  current->setOnEnterTransitionData(newTransitionRecord(fromId, payload));
  panels->switchTo(static_cast<unsigned>(id));
}

}  // namespace testsupport
