#pragma once
// Plain xDLMS request encodings (logical-name referencing). Every number is
// most significant byte first; the attribute or method index is one byte.
#include <cstdint>
#include <vector>

#include "dlms/obis.h"

namespace sdk::dlms {

enum XdlmsTag : std::uint8_t {
  kGetRequestTag = 0xC0,
  kSetRequestTag = 0xC1,
  kActionRequestTag = 0xC3,
  kGetResponseTag = 0xC4,
  kSetResponseTag = 0xC5,
  kActionResponseTag = 0xC7,
  kGloGetRequestTag = 0xC8,
  kGloSetRequestTag = 0xC9,
  kGloActionRequestTag = 0xCB,
  kGloGetResponseTag = 0xCC,
  kGloSetResponseTag = 0xCD,
  kGloActionResponseTag = 0xCF,
  kExceptionResponseTag = 0xD8,
  kGeneralGloCipheringTag = 0xDB,
  kConfirmedServiceErrorTag = 0x0E,
};

// Class id, logical name, index. A logical name other than 6 bytes or an
// index above 255 raises DLMSErrorInvalidArgumentException.
void append_cosem_address(std::vector<std::uint8_t>& out, const CosemAttributeDescriptor& descriptor);

std::vector<std::uint8_t> encode_get_request_normal(std::uint8_t invoke_id, const CosemAttributeDescriptor& descriptor,
                                                    const std::vector<std::uint8_t>& selective_access);
std::vector<std::uint8_t> encode_get_request_next(std::uint8_t invoke_id, std::uint32_t block_number);
std::vector<std::uint8_t> encode_set_request_normal(std::uint8_t invoke_id, const CosemAttributeDescriptor& descriptor,
                                                    const std::vector<std::uint8_t>& value);
std::vector<std::uint8_t> encode_set_request_first_block(std::uint8_t invoke_id,
                                                         const CosemAttributeDescriptor& descriptor,
                                                         const std::vector<std::uint8_t>& block);
std::vector<std::uint8_t> encode_set_request_block(std::uint8_t invoke_id, bool last_block, std::uint32_t block_number,
                                                   const std::vector<std::uint8_t>& block);
std::vector<std::uint8_t> encode_action_request_normal(std::uint8_t invoke_id,
                                                       const CosemAttributeDescriptor& descriptor,
                                                       const std::vector<std::uint8_t>& parameters);

// Exception-response (D8 a b) to its DlmsException code.
std::int32_t exception_response_code(std::uint8_t state_error, std::uint8_t service_error);
// Raises the code of an exception response (6 when it is shorter than its
// three bytes); any other APDU passes. A meter may send one in place of any
// reply, the AARE included.
void raise_exception_response(const std::vector<std::uint8_t>& apdu);

}  // namespace sdk::dlms
