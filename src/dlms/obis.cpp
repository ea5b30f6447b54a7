#include "dlms/obis.h"

#include <fmt/format.h>

#include "dlms/dlms_exception.h"
#include "utils/number_text.h"
#include "utils/text_encoding.h"

namespace sdk::dlms {

Obis::Obis(const std::string& dotted) {
  auto pieces = utils::split_text(dotted, ".");
  if (pieces.size() != bytes_.size()) throw DLMSErrorOBISMustHave6BytesException();
  std::array<uint8_t, 6> parsed{};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    parsed[i] = utils::string_to_uint8(pieces[i], 255, 0);
  }
  bytes_ = parsed;
}

Obis::Obis(const std::vector<uint8_t>& bytes) {
  if (bytes.size() != bytes_.size()) throw DLMSErrorInvalidArgumentException();
  std::copy(bytes.begin(), bytes.end(), bytes_.begin());
}

Obis::Obis(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e, uint8_t f) : bytes_{a, b, c, d, e, f} {}

std::string Obis::text() const {
  return fmt::format("{:d}.{:d}.{:d}.{:d}.{:d}.{:d}", bytes_[0], bytes_[1], bytes_[2], bytes_[3], bytes_[4], bytes_[5]);
}

CosemAttributeDescriptor::CosemAttributeDescriptor(uint16_t class_id, const Obis& logical_name, uint16_t index)
    : class_id_(class_id), index_(index), logical_name_(logical_name.to_vector()) {}

void CosemAttributeDescriptor::set_logical_name(const uint8_t* bytes, uint16_t n) {
  logical_name_.assign(bytes, bytes + n);
}

std::string CosemAttributeDescriptor::logical_name_text() const {
  if (logical_name_.size() != 6) throw DlmsExceptionInvalidObisFormat();
  return Obis(logical_name_).text();
}

void CosemAttributeDescriptor::set_response_data(const uint8_t* bytes, uint16_t n) {
  response_data_.assign(bytes, bytes + n);
}

}  // namespace sdk::dlms
