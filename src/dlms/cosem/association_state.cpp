#include "dlms/cosem/association_state.h"

#include <algorithm>

namespace sdk::dlms::cosem {

void DlmsAssociationState::reset_blocks() {
  get_last_block = 0;
  get_block_number = 0;
  set_value.clear();
  set_block_size = 0;
  set_block_counter = 1;
}

void DlmsAssociationState::prepare_set_value(const std::vector<std::uint8_t>& value, std::uint16_t block_size) {
  set_value = value;
  set_block_size = block_size;
}

std::vector<std::uint8_t> DlmsAssociationState::set_block(std::uint32_t k) const {
  if (k == 0 || set_block_size == 0) return {};
  const std::uint64_t start = std::uint64_t{k - 1} * set_block_size;
  if (start >= set_value.size()) return {};
  const std::uint64_t end = std::min<std::uint64_t>(start + set_block_size, set_value.size());
  return {set_value.begin() + static_cast<std::ptrdiff_t>(start), set_value.begin() + static_cast<std::ptrdiff_t>(end)};
}

void DlmsAssociationState::reset_association_fields() {
  stoc.clear();
  ctos.clear();
  expected_context_name = {};
  negotiated_conformance = {};
  server_system_title.clear();
  server_max_receive_pdu_size = 255;
  server_invocation_counter = 0;
  server_invocation_counter_seen = false;
  reset_blocks();
}

}  // namespace sdk::dlms::cosem
