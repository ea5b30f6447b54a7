#pragma once
// Named texts and fixed lookup tables of the family's device layer: the
// parameter file's command names and keys, the diagnosis document's keys,
// number formats, and the small tables the readers and listeners use. All
// are compile-time data; a lookup of a key without a row gives the default
// its comment names.
#include <array>
#include <cstdint>
#include <string_view>

namespace tvx::mirath_ng_plus {

// The twelve command names of the parameter file, in this order.
extern const std::array<std::string_view, 12> kParameterFileCommands;
// Every JSON key of the parameter files, in byte order ("ak", "ek", "mk" and
// "new_mk" are names only: no key material lives here).
extern const std::array<std::string_view, 138> kParameterFileKeys;

// Keys of the diagnosis document.
namespace diagnosis_keys {
inline constexpr std::string_view kFileType = "fileType";
inline constexpr std::string_view kHashCode = "hashCode";
inline constexpr std::string_view kMeterLine = "meterLine";
inline constexpr std::string_view kParameters = "parameters";
inline constexpr std::string_view kDiagnosisFileType = "diagnosis";
inline constexpr std::string_view kMeterLineValue = "MirathNG+";
inline constexpr std::string_view kCmd21 = "CMD_21";
inline constexpr std::string_view kCmd98Ab = "CMD_98AB";
inline constexpr std::string_view kCmd98Ad00 = "CMD_98AD00";
inline constexpr std::string_view kCmd98Ad02 = "CMD_98AD02";
inline constexpr std::string_view kCmd98Ad03 = "CMD_98AD03";
inline constexpr std::string_view kStartTime = "start_time";
inline constexpr std::string_view kEndTime = "end_time";
}  // namespace diagnosis_keys

// The number format of a scaled value is the DLMS kit's decimal_format_map.

// A decoded user-output frame's kind (0 to 54) as UserOutputTypeProto; 0
// for any other kind.
std::int32_t user_output_type_to_proto(std::int32_t kind);

// A channel's magnitude code (0 to 41) as the unit code of a value with its
// unit; 16 (without unit) for any other code.
std::int32_t magnitude_unit(std::int32_t magnitude);

// The reactive characteristic of the fiscal page (0, 1) as
// ReactiveCharacteristicProto (1, 2); 0 for any other value.
std::int32_t reactive_characteristic_to_proto(std::int32_t characteristic);

}  // namespace tvx::mirath_ng_plus
