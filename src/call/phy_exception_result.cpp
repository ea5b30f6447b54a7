#include "call/phy_exception_result.h"

#include "phy/phy_exceptions.h"

namespace tvx::phy {
namespace {

using Result = tvx::PhyLayerException::Result;

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

struct ResultRow {
  bool (*matches)(const std::exception&);
  Result result;
};

const ResultRow result_rows[] = {
    {is_a<sdk::phy::PhyExceptionTimeout>, tvx::PhyLayerException::PHY_ERROR_TIMEOUT},
    {is_a<sdk::phy::PhyExceptionOpenError>, tvx::PhyLayerException::PHY_ERROR_COULD_NOT_OPEN},
    {is_a<PhyExceptionUnknownPhy>, tvx::PhyLayerException::PHY_ERROR_UNKNOWN_PHY},
    {is_a<PhyExceptionInvalidBaudrate>, tvx::PhyLayerException::PHY_ERROR_INVALID_BAUDRATE},
    {is_a<PhyExceptionInvalidBytesize>, tvx::PhyLayerException::PHY_ERROR_INVALID_BYTESIZE},
    {is_a<PhyExceptionInvalidParity>, tvx::PhyLayerException::PHY_ERROR_INVALID_PARITY},
    {is_a<PhyExceptionInvalidStopbits>, tvx::PhyLayerException::PHY_ERROR_INVALID_STOPBITS},
    {is_a<PhyExceptionInvalidFlowcontrol>, tvx::PhyLayerException::PHY_ERROR_INVALID_FLOWCONTROL},
    {is_a<sdk::phy::PhyExceptionCancelled>, tvx::PhyLayerException::PHY_ERROR_SERVICE_CANCELLED},
    {is_a<sdk::phy::PhyTcpExceptionServerMayHaveExceededTheMaximumOfConnections>,
     tvx::PhyLayerException::PHY_TCP_ERROR_SERVER_MAY_HAVE_EXCEEDED_MAX_CONNECTIONS},
    {is_a<sdk::phy::PhyTcpExceptionIsAlreadyConnected>, tvx::PhyLayerException::PHY_TCP_ERROR_IS_ALREADY_CONNECTION},
    {is_a<sdk::phy::PhyTcpExceptionServerRefusedConnection>,
     tvx::PhyLayerException::PHY_TCP_ERROR_SERVER_REFUSED_CONNECTION},
    {is_a<sdk::phy::PhyTcpExceptionConnectionWasAborted>, tvx::PhyLayerException::PHY_TCP_ERROR_CONNECTION_WAS_ABORTED},
    {is_a<sdk::phy::PhyTcpExceptionHostNotFound>, tvx::PhyLayerException::PHY_TCP_ERROR_HOST_NOT_FOUND},
    {is_a<sdk::phy::PhyTcpExceptionHostNotFoundTryAgain>,
     tvx::PhyLayerException::PHY_TCP_ERROR_HOST_NOT_FOUND_TRY_AGAIN},
    {is_a<sdk::phy::PhyTcpExceptionHostIsUnreachable>, tvx::PhyLayerException::PHY_TCP_ERROR_HOST_IS_UNREACHABLE},
    {is_a<sdk::phy::PhyTcpExceptionNetworkDown>, tvx::PhyLayerException::PHY_TCP_ERROR_NETWORK_DOWN},
    {is_a<sdk::phy::PhyTcpExceptionNetworkDroppedOnReset>,
     tvx::PhyLayerException::PHY_TCP_ERROR_NETWORK_DROPPED_ON_RESET},
    {is_a<sdk::phy::PhyTcpExceptionNetworkIsUnreachable>, tvx::PhyLayerException::PHY_TCP_ERROR_NETWORK_IS_UNREACHABLE},
    {is_a<sdk::phy::PhyTcpExceptionPermissionDeniedForNetworkOperation>,
     tvx::PhyLayerException::PHY_TCP_ERROR_PERMISSION_DENIED_FOR_NETWORK_OPERATION},
    {is_a<sdk::phy::PhyTcpExceptionOperationAttemptedOnAnUnconnectedSocket>,
     tvx::PhyLayerException::PHY_TCP_ERROR_OPERATION_ATTEMPTED_ON_AN_UNCONNECTED_SOCKET},
    {is_a<sdk::phy::PhyTcpExceptionOperationAttemptedOnADescriptorThatIsNotASocket>,
     tvx::PhyLayerException::PHY_TCP_ERROR_OPERATION_ATTEMPTED_ON_A_DESCRIPTION_THAT_IS_NOT_A_SOCKET},
    {is_a<sdk::phy::PhyTcpExceptionAsynchronousOperationAborted>,
     tvx::PhyLayerException::PHY_TCP_ERROR_ASYNCHRONOUS_OPERATION_ABORTED},
    {is_a<sdk::phy::PhyTcpExceptionRequestedOperationIsNotSupportedByTheSocket>,
     tvx::PhyLayerException::PHY_TCP_ERROR_REQUESTED_OPERATION_IS_NOT_SUPPORTED_BY_THE_SOCKET},
    {is_a<sdk::phy::PhyTcpExceptionOperationWasAttemptedInASocketHasAlreadyBeenClosed>,
     tvx::PhyLayerException::PHY_TCP_ERROR_OPERATION_WAS_ATTEMPTED_IN_A_SOCKET_HAS_ALREADY_BEEN_CLOSED},
    {is_a<sdk::phy::PhyTcpExceptionOperationNeedsToBeTriedAgain>,
     tvx::PhyLayerException::PHY_TCP_ERROR_OPERATION_NEEDS_TO_BE_TRIED_AGAIN},
};

}  // namespace

std::optional<Result> phy_layer_result(const std::exception& failure) {
  for (const auto& row : result_rows) {
    if (row.matches(failure)) return row.result;
  }
  return std::nullopt;
}

}  // namespace tvx::phy
