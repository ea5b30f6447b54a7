#include "common/dlt645_request.h"

#include "common/numeric_tables.h"
#include "utils/hex_text.h"

namespace sdk::common {

Dlt645CommandRecord dlt645_request_to_command(const Dlt645RequestFields& request) {
  Dlt645CommandRecord record;
  if (request.payload) {
    record.data = sdk::utils::hex_pairs_to_bytes(*request.payload);
  }
  if (request.cmd_id) {
    record.data_identifier = sdk::utils::hex_pairs_to_bytes(*request.cmd_id);
  }
  // DL/T 645-2007 control field: function code in bits 0-4, then the
  // follow-up, abnormal-response and direction flags.
  const std::uint8_t control = dlt645_control_code(request.type);
  record.function_code = static_cast<std::uint8_t>(control & 0x1F);
  record.follow_up = (control & 0x20) != 0;
  record.abnormal_response = (control & 0x40) != 0;
  record.direction = (control & 0x80) != 0;
  return record;
}

}  // namespace sdk::common
