#include "services/gateway/gateway_handlers.h"

#include <cstdio>
#include <iostream>

#include "controller/gateway/gateway_errors.h"
#include "gateway/models/gateway_exceptions.pb.h"
#include "modbus/modbus_exceptions.h"
#include "phy/phy_layer_messages.pb.h"

namespace tvx::gateway {
namespace {

constexpr const char* kGatewayException = "gateway_exception";
constexpr const char* kPhyException = "std.phy_exception.result";

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

struct Row {
  bool (*matches)(const std::exception&);
  const char* field;
  int code;
};

using Phy = tvx::PhyLayerException;

// The device catch list, in order; the unlisted remainder is the last clause.
const Row kDeviceRows[] = {
    {is_a<sdk::phy::PhyExceptionTimeout>, kPhyException, Phy::PHY_ERROR_TIMEOUT},
    {is_a<tvx::phy::PhyExceptionUnknownPhy>, kGatewayException, GATEWAY_EXCEPTION_PHY},
    {is_a<sdk::modbus::ModbusErrorInvalidModbusParameters>, kGatewayException, GATEWAY_EXCEPTION_MODBUS_PHY},
    {is_a<GatewayErrorInvalidRecloserIndex>, kGatewayException, GATEWAY_EXCEPTION_MODBUS_PHY},
    {is_a<sdk::phy::PhyTcpExceptionServerMayHaveExceededTheMaximumOfConnections>, kPhyException,
     Phy::PHY_TCP_ERROR_SERVER_MAY_HAVE_EXCEEDED_MAX_CONNECTIONS},
    {is_a<sdk::phy::PhyTcpExceptionIsAlreadyConnected>, kPhyException, Phy::PHY_TCP_ERROR_IS_ALREADY_CONNECTION},
    {is_a<sdk::phy::PhyTcpExceptionConnectionWasAborted>, kPhyException, Phy::PHY_TCP_ERROR_CONNECTION_WAS_ABORTED},
    {is_a<sdk::phy::PhyTcpExceptionHostNotFound>, kPhyException, Phy::PHY_TCP_ERROR_HOST_NOT_FOUND},
    {is_a<sdk::phy::PhyTcpExceptionHostNotFoundTryAgain>, kPhyException, Phy::PHY_TCP_ERROR_HOST_NOT_FOUND_TRY_AGAIN},
    {is_a<sdk::phy::PhyTcpExceptionHostIsUnreachable>, kPhyException, Phy::PHY_TCP_ERROR_HOST_IS_UNREACHABLE},
    {is_a<sdk::phy::PhyTcpExceptionNetworkDown>, kPhyException, Phy::PHY_TCP_ERROR_NETWORK_DOWN},
    {is_a<sdk::phy::PhyTcpExceptionNetworkDroppedOnReset>, kPhyException, Phy::PHY_TCP_ERROR_NETWORK_DROPPED_ON_RESET},
    {is_a<sdk::phy::PhyTcpExceptionNetworkIsUnreachable>, kPhyException, Phy::PHY_TCP_ERROR_NETWORK_IS_UNREACHABLE},
    {is_a<sdk::phy::PhyTcpExceptionPermissionDeniedForNetworkOperation>, kPhyException,
     Phy::PHY_TCP_ERROR_PERMISSION_DENIED_FOR_NETWORK_OPERATION},
    {is_a<sdk::phy::PhyTcpExceptionOperationAttemptedOnAnUnconnectedSocket>, kPhyException,
     Phy::PHY_TCP_ERROR_OPERATION_ATTEMPTED_ON_AN_UNCONNECTED_SOCKET},
    {is_a<sdk::phy::PhyTcpExceptionOperationAttemptedOnADescriptorThatIsNotASocket>, kPhyException,
     Phy::PHY_TCP_ERROR_OPERATION_ATTEMPTED_ON_A_DESCRIPTION_THAT_IS_NOT_A_SOCKET},
    {is_a<sdk::phy::PhyTcpExceptionAsynchronousOperationAborted>, kPhyException,
     Phy::PHY_TCP_ERROR_ASYNCHRONOUS_OPERATION_ABORTED},
    {is_a<sdk::phy::PhyTcpExceptionRequestedOperationIsNotSupportedByTheSocket>, kPhyException,
     Phy::PHY_TCP_ERROR_REQUESTED_OPERATION_IS_NOT_SUPPORTED_BY_THE_SOCKET},
    {is_a<sdk::phy::PhyTcpExceptionOperationWasAttemptedInASocketHasAlreadyBeenClosed>, kPhyException,
     Phy::PHY_TCP_ERROR_OPERATION_WAS_ATTEMPTED_IN_A_SOCKET_HAS_ALREADY_BEEN_CLOSED},
    {is_a<sdk::phy::PhyTcpExceptionOperationNeedsToBeTriedAgain>, kPhyException,
     Phy::PHY_TCP_ERROR_OPERATION_NEEDS_TO_BE_TRIED_AGAIN},
};

const Row kTaskRows[] = {
    {is_a<tvx::phy::PhyExceptionUnknownPhy>, kGatewayException, GATEWAY_EXCEPTION_PHY},
    {is_a<sdk::modbus::ModbusErrorInvalidModbusParameters>, kGatewayException, GATEWAY_EXCEPTION_MODBUS_PHY},
};

template <std::size_t N>
const Row* find_row(const Row (&rows)[N], const std::exception& failure) {
  for (const Row& row : rows) {
    if (row.matches(failure)) return &row;
  }
  return nullptr;
}

// The last clause of both lists: the text and a newline on `stream`, flushed.
runner::Outcome unlisted(const std::exception& failure, std::ostream& stream) {
  stream << failure.what() << std::endl;
  return gateway_exception_outcome(UNKNOWN_GATEWAY_EXCEPTION);
}

}  // namespace

runner::Outcome gateway_exception_outcome(int code) { return runner::reply_code(kGatewayException, code); }

runner::Outcome classify_gateway_device(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    if (const Row* row = find_row(kDeviceRows, e)) return runner::reply_code(row->field, row->code);
    return unlisted(e, std::cout);
  } catch (...) {
    return runner::unexpected_error();
  }
}

runner::Outcome classify_gateway_task(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const tvx::ssh::SdkSshError& e) {
    return gateway_exception_outcome(ssh_error_to_gateway_exception(e.code));
  } catch (const GatewayErrorFib& e) {
    return gateway_exception_outcome(fib_error_to_gateway_exception(e.code));
  } catch (const FirmwareUpdateError& e) {
    return gateway_exception_outcome(firmware_update_error_to_gateway_exception(e.code));
  } catch (const std::exception& e) {
    if (const Row* row = find_row(kTaskRows, e)) return runner::reply_code(row->field, row->code);
    return unlisted(e, std::cerr);
  } catch (...) {
    return runner::unexpected_error();
  }
}

void wait_one_pass(const PassWait& wait) {
  const auto deadline = wait.clock->now() + wait.period;
  for (auto now = wait.clock->now(); now < deadline; now = wait.clock->now()) {
    wait.sleeper->sleep_for(std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
  }
}

int any_failure_code(const std::exception_ptr&) { return UNKNOWN_GATEWAY_EXCEPTION; }

int timeout_failure_code(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const sdk::phy::PhyExceptionTimeout&) {
    return GATEWAY_EXCEPTION_PHY_TIMEOUT;
  } catch (...) {
    return UNKNOWN_GATEWAY_EXCEPTION;
  }
}

}  // namespace tvx::gateway
