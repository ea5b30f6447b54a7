#include "controller/dlms_kit/register_readers.h"

#include <exception>
#include <string>

#include "server/log/logger.h"
#include "utils/number_text.h"

namespace tvx::dlms_kit {
namespace {

using sdk::dlms::DlmsDataStringFormat;
using sdk::dlms::DlmsParser;
using sdk::dlms::Obis;

const std::string kDefaultFormat = "DEFAULT";

DlmsParser& get_value(sdk::dlms::DlmsClassMixin& frame, const Obis& name) { return frame.get_value(name); }

std::string with_decimal_places(const std::string& text, std::uint8_t places) {
  if (places == 0) return text;
  sdk::utils::check_signed_decimal_text(text);
  return sdk::utils::insert_decimal_point(text, places);
}

template <typename Read>
ValueUnity tolerant(const RegisterDef& def, UnitSpace space, Read read) {
  try {
    return read();
  } catch (const std::exception& failure) {
    Logger::instance().log(LogLevel::Error, "Register {} read as NaN: {}", def.logical_name, failure.what());
    return nan_value(space);
  }
}

}  // namespace

std::unique_ptr<AttributeDescriptorHolder> register_descriptor(std::uint16_t class_id, const RegisterDef& def) {
  return make_attribute_descriptor(class_id, def.logical_name, 2, def.unit, static_cast<std::int32_t>(def.scale));
}

ValueUnity read_scaled(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def, UnitSpace space) {
  const Obis name(def.logical_name);
  const std::string raw = get_value(frame, name).read_value(DlmsDataStringFormat::DEFAULT_FORMAT);
  return {sdk::utils::scaled_number_text(raw, def.scale, kDefaultFormat), def.unit, space};
}

ValueUnity read_scaled_tolerant(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def, UnitSpace space) {
  const Obis name(def.logical_name);  // outside the guard: a bad constant is a fault of ours
  return tolerant(def, space, [&] {
    const std::string raw = get_value(frame, name).read_value(DlmsDataStringFormat::DEFAULT_FORMAT);
    return ValueUnity{sdk::utils::scaled_number_text(raw, def.scale, kDefaultFormat), def.unit, space};
  });
}

ValueUnity read_decimal_places(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def, std::uint8_t decimal_places,
                               UnitSpace space) {
  const Obis name(def.logical_name);
  const std::string raw = get_value(frame, name).read_value(DlmsDataStringFormat::DEFAULT_FORMAT);
  return {with_decimal_places(raw, decimal_places), def.unit, space};
}

ValueUnity read_decimal_places_tolerant(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def,
                                        std::uint8_t decimal_places, UnitSpace space) {
  return tolerant(def, space, [&] { return read_decimal_places(frame, def, decimal_places, space); });
}

std::uint32_t read_count(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def) {
  const Obis name(def.logical_name);
  return get_value(frame, name).read_double_long_unsigned();
}

std::string read_whole_number_text(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def) {
  return std::to_string(read_count(frame, def));
}

std::string read_whole_number_text_1(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def) {
  return read_whole_number_text(frame, def) + ".0";
}

std::string read_raw_text(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def) {
  const Obis name(def.logical_name);
  return get_value(frame, name).read_value(DlmsDataStringFormat::DEFAULT_FORMAT);
}

ValueUnityDateTime read_with_capture_time(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def, UnitSpace space) {
  const ValueUnity value = read_scaled(frame, def, space);
  return {value.value, read_capture_time_text(frame, def), value.unity, space};
}

std::string read_capture_time_text(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def) {
  const Obis name(def.logical_name);
  return frame.get_capture_time(name).read_value(DlmsDataStringFormat::DATE_TIME_FORMAT);
}

}  // namespace tvx::dlms_kit
