#include "phy/tcp_socket_errors.h"

#include <boost/asio/error.hpp>
#include <cerrno>

#include "phy/phy_exceptions.h"

namespace sdk::phy {
namespace {

TcpErrorCondition classify_errno(int value) {
  switch (value) {
    case 0:
      return TcpErrorCondition::none;
    case EACCES:
    case EPERM:
      return TcpErrorCondition::permission_denied;
    case ECANCELED:
      return TcpErrorCondition::operation_aborted;
    case EAGAIN:
      return TcpErrorCondition::try_again;
    case ENOTSOCK:
      return TcpErrorCondition::not_a_socket;
    case EOPNOTSUPP:
      return TcpErrorCondition::operation_not_supported;
    case EADDRINUSE:
      return TcpErrorCondition::address_in_use;
    case ENETDOWN:
      return TcpErrorCondition::network_down;
    case ENETUNREACH:
      return TcpErrorCondition::network_unreachable;
    case ENETRESET:
      return TcpErrorCondition::network_reset;
    case ECONNABORTED:
      return TcpErrorCondition::connection_aborted;
    case ECONNRESET:
      return TcpErrorCondition::connection_reset;
    case EISCONN:
      return TcpErrorCondition::already_connected;
    case ENOTCONN:
      return TcpErrorCondition::not_connected;
    // A write after the peer went away fails with a broken pipe: the
    // connection is shut down as far as this end can tell.
    case EPIPE:
    case ESHUTDOWN:
      return TcpErrorCondition::shut_down;
    case ETIMEDOUT:
      return TcpErrorCondition::timed_out;
    case ECONNREFUSED:
      return TcpErrorCondition::connection_refused;
    case EHOSTUNREACH:
      return TcpErrorCondition::host_unreachable;
    default:
      return TcpErrorCondition::unknown;
  }
}

}  // namespace

TcpErrorCondition classify_socket_error(const boost::system::error_code& error) {
  namespace ae = boost::asio::error;
  if (!error) return TcpErrorCondition::none;
  const auto& category = error.category();
  if (category == ae::get_netdb_category()) {
    if (error.value() == ae::host_not_found) return TcpErrorCondition::host_not_found;
    if (error.value() == ae::host_not_found_try_again) {
      return TcpErrorCondition::host_not_found_try_again;
    }
    return TcpErrorCondition::unknown;
  }
  if (category == ae::get_misc_category()) {
    return error.value() == ae::eof ? TcpErrorCondition::end_of_stream : TcpErrorCondition::unknown;
  }
  if (category == boost::system::system_category() || category == boost::system::generic_category()) {
    return classify_errno(error.value());
  }
  return TcpErrorCondition::unknown;
}

void raise_for_condition(TcpErrorCondition condition) {
  switch (condition) {
    case TcpErrorCondition::permission_denied:
      throw PhyTcpExceptionPermissionDeniedForNetworkOperation();
    case TcpErrorCondition::operation_aborted:
      throw PhyTcpExceptionAsynchronousOperationAborted();
    case TcpErrorCondition::try_again:
      throw PhyTcpExceptionOperationNeedsToBeTriedAgain();
    case TcpErrorCondition::not_a_socket:
      throw PhyTcpExceptionOperationAttemptedOnADescriptorThatIsNotASocket();
    case TcpErrorCondition::operation_not_supported:
      throw PhyTcpExceptionRequestedOperationIsNotSupportedByTheSocket();
    case TcpErrorCondition::network_down:
      throw PhyTcpExceptionNetworkDown();
    case TcpErrorCondition::network_unreachable:
      throw PhyTcpExceptionNetworkIsUnreachable();
    case TcpErrorCondition::network_reset:
      throw PhyTcpExceptionNetworkDroppedOnReset();
    case TcpErrorCondition::connection_reset:
      throw PhyTcpExceptionServerMayHaveExceededTheMaximumOfConnections();
    case TcpErrorCondition::already_connected:
      throw PhyTcpExceptionIsAlreadyConnected();
    case TcpErrorCondition::not_connected:
      throw PhyTcpExceptionOperationAttemptedOnAnUnconnectedSocket();
    case TcpErrorCondition::shut_down:
      throw PhyTcpExceptionOperationWasAttemptedInASocketHasAlreadyBeenClosed();
    case TcpErrorCondition::timed_out:
      throw PhyExceptionTimeout();
    case TcpErrorCondition::connection_refused:
      throw PhyTcpExceptionServerRefusedConnection();
    case TcpErrorCondition::host_unreachable:
      throw PhyTcpExceptionHostIsUnreachable();
    case TcpErrorCondition::host_not_found:
      throw PhyTcpExceptionHostNotFound();
    case TcpErrorCondition::host_not_found_try_again:
      throw PhyTcpExceptionHostNotFoundTryAgain();
    case TcpErrorCondition::end_of_stream:
      throw PhyTcpExceptionSocketIsClosed();
    case TcpErrorCondition::none:
    case TcpErrorCondition::address_in_use:
    case TcpErrorCondition::connection_aborted:
    case TcpErrorCondition::unknown:
      return;
  }
}

}  // namespace sdk::phy
