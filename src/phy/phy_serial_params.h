#pragma once
// Conversions between the request's serial enums and PhySerialConfig codes.
#include <cstdint>

#include "phy/phy_config.pb.h"

namespace sdk::phy {

// _9600 and every value outside the table give 9600.
std::uint32_t baudrate_from_proto(int value);
// FIVE_BITS 0, SIX_BITS 1, SEVEN_BITS 2, everything else 3 (eight bits).
std::int32_t bytesize_code_from_proto(int value);
// Every value outside NONE/ODD/MARK/SPACE, the zero value included, is even (2).
std::int32_t parity_code_from_proto(int value);
// Stop bits and flow control alike: 2 gives 1, 3 gives 2, every other value 0.
std::int32_t enum_code_from_proto(int value);

// The reverse direction, used when the settings travel to the local PHY service.
tvx::PhyBaudrateProto baudrate_to_proto(std::uint32_t baudrate);
tvx::PhyByteSizeProto bytesize_code_to_proto(std::int32_t code);
tvx::PhyParityTypeProto parity_code_to_proto(std::int32_t code);
tvx::PhyStopBitsProto stopbits_code_to_proto(std::int32_t code);
tvx::PhyFlowControlProto flowcontrol_code_to_proto(std::int32_t code);

}  // namespace sdk::phy
