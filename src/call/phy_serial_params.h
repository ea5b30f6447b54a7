#pragma once
// Conversions between the request's serial enums and PhySerialConfig codes.
#include <cstdint>

#include "phy/phy_config.pb.h"

namespace sdk::phy {

// Each value of a request's serial enum to its setting code. The zero value
// (UNKNOWN_...) and values outside the enum name no setting: they raise the
// setting's PhyExceptionInvalid* class instead of standing for a default.
std::uint32_t baudrate_from_proto(int value);
std::int32_t bytesize_code_from_proto(int value);
std::int32_t parity_code_from_proto(int value);
std::int32_t stopbits_code_from_proto(int value);
std::int32_t flowcontrol_code_from_proto(int value);

// The reverse direction, used when the settings travel to the local PHY
// service: a rate or code the service's enums cannot carry raises the
// setting's class rather than travelling as another setting.
tvx::PhyBaudrateProto baudrate_to_proto(std::uint32_t baudrate);
tvx::PhyByteSizeProto bytesize_code_to_proto(std::int32_t code);
tvx::PhyParityTypeProto parity_code_to_proto(std::int32_t code);
tvx::PhyStopBitsProto stopbits_code_to_proto(std::int32_t code);
tvx::PhyFlowControlProto flowcontrol_code_to_proto(std::int32_t code);

}  // namespace sdk::phy
