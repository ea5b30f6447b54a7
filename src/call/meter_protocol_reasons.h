#pragma once
// The tables from the Jvd, Jvg and Vrk layers' failure classes to the reason
// codes their families stream back (JvdExceptions, JvgWaterMeterExceptions,
// VrkExceptionProto), for the families' catch lists.
#include <exception>
#include <optional>

#include "protocols/jvd_messages.pb.h"
#include "protocols/jvg_water_meter_messages.pb.h"
#include "protocols/vrk_messages.pb.h"

namespace tvx::protocols {

// The Jvd reason of a Jvd layer failure; nothing for any other failure.
std::optional<tvx::JvdExceptions::JvdExceptionsResult> jvd_result(const std::exception& failure);

// A water-meter failure is reported either as a JvgWaterMeterExceptions code
// or as a VrkExceptionProto code.
struct WaterMeterReason {
  enum class Message { jvg, vrk };
  Message message;
  int value;
};

// The reason of a Jvg or Vrk layer failure; nothing for a failure that has no
// code in these enums (the family reports it as its generic failure).
std::optional<WaterMeterReason> water_meter_reason(const std::exception& failure);

}  // namespace tvx::protocols
