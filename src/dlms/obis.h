#pragma once
// OBIS logical names and the per-request attribute descriptor.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace sdk::dlms {

using ReplyBlocks = std::deque<std::vector<uint8_t>>;

class Obis {
 public:
  // "A.B.C.D.E.F"; not six pieces: DLMSErrorOBISMustHave6BytesException; a piece that
  // is not a decimal 0-255: the utils conversion exceptions.
  explicit Obis(const std::string& dotted);
  // Exactly six bytes, else DLMSErrorInvalidArgumentException.
  explicit Obis(const std::vector<uint8_t>& bytes);
  Obis(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e, uint8_t f);

  const std::array<uint8_t, 6>& bytes() const { return bytes_; }
  std::vector<uint8_t> to_vector() const { return {bytes_.begin(), bytes_.end()}; }
  std::string text() const;

 private:
  std::array<uint8_t, 6> bytes_{};
};

class CosemAttributeDescriptor {
 public:
  CosemAttributeDescriptor() = default;
  CosemAttributeDescriptor(uint16_t class_id, const Obis& logical_name, uint16_t index);

  uint16_t class_id() const { return class_id_; }
  uint16_t index() const { return index_; }
  void set_class_id(uint16_t class_id) { class_id_ = class_id; }
  void set_index(uint16_t index) { index_ = index; }

  void set_logical_name(const uint8_t* bytes, uint16_t n);
  std::vector<uint8_t> logical_name() const { return logical_name_; }
  // DlmsExceptionInvalidObisFormat unless the logical name is six bytes.
  std::string logical_name_text() const;

  void set_response_data(const uint8_t* bytes, uint16_t n);
  std::vector<uint8_t> response_data() const { return response_data_; }

  void push_reply_block(const std::vector<uint8_t>& block) { reply_blocks_.push_back(block); }
  ReplyBlocks& reply_blocks() { return reply_blocks_; }
  const ReplyBlocks& reply_blocks() const { return reply_blocks_; }

 private:
  uint16_t class_id_ = 0;
  uint16_t index_ = 0;
  std::vector<uint8_t> logical_name_;
  std::vector<uint8_t> response_data_;
  ReplyBlocks reply_blocks_;
};

}  // namespace sdk::dlms
