#include "call/phy_callback_grpc.h"

#include <grpcpp/server_context.h>

#include "phy/phy_exceptions.h"

namespace tvx::phy {

bool PhyCallbackGrpc::check_cancelled() {
  if (context_.IsCancelled()) throw sdk::phy::PhyExceptionCancelled();
  return false;
}

}  // namespace tvx::phy
