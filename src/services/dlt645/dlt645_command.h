#pragma once
// The generic DL/T 645 command of one call, apart from its gRPC surface: the
// link settings and the command from the request, the exchange, and the
// catch list that turns failures into reason codes.
#include <exception>
#include <string>

#include "dlt645/dlt645_client.h"
#include "protocols/dlt645_service.pb.h"
#include "services/runner/outcome.h"

namespace tvx::dlt645 {

// Address, attempts, time limit, then operator code and password when given.
// Attempts or a time limit outside 0 to 255 are refused (reason 4), never cut.
sdk::dlt645::Dlt645Settings make_settings(const Dlt645SettingsProto& request);

// The control byte of the command's function with the identifier and the
// payload as bytes (hex texts two digits a byte; a pair without a leading hex
// digit raises std::invalid_argument).
sdk::dlt645::Dlt645Request make_request(const Dlt645CommandParams& command);

// Runs the command and returns the reply text: the data after the identifier
// in upper-case hex, or "SUCCESS" when the answer had no data field. A write
// without payload bytes is refused (reason 4) before anything is sent.
std::string execute_command(sdk::dlt645::Dlt645Client& client, const sdk::dlt645::Dlt645Request& request);

// The service's catch list, in its fixed order.
runner::Outcome classify_dlt645_command(std::exception_ptr failure);

}  // namespace tvx::dlt645
