#pragma once
// Socket errors and the transport failure each stands for. Errors are told
// apart by category as well as value: on this system resolver (netdb,
// addrinfo) and miscellaneous errors reuse the numbers of errno values.
#include <boost/system/error_code.hpp>

namespace sdk::phy {

enum class TcpErrorCondition {
  none,
  permission_denied,
  operation_aborted,
  try_again,
  not_a_socket,
  operation_not_supported,
  address_in_use,
  network_down,
  network_unreachable,
  network_reset,
  connection_aborted,
  connection_reset,
  already_connected,
  not_connected,
  shut_down,
  timed_out,
  connection_refused,
  host_unreachable,
  host_not_found,
  host_not_found_try_again,
  end_of_stream,
  unknown,
};

TcpErrorCondition classify_socket_error(const boost::system::error_code& error);

// Raises the transport exception that stands for the condition. Returns for
// none, address_in_use, connection_aborted (the caller reconnects) and unknown.
void raise_for_condition(TcpErrorCondition condition);

}  // namespace sdk::phy
