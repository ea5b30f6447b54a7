#pragma once
// Cancellation callbacks of one gRPC call: the transport asks before it
// waits on the link, so a client's cancellation ends the call at the next
// read or write.
namespace grpc {
class ServerContextBase;
}

#include "phy/phy.h"

namespace tvx::phy {

class PhyCallbackGrpc : public sdk::phy::PhyCallbacks {
 public:
  explicit PhyCallbackGrpc(grpc::ServerContextBase& context) : context_(context) {}
  // Raises sdk::phy::PhyExceptionCancelled once the client cancelled.
  bool check_cancelled() override;

 private:
  grpc::ServerContextBase& context_;
};

}  // namespace tvx::phy
