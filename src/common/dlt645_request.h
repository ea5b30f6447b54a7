#pragma once
// Turns the generic DL/T 645 service's request into the command record the
// DL/T 645 protocol layer sends. The request message is not at hand here:
// its fields come in as Dlt645RequestFields (type as the FunctionCodeProto
// number, the optional texts as given), and a typed adapter over the message
// is added with its schema.
//
// The exception code lookup for the reply is dlt645_exception_result()
// in common/numeric_tables.h.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sdk::common {

struct Dlt645RequestFields {
  std::int32_t type = 0;               // FunctionCodeProto value
  std::optional<std::string> cmd_id;   // hex text of the data identifier
  std::optional<std::string> payload;  // hex text of the command payload
};

struct Dlt645CommandRecord {
  std::optional<std::vector<std::uint8_t>> data;
  std::optional<std::vector<std::uint8_t>> data_identifier;
  std::uint8_t function_code = 0;  // bits 0-4 of the control field
  bool follow_up = false;          // bit 5
  bool abnormal_response = false;  // bit 6
  bool direction = false;          // bit 7
};

// Hex texts go through sdk::utils::hex_pairs_to_bytes: an odd last character
// is dropped, and a pair that does not begin with a hex digit raises its
// std::invalid_argument, which passes out of this function.
Dlt645CommandRecord dlt645_request_to_command(const Dlt645RequestFields& request);

}  // namespace sdk::common
