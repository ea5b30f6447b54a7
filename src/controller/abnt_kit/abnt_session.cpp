#include "controller/abnt_kit/abnt_session.h"

#include "abnt/abnt_exceptions.h"
#include "controller/abnt_kit/enum_conversions.h"
#include "controller/abnt_kit/kit_exceptions.h"
#include "utils/utils_exceptions.h"

namespace tvx::abnt_kit {

namespace {

std::uint8_t address_mode(std::int32_t value) {
  if (value != sdk::abnt::MONOPOINT && value != sdk::abnt::MULTIPOINT) throw sdk::abnt::AbntErrorInvalidAddressMode();
  return static_cast<std::uint8_t>(value);
}

}  // namespace

sdk::abnt::AbntClientSettings make_abnt_session(const tvx::AbntRequestInfo& abnt, const tvx::PhyLayerParams& phy) {
  sdk::abnt::AbntClientSettings settings;
  settings.set_address_mode(address_mode(abnt.adress_mode()));
  settings.set_serial_number(abnt.meter_serial_number());
  settings.set_reader_number(abnt.reader_number());
  settings.set_password(abnt.password_hmac(), abnt.hmac_format());
  if (abnt.has_number_of_retries()) settings.set_retries(sdk::abnt::request_byte(abnt.number_of_retries()));
  if (phy.timeout_in_seconds() != 0) settings.timeout_s = sdk::abnt::request_byte(phy.timeout_in_seconds());
  return settings;
}

const std::vector<FailureClass>& session_failure_classes() {
  static const std::vector<FailureClass> classes = {
      failure_class<sdk::abnt::AbntErrorInvalidAddressMode>("sdk::abnt::AbntErrorInvalidAddressMode"),
      failure_class<sdk::abnt::AbntErrorInvalidSerialNumberSize>("sdk::abnt::AbntErrorInvalidSerialNumberSize"),
      failure_class<sdk::abnt::AbntErrorInvalidReaderNumberSize>("sdk::abnt::AbntErrorInvalidReaderNumberSize"),
      failure_class<sdk::abnt::AbntErrorInvalidHmacPasswordSize>("sdk::abnt::AbntErrorInvalidHmacPasswordSize"),
      failure_class<sdk::abnt::AbntErrorInvalidHmacFormat>("sdk::abnt::AbntErrorInvalidHmacFormat"),
      failure_class<sdk::abnt::AbntInvalidPayload>("sdk::abnt::AbntInvalidPayload"),
      failure_class<sdk::utils::InvalidStringHexadecimalArgument>("sdk::utils::InvalidStringHexadecimalArgument"),
      failure_class<sdk::utils::InvalidStringSizeToConvertToArrayException>(
          "sdk::utils::InvalidStringSizeToConvertToArrayException"),
  };
  return classes;
}

std::uint8_t visibility_channel_group(bool has_visibility, std::int32_t channel_group) {
  if (!has_visibility) return 0;
  try {
    return channel_group_to_device(channel_group);
  } catch (const sdk::abnt::MirathNgPlusErrorInvalidChannelGroupEnumException&) {
    return 0;
  }
}

std::unique_ptr<AbntAnswerHeaderInfo> make_answer_header_info() { return std::make_unique<AbntAnswerHeaderInfo>(); }

void copy_header_texts(tvx::AbntResponseHeader& header, const AbntHeaderTexts& texts) {
  header.set_meter_number(texts.meter_number);
  header.set_date(texts.date);
  header.set_time(texts.time);
  header.set_model(texts.model);
  header.set_version(texts.version);
  header.set_reader(texts.reader);
}

}  // namespace tvx::abnt_kit
