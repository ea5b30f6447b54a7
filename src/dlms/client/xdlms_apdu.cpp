#include "dlms/client/xdlms_apdu.h"

#include "dlms/client/ciphering.h"
#include "dlms/dlms_exception.h"

namespace sdk::dlms {

namespace {

void append_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::vector<std::uint8_t> head(std::uint8_t tag, std::uint8_t type, std::uint8_t invoke_id) {
  return {tag, type, invoke_id};
}

void append_optional(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& bytes) {
  out.push_back(bytes.empty() ? 0x00 : 0x01);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

void append_cosem_address(std::vector<std::uint8_t>& out, const CosemAttributeDescriptor& descriptor) {
  const std::vector<std::uint8_t> name = descriptor.logical_name();
  if (name.size() != 6 || descriptor.index() > 0xFF) throw DLMSErrorInvalidArgumentException();
  out.push_back(static_cast<std::uint8_t>(descriptor.class_id() >> 8));
  out.push_back(static_cast<std::uint8_t>(descriptor.class_id()));
  out.insert(out.end(), name.begin(), name.end());
  out.push_back(static_cast<std::uint8_t>(descriptor.index()));
}

std::vector<std::uint8_t> encode_get_request_normal(std::uint8_t invoke_id, const CosemAttributeDescriptor& descriptor,
                                                    const std::vector<std::uint8_t>& selective_access) {
  std::vector<std::uint8_t> out = head(kGetRequestTag, 0x01, invoke_id);
  append_cosem_address(out, descriptor);
  append_optional(out, selective_access);
  return out;
}

std::vector<std::uint8_t> encode_get_request_next(std::uint8_t invoke_id, std::uint32_t block_number) {
  std::vector<std::uint8_t> out = head(kGetRequestTag, 0x02, invoke_id);
  append_u32(out, block_number);
  return out;
}

std::vector<std::uint8_t> encode_set_request_normal(std::uint8_t invoke_id, const CosemAttributeDescriptor& descriptor,
                                                    const std::vector<std::uint8_t>& value) {
  std::vector<std::uint8_t> out = head(kSetRequestTag, 0x01, invoke_id);
  append_cosem_address(out, descriptor);
  out.push_back(0x00);  // no access selection
  out.insert(out.end(), value.begin(), value.end());
  return out;
}

std::vector<std::uint8_t> encode_set_request_first_block(std::uint8_t invoke_id,
                                                         const CosemAttributeDescriptor& descriptor,
                                                         const std::vector<std::uint8_t>& block) {
  std::vector<std::uint8_t> out = head(kSetRequestTag, 0x02, invoke_id);
  append_cosem_address(out, descriptor);
  out.push_back(0x00);  // no access selection
  out.push_back(0x00);  // not the last block
  append_u32(out, 1);
  append_axdr_length(out, block.size());
  out.insert(out.end(), block.begin(), block.end());
  return out;
}

std::vector<std::uint8_t> encode_set_request_block(std::uint8_t invoke_id, bool last_block, std::uint32_t block_number,
                                                   const std::vector<std::uint8_t>& block) {
  std::vector<std::uint8_t> out = head(kSetRequestTag, 0x03, invoke_id);
  out.push_back(last_block ? 0xFF : 0x00);
  append_u32(out, block_number);
  append_axdr_length(out, block.size());
  out.insert(out.end(), block.begin(), block.end());
  return out;
}

std::vector<std::uint8_t> encode_action_request_normal(std::uint8_t invoke_id,
                                                       const CosemAttributeDescriptor& descriptor,
                                                       const std::vector<std::uint8_t>& parameters) {
  std::vector<std::uint8_t> out = head(kActionRequestTag, 0x01, invoke_id);
  append_cosem_address(out, descriptor);
  append_optional(out, parameters);
  return out;
}

std::int32_t exception_response_code(std::uint8_t state_error, std::uint8_t service_error) {
  if (state_error == 0) {
    if (service_error == 1) return 20;
    if (service_error == 2) return 21;
    return 19;
  }
  if (state_error == 1 && service_error >= 1 && service_error <= 6) return 22 + service_error;
  return 22;
}

void raise_exception_response(const std::vector<std::uint8_t>& apdu) {
  if (apdu.empty() || apdu[0] != kExceptionResponseTag) return;
  if (apdu.size() < 3) throw DlmsException(kInvalidCommandId);
  throw DlmsException(exception_response_code(apdu[1], apdu[2]));
}

}  // namespace sdk::dlms
