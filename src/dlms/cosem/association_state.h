#pragma once
// What one association knows of its server, and the block-transfer state of
// the request in progress.
#include <array>
#include <cstdint>
#include <vector>

namespace sdk::dlms::cosem {

struct DlmsAssociationState {
  // GET in blocks.
  std::uint8_t get_last_block = 0;
  std::uint32_t get_block_number = 0;  // last block received, sent back in GET-Request-Next
  // SET in blocks, numbered from 1.
  std::vector<std::uint8_t> set_value;
  std::uint16_t set_block_size = 0;
  std::uint32_t set_block_counter = 1;
  // Authentication and server identity.
  std::vector<std::uint8_t> stoc;
  std::vector<std::uint8_t> ctos;
  std::array<std::uint8_t, 7> expected_context_name{};
  std::array<std::uint8_t, 3> negotiated_conformance{};
  std::vector<std::uint8_t> server_system_title;
  std::uint16_t server_max_receive_pdu_size = 255;
  std::uint32_t server_invocation_counter = 0;
  // Set once a ciphered reply was accepted: later ones must carry a higher counter.
  bool server_invocation_counter_seen = false;

  void reset_blocks();
  void prepare_set_value(const std::vector<std::uint8_t>& value, std::uint16_t block_size);
  // Block k (from 1) of the SET value; empty once (k - 1) x size reaches its end.
  std::vector<std::uint8_t> set_block(std::uint32_t k) const;
  bool next_set_block_is_last() const { return set_block(set_block_counter + 1).empty(); }
  bool all_set_blocks_sent() const { return set_block(set_block_counter).empty(); }
  // Clears everything an association learnt (keeps nothing of the previous server).
  void reset_association_fields();
};

}  // namespace sdk::dlms::cosem
