#include "phy/phy_serial_params.h"

#include <array>
#include <utility>

namespace sdk::phy {
namespace {

constexpr std::array<std::pair<tvx::PhyBaudrateProto, std::uint32_t>, 14> baudrate_table{{
    {tvx::_110, 110},
    {tvx::_300, 300},
    {tvx::_600, 600},
    {tvx::_1200, 1200},
    {tvx::_2400, 2400},
    {tvx::_4800, 4800},
    {tvx::_9600, 9600},
    {tvx::_14400, 14400},
    {tvx::_19200, 19200},
    {tvx::_28800, 28800},
    {tvx::_38400, 38400},
    {tvx::_56000, 56000},
    {tvx::_57600, 57600},
    {tvx::_115200, 115200},
}};

}  // namespace

std::uint32_t baudrate_from_proto(int value) {
  for (const auto& [proto, rate] : baudrate_table) {
    if (proto == value) return rate;
  }
  return 9600;
}

std::int32_t bytesize_code_from_proto(int value) {
  switch (value) {
    case tvx::FIVE_BITS:
      return 0;
    case tvx::SIX_BITS:
      return 1;
    case tvx::SEVEN_BITS:
      return 2;
    default:
      return 3;
  }
}

std::int32_t parity_code_from_proto(int value) {
  switch (value) {
    case tvx::PARITY_TYPE_NONE:
      return 0;
    case tvx::PARITY_TYPE_ODD:
      return 1;
    case tvx::PARITY_TYPE_MARK:
      return 3;
    case tvx::PARITY_TYPE_SPACE:
      return 4;
    default:
      return 2;
  }
}

std::int32_t enum_code_from_proto(int value) {
  switch (value) {
    case 2:
      return 1;
    case 3:
      return 2;
    default:
      return 0;
  }
}

tvx::PhyBaudrateProto baudrate_to_proto(std::uint32_t baudrate) {
  for (const auto& [proto, rate] : baudrate_table) {
    if (rate == baudrate) return proto;
  }
  return tvx::_9600;
}

tvx::PhyByteSizeProto bytesize_code_to_proto(std::int32_t code) {
  switch (code) {
    case 0:
      return tvx::FIVE_BITS;
    case 1:
      return tvx::SIX_BITS;
    case 2:
      return tvx::SEVEN_BITS;
    default:
      return tvx::EIGHT_BITS;
  }
}

tvx::PhyParityTypeProto parity_code_to_proto(std::int32_t code) {
  switch (code) {
    case 1:
      return tvx::PARITY_TYPE_ODD;
    case 2:
      return tvx::PARITY_TYPE_EVEN;
    case 3:
      return tvx::PARITY_TYPE_MARK;
    case 4:
      return tvx::PARITY_TYPE_SPACE;
    default:
      return tvx::PARITY_TYPE_NONE;
  }
}

tvx::PhyStopBitsProto stopbits_code_to_proto(std::int32_t code) {
  switch (code) {
    case 1:
      return tvx::STOPBITS_TWO;
    case 2:
      return tvx::STOPBITS_ONE_POINT_FIVE;
    default:
      return tvx::STOPBITS_ONE;
  }
}

tvx::PhyFlowControlProto flowcontrol_code_to_proto(std::int32_t code) {
  switch (code) {
    case 1:
      return tvx::FLOW_CONTROL_SOFTWARE;
    case 2:
      return tvx::FLOW_CONTROL_HARDWARE;
    default:
      return tvx::FLOW_CONTROL_NONE;
  }
}

}  // namespace sdk::phy
