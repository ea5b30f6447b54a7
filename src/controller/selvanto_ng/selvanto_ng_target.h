#pragma once
// The unit of a Selvanto NG installation that an RPC addresses; fixed per
// RPC by its service method.
#include <cstdint>
#include <string>

namespace tvx::selvanto_ng {

enum class SelvantoNgTargetKind : std::uint16_t {
  cpu = 0,  // meter list, consumer units, relay information, date and time
  cs = 1,   // the CS's alarms, configuration, information, HHU log, Wi-Fi
  mm = 2,   // a metering module behind the CS's gateway
  dr = 3,   // the display unit (pairing); no association is opened
};

// Every unit answers at physical address 0x3FFF; the CPU at logical 0x3FFE,
// the others at logical 1.
inline constexpr std::uint16_t kSelvantoNgPhysicalAddress = 0x3FFF;
inline constexpr std::uint16_t kSelvantoNgCpuLogicalAddress = 0x3FFE;
inline constexpr std::uint16_t kSelvantoNgUnitLogicalAddress = 1;

inline std::uint16_t server_address_for_target_kind(SelvantoNgTargetKind kind) {
  return kind == SelvantoNgTargetKind::cpu ? kSelvantoNgCpuLogicalAddress : kSelvantoNgUnitLogicalAddress;
}

// The header's model when the unit reports an empty one.
inline std::string default_model_name(SelvantoNgTargetKind kind) {
  switch (kind) {
    case SelvantoNgTargetKind::cpu:
      return "Selvanto CPU NG";
    case SelvantoNgTargetKind::cs:
      return "Selvanto CS NG";
    case SelvantoNgTargetKind::mm:
      return "Selvanto MM NG";
    case SelvantoNgTargetKind::dr:
      return "Selvanto DR NG";
  }
  return std::string();
}

}  // namespace tvx::selvanto_ng
