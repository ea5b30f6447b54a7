#include "call/phy_serial_params.h"

#include <array>
#include <utility>

#include "phy/phy_exceptions.h"

namespace sdk::phy {
namespace {

// Each setting's enum values paired with what they stand for; the two
// directions of the conversion read the same table.
template <typename Proto, typename Value, std::size_t N>
using Table = std::array<std::pair<Proto, Value>, N>;

constexpr Table<tvx::PhyBaudrateProto, std::uint32_t, 14> baudrate_table{{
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

constexpr Table<tvx::PhyByteSizeProto, std::int32_t, 4> bytesize_table{{
    {tvx::FIVE_BITS, 0},
    {tvx::SIX_BITS, 1},
    {tvx::SEVEN_BITS, 2},
    {tvx::EIGHT_BITS, 3},
}};

constexpr Table<tvx::PhyParityTypeProto, std::int32_t, 5> parity_table{{
    {tvx::PARITY_TYPE_NONE, 0},
    {tvx::PARITY_TYPE_ODD, 1},
    {tvx::PARITY_TYPE_EVEN, 2},
    {tvx::PARITY_TYPE_MARK, 3},
    {tvx::PARITY_TYPE_SPACE, 4},
}};

constexpr Table<tvx::PhyStopBitsProto, std::int32_t, 3> stopbits_table{{
    {tvx::STOPBITS_ONE, 0},
    {tvx::STOPBITS_TWO, 1},
    {tvx::STOPBITS_ONE_POINT_FIVE, 2},
}};

constexpr Table<tvx::PhyFlowControlProto, std::int32_t, 3> flowcontrol_table{{
    {tvx::FLOW_CONTROL_NONE, 0},
    {tvx::FLOW_CONTROL_SOFTWARE, 1},
    {tvx::FLOW_CONTROL_HARDWARE, 2},
}};

template <typename Invalid, typename Proto, typename Value, std::size_t N>
Value value_of(const Table<Proto, Value, N>& table, int proto_value) {
  for (const auto& [proto, value] : table) {
    if (static_cast<int>(proto) == proto_value) return value;
  }
  throw Invalid();
}

template <typename Invalid, typename Proto, typename Value, std::size_t N>
Proto proto_of(const Table<Proto, Value, N>& table, Value wanted) {
  for (const auto& [proto, value] : table) {
    if (value == wanted) return proto;
  }
  throw Invalid();
}

}  // namespace

std::uint32_t baudrate_from_proto(int value) {
  return value_of<tvx::phy::PhyExceptionInvalidBaudrate>(baudrate_table, value);
}

std::int32_t bytesize_code_from_proto(int value) {
  return value_of<tvx::phy::PhyExceptionInvalidBytesize>(bytesize_table, value);
}

std::int32_t parity_code_from_proto(int value) {
  return value_of<tvx::phy::PhyExceptionInvalidParity>(parity_table, value);
}

std::int32_t stopbits_code_from_proto(int value) {
  return value_of<tvx::phy::PhyExceptionInvalidStopbits>(stopbits_table, value);
}

std::int32_t flowcontrol_code_from_proto(int value) {
  return value_of<tvx::phy::PhyExceptionInvalidFlowcontrol>(flowcontrol_table, value);
}

tvx::PhyBaudrateProto baudrate_to_proto(std::uint32_t baudrate) {
  return proto_of<tvx::phy::PhyExceptionInvalidBaudrate>(baudrate_table, baudrate);
}

tvx::PhyByteSizeProto bytesize_code_to_proto(std::int32_t code) {
  return proto_of<tvx::phy::PhyExceptionInvalidBytesize>(bytesize_table, code);
}

tvx::PhyParityTypeProto parity_code_to_proto(std::int32_t code) {
  return proto_of<tvx::phy::PhyExceptionInvalidParity>(parity_table, code);
}

tvx::PhyStopBitsProto stopbits_code_to_proto(std::int32_t code) {
  return proto_of<tvx::phy::PhyExceptionInvalidStopbits>(stopbits_table, code);
}

tvx::PhyFlowControlProto flowcontrol_code_to_proto(std::int32_t code) {
  return proto_of<tvx::phy::PhyExceptionInvalidFlowcontrol>(flowcontrol_table, code);
}

}  // namespace sdk::phy
