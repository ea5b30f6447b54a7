#pragma once
// The register reader kinds of the DLMS families: one GET of one attribute,
// turned into a value with unit, a count or a text. Unit and scale are
// constants of the program (a register's own scaler is never read). The
// tolerant kinds keep one unreadable register from ending a whole reading:
// they answer the space's "NaN" value and log why.
#include <cstdint>
#include <memory>
#include <string>

#include "controller/dlms_kit/attribute_descriptor.h"
#include "controller/dlms_kit/value_unity.h"
#include "dlms/energy_meter/energy_meter.h"

namespace tvx::dlms_kit {

// One register: its logical name, unit code and scale divisor.
struct RegisterDef {
  const char* logical_name;
  std::int32_t unit;
  std::uint32_t scale;
};

// The catalogue row of a register: (class id, name, attribute 2, unit, scale).
std::unique_ptr<AttributeDescriptorHolder> register_descriptor(std::uint16_t class_id, const RegisterDef& def);

// Scaled text ("DEFAULT" decimals of the scale) with the register's unit;
// the parser's and the digit check's errors pass.
ValueUnity read_scaled(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def, UnitSpace space);
// As read_scaled; any failure after the descriptor is built gives nan_value.
ValueUnity read_scaled_tolerant(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def, UnitSpace space);
// The value text with `decimal_places` digits after a point placed in the
// integer's digits (0: the text unchanged).
ValueUnity read_decimal_places(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def, std::uint8_t decimal_places,
                               UnitSpace space);
ValueUnity read_decimal_places_tolerant(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def,
                                        std::uint8_t decimal_places, UnitSpace space);
// A double-long-unsigned, unchanged.
std::uint32_t read_count(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def);
// A double-long-unsigned as its exact decimal text ("16777217").
std::string read_whole_number_text(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def);
// The same with one decimal: "1234.0".
std::string read_whole_number_text_1(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def);
// The value as the parser renders it, unscaled.
std::string read_raw_text(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def);
// Value (attribute 2, scaled) then capture time (attribute 5, "DD/MM/YYYY
// hh:mm:ss"): two GETs, no fallback.
ValueUnityDateTime read_with_capture_time(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def, UnitSpace space);
// Attribute 5 alone as text.
std::string read_capture_time_text(sdk::dlms::DlmsClassMixin& frame, const RegisterDef& def);

}  // namespace tvx::dlms_kit
