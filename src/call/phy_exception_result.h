#pragma once
// The one table from transport failure classes to the reply's
// PhyLayerException.Result, for the handlers' catch lists.
#include <exception>
#include <optional>

#include "phy/phy_layer_messages.pb.h"

namespace tvx::phy {

// The Result that stands for the failure, or nothing when the failure is not
// one of the transport classes with a Result (PhyTcpExceptionSocketIsClosed
// among them): the handler then reports it as its generic failure.
std::optional<tvx::PhyLayerException::Result> phy_layer_result(const std::exception& failure);

}  // namespace tvx::phy
